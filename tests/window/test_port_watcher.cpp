// Ports that come and go while the window is open: the catalogue keeps each device's number for
// the run, and the port box follows links to pseudo-terminals published in the virtual-port
// folder of a private runtime folder.
#include "folder_notifications.h"
#include "port_watcher.h"
#include "window_driver.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <vector>

namespace {

constexpr int kWait = 5000; // ms; the window takes a change in long before

QString folder() {
    return PortCatalogue::virtualPortFolder();
}

QString linkPath(const QString& name) {
    return folder() + QLatin1Char('/') + name;
}

bool publish(const PtyPair& pty, const QString& name) {
    return QFile::link(pty.slavePath(), linkPath(name));
}

QStringList entries(const QTRV& window) {
    QStringList list;
    for (int i = 0; i < window.pCPort->count(); ++i) {
        list << window.pCPort->itemText(i);
    }
    return list;
}

bool listed(const QTRV& window, int port) {
    return entries(window).contains(QString::number(port));
}

bool ascending(const QStringList& list) {
    for (qsizetype i = 1; i < list.size(); ++i) {
        if (list[i - 1].toInt() >= list[i].toInt()) {
            return false;
        }
    }
    return true;
}

// "path=description" entries of a table row.
QList<PortDevice> devicesOf(const QStringList& texts) {
    QList<PortDevice> devices;
    for (const QString& text : texts) {
        devices.append({text.section('=', 0, 0), text.section('=', 1)});
    }
    return devices;
}

// A running window that follows the devices. By default it watches the virtual-port folder
// alone, so that the machine's own adapters and UARTs take no numbers; with `wholeMachine` it
// runs the program's own watch, where `base` devices of the machine took numbers at start.
struct WatchingWindow {
    explicit WatchingWindow(bool wholeMachine = false)
        : window(wholeMachine ? PortCatalogue::discover()
                              : PortCatalogue(PortCatalogue::virtualPorts())) {
        base = static_cast<int>(window.MSComm1->catalogue().devices().size());
        window.show();
        if (wholeMachine) {
            window.watchPorts();
        } else {
            window.watchPorts(
                new PortWatcher(window.MSComm1->catalogue(),
                                std::make_unique<FolderNotifications>(QStringList{folder()}),
                                &PortCatalogue::virtualPorts));
        }
    }
    int number(const QString& linkName) const {
        const QList<PortDevice>& devices = window.MSComm1->catalogue().devices();
        for (qsizetype i = 0; i < devices.size(); ++i) {
            if (devices[i].path == linkPath(linkName)) {
                return static_cast<int>(i + 1);
            }
        }
        return 0;
    }
    void type(const QString& text) {
        QLineEdit* edit = window.pCPort->lineEdit();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
    }
    QTRV window;
    int base = 0;
};

} // namespace

class TestPortWatcher : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void catalogueKeepsNumbers_data();
    void catalogueKeepsNumbers();
    void linksComeGoAndComeBack();
    void folderMadeWhileRunning_data();
    void folderMadeWhileRunning();
    void burstOfTwenty();
    void textOfTheBox_data();
    void textOfTheBox();
    void openPortStaysListedUntilUnplugged();
    void virtualPortsSayWhatTheyAre();
};

void TestPortWatcher::init() {
    QVERIFY(QDir(folder()).removeRecursively());
    QVERIFY(QDir().mkpath(folder()));
}

void TestPortWatcher::catalogueKeepsNumbers_data() {
    QTest::addColumn<QStringList>("atStart");
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QStringList>("numbered"); // the catalogue afterwards, port 1 first
    QTest::addColumn<bool>("changed");
    QTest::newRow("a new device takes the next number")
        << QStringList{"/a=x", "/b=x"} << QStringList{"/b=x", "/c=x"}
        << QStringList{"/a=x", "/b=x", "/c=x"} << true;
    QTest::newRow("gone devices keep their numbers")
        << QStringList{"/a=x", "/b=x", "/c=x"} << QStringList{"/c=x"}
        << QStringList{"/a=x", "/b=x", "/c=x"} << false;
    QTest::newRow("new ones in the order given")
        << QStringList{"/a=x"} << QStringList{"/c=x", "/a=x", "/b=x"}
        << QStringList{"/a=x", "/c=x", "/b=x"} << true;
    QTest::newRow("a device back with another description")
        << QStringList{"/a=x", "/b=x"} << QStringList{"/b=y"} << QStringList{"/a=x", "/b=y"}
        << true;
    QTest::newRow("nothing at start")
        << QStringList{} << QStringList{"/b=x", "/a=x"} << QStringList{"/b=x", "/a=x"} << true;
}

