// The port box as ports appear after start-up: a port of a better kind takes the box while it
// still holds start-up's choice, and the list says what each number is.
#include "port_watcher.h"
#include "pty_pair.h"
#include "qtrv.h"
#include "status_line.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <deque>

namespace {

using Kind = PortDevice::Kind;

// The devices "present now", as the window's watcher finds them when told to look.
QList<PortDevice> present;
QList<PortDevice> scanPresent() {
    return present;
}

// The adapters with a failed driver "present now".
QList<AdapterProblem> problemsNow;
QList<AdapterProblem> scanProblems() {
    return problemsNow;
}

const AdapterProblem kNoDriver{"FT232R USB UART (USB\\VID_0403&PID_6001)",
                               "no driver is installed for it (problem code 28). Install its "
                               "driver, from its maker or through the Device Manager",
                               "Serial adapter FT232R USB UART (USB\\VID_0403&PID_6001): no driver "
                               "is installed for it (problem code 28). Install its driver, from "
                               "its maker or through the Device Manager.",
                               28, 0};
const AdapterProblem kCannotStart{"USB-SERIAL CH340 (USB\\VID_1A86&PID_7523, COM9)",
                                  "it cannot start (problem code 10). Install or change its "
                                  "driver in the Device Manager",
                                  "Serial adapter USB-SERIAL CH340 (USB\\VID_1A86&PID_7523, COM9): "
                                  "it cannot start (problem code 10). Install or change its "
                                  "driver in the Device Manager.",
                                  10, 9};

// The same problem as a user of another language reads it: the window shows these words.
AdapterProblem inTheUsersLanguage(AdapterProblem problem) {
    problem.said = "Serieller Adapter " + problem.adapter + ": kein Treiber installiert.";
    return problem;
}

class ToldNotifications : public DeviceNotifications {
  public:
    void start() override {}
    void tell() { emit devicesChanged(); }
};

// Ports of each kind, each a pseudo-terminal the probe finds there.
class Ports {
  public:
    PortDevice add(Kind kind) {
        static const std::map<Kind, QString> summaries{
            {Kind::UsbAdapter, "USB serial: FTDI FT232R"},
            {Kind::Virtual, "virtual port sim"},
            {Kind::BuiltIn, "built-in serial port ttyS0"},
            {Kind::Other, "serial port ttyXR0"}};
        const PtyPair& pty = m_ptys.emplace_back();
        return PortDevice{pty.slavePath(), "a pseudo-terminal", kind, summaries.at(kind)};
    }

  private:
    std::deque<PtyPair> m_ptys;
};

} // namespace

class TestPortBox : public QObject {
    Q_OBJECT
  private slots:
    void appearingPortTakesTheStartupChoice_data();
    void appearingPortTakesTheStartupChoice();
    void listSaysWhatEachNumberIs();
    void adaptersWithAFailedDriverAreSaid_data();
    void adaptersWithAFailedDriverAreSaid();
};

