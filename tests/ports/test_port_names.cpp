// How the utility names the ports and failed adapters Windows lists, and the words it finds for
// each driver problem code: plain C++, run on every build and under wine.
#include "com_port_names.h"
#include "driver_problem.h"
#include "say.h"

#include <QTest>

using com_ports::FailedAdapter;
using com_ports::ListedPort;
using com_ports::PortKind;

// Registers these types with Qt's meta-type system, which QTest::addColumn and QFETCH need to
// carry them as test data.
Q_DECLARE_METATYPE(std::string)
Q_DECLARE_METATYPE(ListedPort)
Q_DECLARE_METATYPE(PortKind)
Q_DECLARE_METATYPE(std::vector<std::string>)

namespace {

// "3,7" for ports 3 and 7.
std::string numbersOf(const std::vector<ListedPort>& ports) {
    // Builds the numbers joined by commas. An empty list gives an empty string, and a single port
    // gives just its number.
    std::string text;
    for (const ListedPort& port : ports) {
        // The first number gets no comma, because text is still empty when it is added.
        text += (text.empty() ? "" : ",") + std::to_string(port.number);
    }
    return text;
}

} // namespace

class TestPortNames : public QObject {
    Q_OBJECT
  private slots:
    void readsComNumbers_data();
    void readsComNumbers();
    void describesPorts_data();
    void describesPorts();
    void mergesTheTwoListings_data();
    void mergesTheTwoListings();
    void wordsEachDriverProblem_data();
    void wordsEachDriverProblem();
    void namesFailedAdapters_data();
    void namesFailedAdapters();
    void tellsSerialAdaptersByTheirIds_data();
    void tellsSerialAdaptersByTheirIds();
    void driverProblemsInTheUsersLanguage_data();
    void driverProblemsInTheUsersLanguage();
};

// ComNumber accepts "COM" in either case, followed by a decimal number from 1 to 32767 with no
// leading zero and nothing before or after it. Any other text gives 0, which these rows use to
// mean "not a COM name". For example, "COM32768" is one past the limit and gives 0.
void TestPortNames::readsComNumbers_data() {
    QTest::addColumn<std::string>("name");
    QTest::addColumn<int>("number");
    QTest::newRow("COM1") << std::string("COM1") << 1;
    QTest::newRow("COM17") << std::string("COM17") << 17;
    QTest::newRow("com5, small letters") << std::string("com5") << 5;
    QTest::newRow("COM256") << std::string("COM256") << 256;
    QTest::newRow("COM32767") << std::string("COM32767") << 32767;
    QTest::newRow("COM32768, too big") << std::string("COM32768") << 0;
    QTest::newRow("COM0") << std::string("COM0") << 0;
    QTest::newRow("COM05, a leading zero") << std::string("COM05") << 0;
    QTest::newRow("COM alone") << std::string("COM") << 0;
    QTest::newRow("COM5x") << std::string("COM5x") << 0;
    QTest::newRow("blank before") << std::string(" COM5") << 0;
    QTest::newRow("LPT1") << std::string("LPT1") << 0;
    QTest::newRow("empty") << std::string() << 0;
}

void TestPortNames::readsComNumbers() {
    QFETCH(std::string, name);
    QFETCH(int, number);
    QCOMPARE(com_ports::ComNumber(name), number);
}

