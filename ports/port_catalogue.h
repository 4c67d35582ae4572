#pragma once

#include <QList>
#include <QString>

#include <optional>

// A serial device as the user may want to see it: where it is and what it is.
struct PortDevice {
    // What sort of port it is, in the catalogue's order: USB adapters come first, then Bluetooth
    // serial devices.
    enum class Kind { UsbAdapter, Bluetooth, Virtual, BuiltIn, Other };

    QString path;        // what the port is opened by: /dev/ttyUSB0, \\.\COM3, ...
    QString description; // adapter or kind, for tooltips
    Kind kind = Kind::Other;
    // What the port is, in a few words for a list: "USB serial: FTDI FT232R", "virtual port
    // sim", "Bluetooth HC-05 (98:D3:31:F5:12:34)", "built-in serial port ttyS0"; empty when nothing
    // more than the description is known.
    QString summary = {};

    bool operator==(const PortDevice&) const = default;
};

// A serial adapter the system found whose driver failed (Windows: a problem code in the Device
// Manager), so that it gives no port to open. Worded by com_ports::FailedAdapterMessage.
struct AdapterProblem {
    QString adapter; // which adapter: "FT232R USB UART (USB\VID_0403&PID_6001)"
    QString problem; // what is wrong and what to do, in the user's language: "no driver is ..."
    QString message; // both in a sentence, the adapter named first
    int problemCode = 0;
    int portNumber = 0; // n of COMn when it has one, else 0
    QString said = {};  // the message in the user's language, for people (JSON keeps message)

    bool operator==(const AdapterProblem&) const = default;
};

// The number a device name ends in ("ttyUSB12" -> 12, "COM3" -> 3), or -1.
qint64 TrailingNumber(const QString& name);

// Maps the port numbers of the port box to devices.
//
// Windows: port n is \\.\COMn, with the names Windows gives it when it lists it. Linux: port n is
// the n-th device of the list made at start-up: USB adapters (ttyUSB*, then ttyACM*), then the
// Bluetooth serial devices bound with rfcomm (rfcomm*), then the virtual ports published in the
// runtime folder "qtrv" (links to pseudo-terminals, by name), then the built-in UARTs (ttyS*) and
// any other serial port the system reports, each group in numeric order. A device seen later takes
// the next number no device of this run has held; numbers are never given to another device, so a
// device that goes keeps its number and gets it back when it returns.
class PortCatalogue {
  public:
    PortCatalogue() = default;
    explicit PortCatalogue(QList<PortDevice> devices) : m_devices(std::move(devices)) {}

    // The catalogue of this machine as it is now.
    static PortCatalogue discover();
    // The serial devices present now, in start-up order.
    static QList<PortDevice> scan();
    // The same read from a copy of the system's folders under `root` (Linux: sys/class/tty and
    // var/lib/bluetooth; the virtual ports still come from virtualPortFolder()), for tests. The
    // devices' paths stay /dev/...; Windows has no such folders and lists its own ports.
    static QList<PortDevice> scan(const QString& root);
    // The virtual ports present now, by name.
    static QList<PortDevice> virtualPorts();

    // The serial adapters present whose driver failed (Windows; none elsewhere), in the system's
    // order.
    static QList<AdapterProblem> findAdapterProblems();

    // Where programs publish virtual ports for the utility (a folder of links to terminals).
    static QString virtualPortFolder();

    // Takes in the devices present now (in start-up order): a known device keeps its number and
    // takes the new description, an unknown one takes the next number. True when anything
    // changed.
    bool takeIn(const QList<PortDevice>& present);

    std::optional<PortDevice> device(int portNumber) const;
    // The port number of devices()[index]: its place in the list, or on Windows the n of COMn.
    int numberOf(qsizetype index) const;
    const QList<PortDevice>& devices() const { return m_devices; }

    // The adapters with a failed driver when the catalogue was made or last looked again.
    const QList<AdapterProblem>& adapterProblems() const { return m_problems; }
    void setAdapterProblems(QList<AdapterProblem> problems) { m_problems = std::move(problems); }

  private:
    QList<PortDevice> m_devices;
    QList<AdapterProblem> m_problems;
};