void TestPortBox::appearingPortTakesTheStartupChoice_data() {
    QTest::addColumn<QList<Kind>>("atStart");
    QTest::addColumn<QString>(
        "user"); // what the user does first: "", "pick 2", "type 1", "connect"
    QTest::addColumn<QList<Kind>>("appearing"); // one after another
    QTest::addColumn<QStringList>("texts");     // the box's text after each

    using K = QList<Kind>;
    QTest::newRow("USB adapter after a UART")
        << K{Kind::BuiltIn} << "" << K{Kind::UsbAdapter} << QStringList{"2"};
    QTest::newRow("virtual port after a UART")
        << K{Kind::BuiltIn} << "" << K{Kind::Virtual} << QStringList{"2"};
    QTest::newRow("a second UART")
        << K{Kind::BuiltIn} << "" << K{Kind::BuiltIn} << QStringList{"1"};
    QTest::newRow("a second USB adapter")
        << K{Kind::UsbAdapter} << "" << K{Kind::UsbAdapter} << QStringList{"1"};
    QTest::newRow("a UART after a USB adapter")
        << K{Kind::UsbAdapter} << "" << K{Kind::BuiltIn} << QStringList{"1"};
    QTest::newRow("virtual port, then a USB adapter")
        << K{Kind::BuiltIn} << "" << K{Kind::Virtual, Kind::UsbAdapter, Kind::Virtual}
        << QStringList{"2", "3", "3"};
    QTest::newRow("none at start, then a UART, then a USB adapter")
        << K{} << "" << K{Kind::BuiltIn, Kind::UsbAdapter} << QStringList{"1", "2"};
    QTest::newRow("the user picked from the list")
        << K{Kind::BuiltIn, Kind::BuiltIn} << "pick 2" << K{Kind::UsbAdapter} << QStringList{"2"};
    QTest::newRow("the user typed start-up's choice")
        << K{Kind::BuiltIn} << "type 1" << K{Kind::UsbAdapter} << QStringList{"1"};
    QTest::newRow("the user connected")
        << K{Kind::BuiltIn} << "connect" << K{Kind::UsbAdapter} << QStringList{"1"};
}

void TestPortBox::appearingPortTakesTheStartupChoice() {
    QFETCH(QList<Kind>, atStart);
    QFETCH(QString, user);
    QFETCH(QList<Kind>, appearing);
    QFETCH(QStringList, texts);

    Ports ports;
    present.clear();
    for (Kind kind : atStart) {
        present << ports.add(kind);
    }
    QTRV window{PortCatalogue(present)};
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto notifications = std::make_unique<ToldNotifications>();
    ToldNotifications* tell = notifications.get();
    window.watchPorts(
        new PortWatcher(window.MSComm1->catalogue(), std::move(notifications), &scanPresent));

    QLineEdit* edit = window.pCPort->lineEdit();
    if (user == "pick 2") {
        // Down in the box picks the next entry, as a user does.
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_Down);
        QCOMPARE(window.pCPort->currentText(), QString("2"));
    } else if (user == "type 1") {
        edit->selectAll();
        QTest::keyClicks(edit, "1");
    } else if (user == "connect") {
        QTest::mouseClick(window.bOpen, Qt::LeftButton);
        QVERIFY(window.MSComm1->isOpen());
        QTest::mouseClick(window.bOpen, Qt::LeftButton); // and Disconnect again
        QVERIFY(!window.MSComm1->isOpen());
    }
    for (qsizetype i = 0; i < appearing.size(); ++i) {
        present << ports.add(appearing[i]);
        const QString number = QString::number(present.size());
        tell->tell();
        QVERIFY(QTest::qWaitFor([&] { return window.pCPort->findText(number) >= 0; }, 5000));
        QCOMPARE(window.pCPort->currentText(), texts[i]);
    }
}

void TestPortBox::listSaysWhatEachNumberIs() {
    Ports ports;
    present = {ports.add(Kind::UsbAdapter), ports.add(Kind::Virtual), ports.add(Kind::BuiltIn)};
    QTRV window{PortCatalogue(present)};
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QStringList summaries{"USB serial: FTDI FT232R", "virtual port sim",
                                "built-in serial port ttyS0"};

    window.pCPort->showPopup();
    QAbstractItemView* list = window.pCPort->view();
    QVERIFY(QTest::qWaitForWindowExposed(list->window()));
    QAccessibleInterface* listAccessible = QAccessible::queryAccessibleInterface(list);
    QVERIFY(listAccessible);
    int widest = 0;
    for (int i = 0; i < 3; ++i) {
        // The entry's text stays the plain number; what it is shows beside it and is read out.
        QCOMPARE(window.pCPort->itemText(i), QString::number(i + 1));
        QCOMPARE(window.pCPort->itemData(i, Qt::AccessibleDescriptionRole).toString(),
                 summaries[i]);
        QAccessibleInterface* entry = listAccessible->child(i);
        QVERIFY(entry);
        QCOMPARE(entry->text(QAccessible::Name), QString::number(i + 1));
        QCOMPARE(entry->text(QAccessible::Description), summaries[i]);
        const int needed = window.pCPort->fontMetrics().horizontalAdvance(summaries[i]);
        widest = std::max(widest, needed);
    }
    // The list is wide enough for the descriptions, though the box is not.
    QVERIFY(window.pCPort->width() < widest);
    QVERIFY2(list->viewport()->width() > widest,
             qPrintable(QString::number(list->viewport()->width())));
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Return);
    QCOMPARE(window.pCPort->currentText(), QString("2"));
    QVERIFY(!list->window()->isVisible());
}