// In each ListedPort here, the number comes first. Then come a friendly name, a maker and a
// hardware id, and last a kernel device name such as \Device\Serial0.
void TestPortNames::describesPorts_data() {
    QTest::addColumn<ListedPort>("port");
    QTest::addColumn<std::string>("description");
    QTest::addColumn<std::string>("summary");
    QTest::addColumn<PortKind>("kind");

    // When a name, maker or id is known, Description joins those three with ", " and leaves out
    // the kernel device name. Summary is the friendly name with its " (COMn)" ending removed.
    QTest::newRow("FTDI adapter") << ListedPort{5, "USB Serial Port (COM5)", "FTDI",
                                                "FTDIBUS\\VID_0403+PID_6001", "\\Device\\VCP0"}
                                  << std::string(
                                         "USB Serial Port (COM5), FTDI, FTDIBUS\\VID_0403+PID_6001")
                                  << std::string("USB Serial Port") << PortKind::UsbAdapter;
    QTest::newRow("board with its own USB port (CDC)")
        << ListedPort{17, "Arduino Uno (COM17)", "Arduino LLC (www.arduino.cc)",
                      "USB\\VID_2341&PID_0043&REV_0001", "\\Device\\USBSER000"}
        << std::string("Arduino Uno (COM17), Arduino LLC (www.arduino.cc), "
                       "USB\\VID_2341&PID_0043&REV_0001")
        << std::string("Arduino Uno") << PortKind::UsbAdapter;
    QTest::newRow("CH340 adapter")
        << ListedPort{3, "USB-SERIAL CH340 (COM3)", "wch.cn", "USB\\VID_1A86&PID_7523&REV_0264", ""}
        << std::string("USB-SERIAL CH340 (COM3), wch.cn, USB\\VID_1A86&PID_7523&REV_0264")
        << std::string("USB-SERIAL CH340") << PortKind::UsbAdapter;
    // An ACPI id makes the port BuiltIn, a COM0COM id makes it Virtual, and a BTHENUM id makes it
    // Bluetooth, whatever the letter case of the id.
    QTest::newRow("built-in UART")
        << ListedPort{1, "Communications Port (COM1)", "(Standard port types)", "ACPI\\PNP0501",
                      "\\Device\\Serial0"}
        << std::string("Communications Port (COM1), (Standard port types), ACPI\\PNP0501")
        << std::string("Communications Port") << PortKind::BuiltIn;
    QTest::newRow("virtual pair")
        << ListedPort{10, "com0com - serial port emulator CNCA0 (COM10)", "Vyacheslav Frolov",
                      "COM0COM\\PORT", "\\Device\\com0com10"}
        << std::string("com0com - serial port emulator CNCA0 (COM10), Vyacheslav Frolov, "
                       "COM0COM\\PORT")
        << std::string("com0com - serial port emulator CNCA0") << PortKind::Virtual;
    QTest::newRow("Bluetooth link")
        << ListedPort{8, "Standard Serial over Bluetooth link (COM8)", "Microsoft",
                      "BTHENUM\\{00001101-0000-1000-8000-00805f9b34fb}_LOCALMFG&0000", ""}
        << std::string("Standard Serial over Bluetooth link (COM8), Microsoft, "
                       "BTHENUM\\{00001101-0000-1000-8000-00805f9b34fb}_LOCALMFG&0000")
        << std::string("Standard Serial over Bluetooth link") << PortKind::Bluetooth;
    QTest::newRow("Bluetooth link to a module")
        << ListedPort{9, "Standard Serial over Bluetooth link (COM9)", "Microsoft",
                      "BTHENUM\\{00001101-0000-1000-8000-00805F9B34FB}_VID&00010057_PID&0023",
                      "\\Device\\BthModem1"}
        << std::string("Standard Serial over Bluetooth link (COM9), Microsoft, "
                       "BTHENUM\\{00001101-0000-1000-8000-00805F9B34FB}_VID&00010057_PID&0023")
        << std::string("Standard Serial over Bluetooth link") << PortKind::Bluetooth;
    // With only the kernel device name known, Description becomes "COMn, " followed by that name.
    // Summary becomes "serial port COMn", with "Bluetooth " put in front for a BthModem device.
    QTest::newRow("Bluetooth port: SERIALCOMM only")
        << ListedPort{8, "", "", "", "\\Device\\BthModem0"}
        << std::string("COM8, \\Device\\BthModem0") << std::string("Bluetooth serial port COM8")
        << PortKind::Bluetooth;
    // A friendly name that lacks "(COM4)" is kept whole in both texts.
    QTest::newRow("friendly name without its number")
        << ListedPort{4, "Prolific USB-to-Serial Comm Port", "Prolific",
                      "USB\\VID_067B&PID_2303&REV_0400", ""}
        << std::string(
               "Prolific USB-to-Serial Comm Port, Prolific, USB\\VID_067B&PID_2303&REV_0400")
        << std::string("Prolific USB-to-Serial Comm Port") << PortKind::UsbAdapter;
    // A ROOT id with no friendly name makes the port Virtual. Since the id is known, Description
    // uses it instead of the kernel device name.
    QTest::newRow("device node without a friendly name")
        << ListedPort{6, "", "", "ROOT\\PORTS\\0000", ""} << std::string("COM6, ROOT\\PORTS\\0000")
        << std::string("serial port COM6") << PortKind::Virtual;
    // Without an id, the kernel device name decides the kind: Serial gives BuiltIn, com0com gives
    // Virtual and BthModem gives Bluetooth.
    QTest::newRow("wine's port: SERIALCOMM only")
        << ListedPort{5, "", "", "", "\\Device\\Serial4"} << std::string("COM5, \\Device\\Serial4")
        << std::string("serial port COM5") << PortKind::BuiltIn;
    QTest::newRow("virtual port: SERIALCOMM only")
        << ListedPort{12, "", "", "", "\\Device\\com0com12"}
        << std::string("COM12, \\Device\\com0com12") << std::string("serial port COM12")
        << PortKind::Virtual;
}