void TestPortWatcher::catalogueKeepsNumbers() {
    QFETCH(QStringList, atStart);
    QFETCH(QStringList, present);
    QFETCH(QStringList, numbered);
    QFETCH(bool, changed);
    PortCatalogue catalogue(devicesOf(atStart));
    QCOMPARE(catalogue.takeIn(devicesOf(present)), changed);
    const QList<PortDevice> expected = devicesOf(numbered);
    QCOMPARE(catalogue.devices().size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i) {
        const auto device = catalogue.device(static_cast<int>(i + 1));
        QVERIFY(device);
        QCOMPARE(device->path, expected[i].path);
        QCOMPARE(device->description, expected[i].description);
    }
}

void TestPortWatcher::linksComeGoAndComeBack() {
    PtyPair a;
    PtyPair b;
    WatchingWindow w(true);
    if (w.base + 2 > 16) {
        QSKIP("this machine's own serial devices take the port numbers up to 16");
    }
    QTRV& window = w.window;

    QVERIFY(publish(a, "a"));
    QVERIFY(QTest::qWaitFor([&] { return listed(window, w.base + 1); }, kWait));
    QCOMPARE(w.number("a"), w.base + 1);
    const int entry = window.pCPort->findText(QString::number(w.base + 1));
    QVERIFY2(window.pCPort->itemData(entry, Qt::ToolTipRole).toString().contains(linkPath("a")),
             qPrintable(window.pCPort->itemData(entry, Qt::ToolTipRole).toString()));

    QVERIFY(publish(b, "b"));
    QVERIFY(QTest::qWaitFor([&] { return listed(window, w.base + 2); }, kWait));

    QVERIFY(QFile::remove(linkPath("a")));
    QVERIFY(QTest::qWaitFor([&] { return !listed(window, w.base + 1); }, kWait));
    QVERIFY(listed(window, w.base + 2));

    // Back under its old name: its old number, not a new one.
    QVERIFY(publish(a, "a"));
    QVERIFY(QTest::qWaitFor([&] { return listed(window, w.base + 1); }, kWait));
    QCOMPARE(w.number("a"), w.base + 1);
    QCOMPARE(window.MSComm1->catalogue().devices().size(), w.base + 2);
    QVERIFY2(ascending(entries(window)), qPrintable(entries(window).join(' ')));

    // The new number connects to its device.
    w.type(QString::number(w.base + 2));
    QTest::mouseClick(window.bOpen, Qt::LeftButton);
    QCOMPARE(b.read(2000, 2), QByteArray("R\r"));
    QVERIFY(window.MSComm1->isOpen());
}

void TestPortWatcher::folderMadeWhileRunning_data() {
    QTest::addColumn<bool>("existsAtStart"); // with a link in it, then removed while running
    QTest::newRow("made after start") << false;
    QTest::newRow("removed and made again") << true;
}

void TestPortWatcher::folderMadeWhileRunning() {
    QFETCH(bool, existsAtStart);
    PtyPair pty;
    if (existsAtStart) {
        QVERIFY(publish(pty, "sim"));
    } else {
        QVERIFY(QDir(folder()).removeRecursively());
    }
    WatchingWindow w;
    QTRV& window = w.window;
    const int port = 1;
    if (existsAtStart) {
        QVERIFY(listed(window, port));
        QVERIFY(QDir(folder()).removeRecursively());
        QVERIFY(QTest::qWaitFor([&] { return !listed(window, port); }, kWait));
    }
    QVERIFY(QDir().mkpath(folder()));
    QVERIFY(publish(pty, "sim"));
    QVERIFY(QTest::qWaitFor([&] { return listed(window, port); }, kWait));
    QCOMPARE(w.number("sim"), port);

    w.type(QString::number(port));
    QTest::mouseClick(window.bOpen, Qt::LeftButton);
    QCOMPARE(pty.read(2000, 2), QByteArray("R\r"));
}

void TestPortWatcher::burstOfTwenty() {
    WatchingWindow w;
    QTRV& window = w.window;
    const QStringList before = entries(window);
    std::vector<std::unique_ptr<PtyPair>> ptys;
    for (int i = 0; i < 20; ++i) {
        ptys.push_back(std::make_unique<PtyPair>());
    }
    for (int i = 0; i < 20; ++i) {
        QVERIFY(publish(*ptys[i], QStringLiteral("burst%1").arg(i, 2, 10, QLatin1Char('0'))));
    }
    QVERIFY(QTest::qWaitFor(
        [&] { return window.MSComm1->catalogue().devices().size() == w.base + 20; }, kWait));
    // All twenty have numbers in the order of their names; the box lists those up to 16.
    QStringList expected = before;
    for (int i = 0; i < 20; ++i) {
        QCOMPARE(w.number(QStringLiteral("burst%1").arg(i, 2, 10, QLatin1Char('0'))),
                 w.base + 1 + i);
        if (w.base + 1 + i <= 16) {
            expected << QString::number(w.base + 1 + i);
        }
    }
    QVERIFY(QTest::qWaitFor([&] { return entries(window) == expected; }, kWait));

    // The highest listed of them connects to its own link.
    const int last = std::min(16, w.base + 20);
    w.type(QString::number(last));
    QTest::mouseClick(window.bOpen, Qt::LeftButton);
    QCOMPARE(ptys[last - w.base - 1]->read(2000, 2), QByteArray("R\r"));
}