void TestPortBox::adaptersWithAFailedDriverAreSaid_data() {
    QTest::addColumn<QList<AdapterProblem>>("atStart");
    QTest::addColumn<QString>("status"); // the status line after start-up
    QTest::addColumn<QList<AdapterProblem>>("later");
    QTest::newRow("none") << QList<AdapterProblem>{} << QString() << QList<AdapterProblem>{};
    QTest::newRow("one at start, fixed later")
        << QList<AdapterProblem>{kNoDriver} << kNoDriver.message << QList<AdapterProblem>{};
    QTest::newRow("two at start") << QList<AdapterProblem>{kNoDriver, kCannotStart}
                                  << kNoDriver.message + " (1 more in the port box's tooltip)"
                                  << QList<AdapterProblem>{kCannotStart};
    QTest::newRow("one fails later")
        << QList<AdapterProblem>{} << QString() << QList<AdapterProblem>{kCannotStart};
    QTest::newRow("in the user's language")
        << QList<AdapterProblem>{inTheUsersLanguage(kNoDriver)}
        << inTheUsersLanguage(kNoDriver).said << QList<AdapterProblem>{};
}

// An adapter whose driver failed has no port in the list: the status line says it at start-up
// and the box's tooltip, after the port its text names, for as long as it lasts.
void TestPortBox::adaptersWithAFailedDriverAreSaid() {
    QFETCH(QList<AdapterProblem>, atStart);
    QFETCH(QString, status);
    QFETCH(QList<AdapterProblem>, later);

    Ports ports;
    present = {ports.add(Kind::UsbAdapter)};
    PortCatalogue catalogue(present);
    catalogue.setAdapterProblems(atStart);
    QTRV window{catalogue};
    const QString portLine = present[0].path + " (a pseudo-terminal)";
    const auto tipWith = [&](const QList<AdapterProblem>& problems) {
        QString tip = portLine;
        for (const AdapterProblem& problem : problems) {
            tip += '\n' + (problem.said.isEmpty() ? problem.message : problem.said);
        }
        return tip;
    };
    QCOMPARE(window.pCPort->currentText(), QString("1"));
    QCOMPARE(window.tStatus->message(), status);
    QCOMPARE(window.pCPort->toolTip(), tipWith(atStart));

    auto notifications = std::make_unique<ToldNotifications>();
    ToldNotifications* tell = notifications.get();
    auto* watcher =
        new PortWatcher(window.MSComm1->catalogue(), std::move(notifications), &scanPresent);
    problemsNow = atStart;
    watcher->setProblemScan(&scanProblems);
    window.watchPorts(watcher);
    QCOMPARE(window.pCPort->toolTip(), tipWith(atStart));

    problemsNow = later;
    tell->tell();
    QVERIFY(QTest::qWaitFor([&] { return window.pCPort->toolTip() == tipWith(later); }, 5000));
    QCOMPARE(window.MSComm1->catalogue().adapterProblems(), later);
    QCOMPARE(window.tStatus->message(), status); // start-up's word stays until the next
}

QTEST_MAIN(TestPortBox)
#include "test_port_box.moc"