void TestPortNames::describesPorts() {
    QFETCH(ListedPort, port);
    QFETCH(std::string, description);
    QFETCH(std::string, summary);
    QFETCH(PortKind, kind);
    QCOMPARE(com_ports::Description(port), description);
    QCOMPARE(com_ports::Summary(port), summary);
    QCOMPARE(com_ports::KindOf(port), kind);
}

// Each row gives the device-node listing, the SERIALCOMM listing, the port numbers expected after
// merging, and each merged port's description in that order.
void TestPortNames::mergesTheTwoListings_data() {
    QTest::addColumn<std::vector<ListedPort>>("deviceNodes");
    QTest::addColumn<std::vector<ListedPort>>("serialComm");
    QTest::addColumn<std::string>("numbers");
    QTest::addColumn<std::vector<std::string>>("descriptions");

    const ListedPort ftdi{5, "USB Serial Port (COM5)", "FTDI", "FTDIBUS\\VID_0403+PID_6001", ""};
    const ListedPort uart{1, "Communications Port (COM1)", "(Standard port types)", "ACPI\\PNP0501",
                          ""};
    QTest::newRow("nothing") << std::vector<ListedPort>{} << std::vector<ListedPort>{}
                             << std::string() << std::vector<std::string>{};
    // A number known to both listings takes the device node's entry. The result is sorted by
    // number, so the order 5, 1 comes out as 1, 5.
    QTest::newRow("both know each port: the device node's names")
        << std::vector<ListedPort>{ftdi, uart}
        << std::vector<ListedPort>{{1, "", "", "", "\\Device\\Serial0"},
                                   {5, "", "", "", "\\Device\\VCP0"}}
        << std::string("1,5")
        << std::vector<std::string>{"Communications Port (COM1), (Standard port types), "
                                    "ACPI\\PNP0501",
                                    "USB Serial Port (COM5), FTDI, FTDIBUS\\VID_0403+PID_6001"};
    // The three numbers 5, 20 and 2 come from both listings and come out as 2, 5, 20. Ports known
    // only to SERIALCOMM keep their kernel-name descriptions.
    QTest::newRow("ports without a device node are listed too")
        << std::vector<ListedPort>{ftdi}
        << std::vector<ListedPort>{{20, "", "", "", "\\Device\\com0com20"},
                                   {2, "", "", "", "\\Device\\Serial1"}}
        << std::string("2,5,20")
        << std::vector<std::string>{"COM2, \\Device\\Serial1",
                                    "USB Serial Port (COM5), FTDI, FTDIBUS\\VID_0403+PID_6001",
                                    "COM20, \\Device\\com0com20"};
    // A device node numbered 0 has no COM name and is dropped.
    QTest::newRow("a device node without a port name is left out")
        << std::vector<ListedPort>{{0, "Some Modem", "", "USB\\VID_1234&PID_5678", ""}}
        << std::vector<ListedPort>{} << std::string() << std::vector<std::string>{};
    // Two device nodes with the same number yield one port, and the first of them is kept.
    QTest::newRow("one entry a number")
        << std::vector<ListedPort>{ftdi, {5, "Other (COM5)", "", "", ""}}
        << std::vector<ListedPort>{{5, "", "", "", "\\Device\\VCP0"}} << std::string("5")
        << std::vector<std::string>{"USB Serial Port (COM5), FTDI, FTDIBUS\\VID_0403+PID_6001"};
}

void TestPortNames::mergesTheTwoListings() {
    QFETCH(std::vector<ListedPort>, deviceNodes);
    QFETCH(std::vector<ListedPort>, serialComm);
    QFETCH(std::string, numbers);
    QFETCH(std::vector<std::string>, descriptions);
    const std::vector<ListedPort> merged = com_ports::MergeListings(deviceNodes, serialComm);
    QCOMPARE(numbersOf(merged), numbers);
    std::vector<std::string> described;
    for (const ListedPort& port : merged) {
        described.push_back(com_ports::Description(port));
    }
    QCOMPARE(described, descriptions);
}