void TestPortWatcher::textOfTheBox_data() {
    QTest::addColumn<bool>("portAtStart"); // the link "first" is there when the window starts
    QTest::addColumn<bool>("type");        // the user types `typed` before "second" appears
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("text"); // the box's text afterwards: a link's number, or "typed"
    QTest::newRow("nothing at start: the first port becomes the text") << false << false << ""
                                                                       << "second";
    QTest::newRow("nothing at start, a number typed") << false << true << "5"
                                                      << "typed";
    QTest::newRow("nothing at start, a path typed") << false << true << "/dev/ttyUSB9"
                                                    << "typed";
    QTest::newRow("nothing at start, the text emptied") << false << true << ""
                                                        << "typed";
    QTest::newRow("a port at start stays the text") << true << false << ""
                                                    << "first";
    QTest::newRow("a port at start, a number typed") << true << true << "12"
                                                     << "typed";
}

void TestPortWatcher::textOfTheBox() {
    QFETCH(bool, portAtStart);
    QFETCH(bool, type);
    QFETCH(QString, typed);
    QFETCH(QString, text);
    PtyPair first;
    PtyPair second;
    if (portAtStart) {
        QVERIFY(publish(first, "first"));
    }
    WatchingWindow w;
    QTRV& window = w.window;
    QCOMPARE(window.pCPort->currentText(),
             portAtStart ? QString::number(w.number("first")) : QStringLiteral("17"));
    if (type) {
        w.type(typed);
    }
    QVERIFY(publish(second, "second"));
    QVERIFY(QTest::qWaitFor([&] { return listed(window, w.number("second")); }, kWait));
    const QString expected = text == "typed" ? typed : QString::number(w.number(text));
    QCOMPARE(window.pCPort->currentText(), expected);
    QCOMPARE(window.pCPort->lineEdit()->cursorPosition(), expected.size());
}

void TestPortWatcher::openPortStaysListedUntilUnplugged() {
    PtyPair a;
    PtyPair b;
    QVERIFY(publish(a, "a"));
    WatchingWindow w;
    QTRV& window = w.window;
    const int port = w.number("a");
    w.type(QString::number(port));
    QTest::mouseClick(window.bOpen, Qt::LeftButton);
    QCOMPARE(a.read(2000, 2), QByteArray("R\r"));
    QVERIFY(window.MSComm1->isOpen());

    // Another port appears: the list is made again, and the open one is still on it (a probe
    // would call it busy, as this program holds it).
    QVERIFY(publish(b, "b"));
    QVERIFY(QTest::qWaitFor([&] { return listed(window, w.number("b")); }, kWait));
    QVERIFY(listed(window, port));
    QVERIFY(window.MSComm1->isOpen());

    // Unplugged: the link is lost as before and the port leaves the list.
    a.pullCable();
    QVERIFY(QFile::remove(linkPath("a")));
    QVERIFY(QTest::qWaitFor([&] { return !window.MSComm1->isOpen(); }, kWait));
    QCOMPARE(window.tStatus->text(),
             QString("Link to QTRV lost. Check the cable and power, then Connect."));
    QCOMPARE(window.bOpen->text(), QString("Connect"));
    QVERIFY(QTest::qWaitFor([&] { return !listed(window, port); }, kWait));
    QVERIFY(listed(window, w.number("b")));
}

// A published port is a virtual port, named in the list by its link's name.
void TestPortWatcher::virtualPortsSayWhatTheyAre() {
    PtyPair pty;
    QVERIFY(publish(pty, "sim"));
    const QList<PortDevice> ports = PortCatalogue::virtualPorts();
    QCOMPARE(ports.size(), 1);
    QCOMPARE(ports[0].path, linkPath("sim"));
    QCOMPARE(ports[0].kind, PortDevice::Kind::Virtual);
    QCOMPARE(ports[0].summary, QString("virtual port sim"));
    QCOMPARE(ports[0].description, "virtual port (" + pty.slavePath() + ")");
}

int main(int argc, char* argv[]) {
    // A private runtime folder, before anything asks Qt where the runtime folder is.
    QTemporaryDir runtime;
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    QApplication app(argc, argv);
    TestPortWatcher test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_port_watcher.moc"