// Each text reads "cause (problem code N). advice" with no closing full stop. FailedAdapterMessage
// adds that stop, as the rows of namesFailedAdapters show.
void TestPortNames::wordsEachDriverProblem_data() {
    QTest::addColumn<unsigned>("code");
    QTest::addColumn<std::string>("words");
    // The advice shared by several codes, appended after the code's sentence.
    const std::string change = "Install or change its driver in the Device Manager";
    QTest::newRow("1 not configured")
        << 1u << "Windows has not configured it (problem code 1). " + change;
    QTest::newRow("3 damaged driver")
        << 3u
        << std::string("its driver may be damaged, or memory ran short (problem code 3). "
                       "Install its driver again, or change it in the Device Manager");
    QTest::newRow("10 cannot start") << 10u << "it cannot start (problem code 10). " + change;
    QTest::newRow("12 no resources")
        << 12u
        << std::string("it finds no free resources (problem code 12). Change its driver, "
                       "or free a resource in the BIOS");
    QTest::newRow("14 restart")
        << 14u << std::string("it works only after a restart (problem code 14). Restart Windows");
    QTest::newRow("18 reinstall")
        << 18u
        << std::string("its driver must be installed again (problem code 18). Install its "
                       "driver again in the Device Manager");
    QTest::newRow("19 registry")
        << 19u
        << std::string("its entry in the registry is damaged (problem code 19). Uninstall "
                       "it in the Device Manager, then install its driver again");
    QTest::newRow("21 being removed")
        << 21u
        << std::string("Windows is removing it (problem code 21). Unplug it and plug it in "
                       "again");
    QTest::newRow("22 disabled")
        << 22u << std::string("it is disabled (problem code 22). Enable it in the Device Manager");
    QTest::newRow("24 not present")
        << 24u
        << std::string("it is not present or not working (problem code 24). Plug it in "
                       "again, or install or change its driver in the Device Manager");
    QTest::newRow("28 no driver")
        << 28u
        << std::string("no driver is installed for it (problem code 28). Install its "
                       "driver, from its maker or through the Device Manager");
    QTest::newRow("29 firmware")
        << 29u
        << std::string("its firmware disabled it (problem code 29). Enable it in the BIOS "
                       "or change its driver");
    QTest::newRow("31 cannot load")
        << 31u << "Windows cannot load its driver (problem code 31). " + change;
    QTest::newRow("32 service disabled")
        << 32u
        << std::string("its driver's service is disabled (problem code 32). Install its "
                       "driver again in the Device Manager");
    QTest::newRow("37 failed to start")
        << 37u << "its driver failed to start (problem code 37). " + change;
    QTest::newRow("39 missing driver")
        << 39u
        << std::string("its driver is missing or damaged (problem code 39). Install its "
                       "driver again, or change it in the Device Manager");
    QTest::newRow("40 service key")
        << 40u
        << std::string("its driver's entry in the registry is damaged (problem code 40). "
                       "Install its driver again in the Device Manager");
    QTest::newRow("41 no device") << 41u
                                  << "its driver loaded but found no device (problem code 41). " +
                                         change;
    QTest::newRow("43 stopped")
        << 43u
        << std::string("Windows stopped it after it reported a fault (problem code 43). "
                       "Unplug it and plug it in again; if that does not help, change its "
                       "driver in the Device Manager");
    QTest::newRow("45 not plugged in")
        << 45u << std::string("it is not plugged in (problem code 45). Plug it in");
    QTest::newRow("48 blocked")
        << 48u
        << std::string("its driver is blocked as known to cause problems (problem code "
                       "48). Install a newer driver from its maker");
    QTest::newRow("52 unsigned")
        << 52u
        << std::string("Windows cannot verify its driver's signature (problem code 52). "
                       "Install a signed driver from its maker");
    // Unknown codes, 0 included, get a general sentence that still shows the number, followed by
    // the shared advice.
    QTest::newRow("a code not known here")
        << 99u << "Windows reports a problem with it (problem code 99). " + change;
    QTest::newRow("0") << 0u << "Windows reports a problem with it (problem code 0). " + change;
}

void TestPortNames::wordsEachDriverProblem() {
    QFETCH(unsigned, code);
    QFETCH(std::string, words);
    QCOMPARE(com_ports::DriverProblem(code), words);
}

// AdapterName gives the name, then a part in parentheses with the hardware id. The COM number goes
// into that part only when the name lacks its own "(COMn)" ending. The message reads "Serial
// adapter", then the adapter name, a colon, the problem text and a full stop.
void TestPortNames::namesFailedAdapters_data() {
    QTest::addColumn<std::string>("name");
    QTest::addColumn<std::string>("hardwareId");
    QTest::addColumn<unsigned>("code");
    QTest::addColumn<int>("number");
    QTest::addColumn<std::string>("adapter");
    QTest::addColumn<std::string>("message");
    QTest::newRow("no driver, no number")
        << std::string("FT232R USB UART") << std::string("USB\\VID_0403&PID_6001&REV_0600") << 28u
        << 0 << std::string("FT232R USB UART (USB\\VID_0403&PID_6001&REV_0600)")
        << std::string("Serial adapter FT232R USB UART (USB\\VID_0403&PID_6001&REV_0600): no "
                       "driver is installed for it (problem code 28). Install its driver, from "
                       "its maker or through the Device Manager.");
    // The name already ends in "(COM4)" and the number is 4, so COM4 is not repeated.
    QTest::newRow("cannot start, with its number")
        << std::string("Prolific USB-to-Serial Comm Port (COM4)")
        << std::string("USB\\VID_067B&PID_2303&REV_0300") << 10u << 4
        << std::string("Prolific USB-to-Serial Comm Port (COM4) (USB\\VID_067B&PID_2303&REV_0300)")
        << std::string("Serial adapter Prolific USB-to-Serial Comm Port (COM4) "
                       "(USB\\VID_067B&PID_2303&REV_0300): it cannot start (problem code 10). "
                       "Install or change its driver in the Device Manager.");
    // The name gives no number, so ", COM9" follows the id inside the parentheses: "USB-SERIAL
    // CH340 (USB\VID_1A86&PID_7523, COM9)".
    QTest::newRow("a number its name does not give")
        << std::string("USB-SERIAL CH340") << std::string("USB\\VID_1A86&PID_7523") << 31u << 9
        << std::string("USB-SERIAL CH340 (USB\\VID_1A86&PID_7523, COM9)")
        << std::string("Serial adapter USB-SERIAL CH340 (USB\\VID_1A86&PID_7523, COM9): Windows "
                       "cannot load its driver (problem code 31). Install or change its driver in "
                       "the Device Manager.");
    // With no id there are no parentheses at all.
    QTest::newRow("disabled, no id")
        << std::string("Communications Port (COM1)") << std::string() << 22u << 1
        << std::string("Communications Port (COM1)")
        << std::string("Serial adapter Communications Port (COM1): it is disabled (problem code "
                       "22). Enable it in the Device Manager.");
    // With no name, the adapter is called "a serial adapter", and the message starts that phrase
    // with a capital letter.
    QTest::newRow("no name")
        << std::string() << std::string("USB\\VID_1A86&PID_7523") << 43u << 0
        << std::string("a serial adapter (USB\\VID_1A86&PID_7523)")
        << std::string("A serial adapter (USB\\VID_1A86&PID_7523): Windows stopped it after it "
                       "reported a fault (problem code 43). Unplug it and plug it in again; if "
                       "that does not help, change its driver in the Device Manager.");
    QTest::newRow("nothing known")
        << std::string() << std::string() << 1u << 0 << std::string("a serial adapter")
        << std::string("A serial adapter: Windows has not configured it (problem code 1). "
                       "Install or change its driver in the Device Manager.");
}

void TestPortNames::namesFailedAdapters() {
    QFETCH(std::string, name);
    QFETCH(std::string, hardwareId);
    QFETCH(unsigned, code);
    QFETCH(int, number);
    QFETCH(std::string, adapter);
    QFETCH(std::string, message);
    const FailedAdapter failed{name, hardwareId, code, number};
    QCOMPARE(com_ports::AdapterName(failed), adapter);
    QCOMPARE(com_ports::FailedAdapterMessage(failed), message);
}

// A list counts as a serial adapter when one of its ids shows a USB vendor and product pair from
// the listed chips, compared without regard to case. A list also counts when one id shows USB
// class 02 with subclass 02.
void TestPortNames::tellsSerialAdaptersByTheirIds_data() {
    QTest::addColumn<std::vector<std::string>>("ids");
    QTest::addColumn<bool>("serial");
    using Ids = std::vector<std::string>;
    QTest::newRow("FTDI FT232R") << Ids{"USB\\VID_0403&PID_6001&REV_0600", "USB\\VID_0403&PID_6001"}
                                 << true;
    // The FTDIBUS form carries the same vendor and product fields and counts as a USB id.
    QTest::newRow("FTDI port on its own bus") << Ids{"FTDIBUS\\COMPORT&VID_0403&PID_6015"} << true;
    QTest::newRow("Prolific PL2303") << Ids{"USB\\VID_067B&PID_2303&REV_0400"} << true;
    QTest::newRow("Silicon Labs CP210x") << Ids{"USB\\VID_10C4&PID_EA60&REV_0100"} << true;
    QTest::newRow("WCH CH340, small letters") << Ids{"usb\\vid_1a86&pid_7523&rev_0264"} << true;
    QTest::newRow("CDC modem class only")
        << Ids{"USB\\VID_2341&PID_0043&REV_0001", "USB\\Class_02&SubClass_02&Prot_01"} << true;
    QTest::newRow("a USB stick") << Ids{"USB\\VID_0781&PID_5567&REV_0100",
                                        "USB\\Class_08&SubClass_06&Prot_50"}
                                 << false;
    // The vendor alone is not enough; the product must be a serial chip too.
    QTest::newRow("Silicon Labs, not a serial chip") << Ids{"USB\\VID_10C4&PID_8A5E"} << false;
    // The same ids on the PCI bus do not count, so the USB bus is part of the match.
    QTest::newRow("a chip's ids off USB") << Ids{"PCI\\VID_0403&PID_6001"} << false;
    QTest::newRow("no ids") << Ids{} << false;
}

void TestPortNames::tellsSerialAdaptersByTheirIds() {
    QFETCH(std::vector<std::string>, ids);
    QFETCH(bool, serial);
    QCOMPARE(com_ports::IsSerialAdapter(ids), serial);
}

// A catalogue that knows two texts, each with its places in another order.
std::string catalogue(const char* context, const char* source, int) {
    const std::string text = source;
    if (std::string(context) != "Ports") {
        return text;
    }
    if (text == "Serial adapter %1: %2.") {
        return "%2 [%1]";
    }
    // rfind at position 0 tests only whether the text starts with this phrase, so the whole
    // English sentence for code 28 matches. Its %1 is then filled with the code, 28.
    if (text.rfind("no driver is installed for it", 0) == 0) {
        return "kein Treiber (Problemcode %1)";
    }
    return text;
}

void TestPortNames::driverProblemsInTheUsersLanguage_data() {
    QTest::addColumn<std::string>("name");
    QTest::addColumn<std::string>("hardwareId");
    QTest::addColumn<unsigned>("code");
    QTest::addColumn<std::string>("said");
    QTest::newRow("both translated")
        << std::string("FT232R USB UART") << std::string("USB\\VID_0403&PID_6001") << 28u
        << std::string("kein Treiber (Problemcode 28) [FT232R USB UART (USB\\VID_0403&PID_6001)]");
    // The problem text has no translation, so the English sentence fills %2 of the translated
    // adapter sentence. That translation has no full stop of its own.
    QTest::newRow("a problem without its translation")
        << std::string("CH340") << std::string() << 22u
        << std::string("it is disabled (problem code 22). Enable it in the Device Manager [CH340]");
    // With no name, the message uses the "A serial adapter" form, which this catalogue does not
    // translate. Only the problem part changes, and the full stop stays.
    QTest::newRow("an adapter sentence without its translation")
        << std::string() << std::string() << 28u
        << std::string("A serial adapter: kein Treiber (Problemcode 28).");
}

// Said in the user's language through the catalogue in use; JSON and logs keep the English.
void TestPortNames::driverProblemsInTheUsersLanguage() {
    QFETCH(std::string, name);
    QFETCH(std::string, hardwareId);
    QFETCH(unsigned, code);
    QFETCH(std::string, said);
    const FailedAdapter failed{name, hardwareId, code, 0};
    // The English message is taken before any lookup is installed, to compare against later.
    const std::string english = com_ports::FailedAdapterMessage(failed);
    // UseLookup installs the catalogue for every later call. It is removed again before the
    // comparisons, because a failing QCOMPARE leaves the function at once and would leave the
    // catalogue in place for later tests.
    words::UseLookup(&catalogue);
    const std::string translated = com_ports::FailedAdapterMessage(failed, true);
    // Without the second argument, the message stays English even while a lookup is installed.
    const std::string kept = com_ports::FailedAdapterMessage(failed);
    words::UseLookup(nullptr);
    QCOMPARE(translated, said);
    QCOMPARE(kept, english);
    // With the flag set but no lookup installed, the English message is returned.
    QCOMPARE(com_ports::FailedAdapterMessage(failed, true), english);
}

QTEST_GUILESS_MAIN(TestPortNames)
#include "test_port_names.moc"
