// Reaching a display before the window is made: the check itself against folders and sockets
// made for each case, and qtrv started where no display answers, as a user would meet it.
#include "display_check.h"

#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

class TestDisplayCheck : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void problems_data();
    void problems();
    void qtrvEndsWithOneLine_data();
    void qtrvEndsWithOneLine();

  private:
    std::optional<QTemporaryDir> m_dir;
};

namespace {

// A server socket at `path` ('@' first: in the abstract namespace) for as long as it lives.
class Listener {
  public:
    explicit Listener(const QByteArray& path) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
        socklen_t length = offsetof(sockaddr_un, sun_path) + static_cast<socklen_t>(path.size());
        if (path.startsWith('@')) {
            address.sun_path[0] = '\0';
        } else {
            ++length;
        }
        m_socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        m_listening = m_socket >= 0 &&
                      ::bind(m_socket, reinterpret_cast<const sockaddr*>(&address), length) == 0 &&
                      ::listen(m_socket, 4) == 0;
    }
    ~Listener() {
        if (m_socket >= 0) {
            ::close(m_socket);
        }
    }
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;
    bool listening() const { return m_listening; }

  private:
    int m_socket = -1;
    bool m_listening = false;
};

// An X display number nothing on this machine serves.
QString unusedX11Display() {
    for (int n = 4711; n < 4800; ++n) {
        if (!QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n))) {
            return QStringLiteral(":%1").arg(n);
        }
    }
    return QStringLiteral(":4799");
}

const QString kWaylandMissing = QStringLiteral(
    "this is a Wayland session and Qt's Wayland support is missing: sudo apt install qt6-wayland");

} // namespace

void TestDisplayCheck::init() {
    m_dir.emplace();
    QVERIFY(m_dir->isValid());
}

void TestDisplayCheck::problems_data() {
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QString>("x11Display");     // "live" for one that answers
    QTest::addColumn<QString>("waylandDisplay"); // "(handed over)": WAYLAND_SOCKET instead
    QTest::addColumn<bool>("waylandLive");
    QTest::addColumn<QStringList>("plugins");
    QTest::addColumn<QString>("problem"); // empty: none

    const QStringList both{"libqxcb.so", "libqwayland-generic.so"};
    const QStringList x11Only{"libqxcb.so"};
    const QString dead = unusedX11Display();
    QTest::newRow("X11 display that answers") << ""
                                              << "live"
                                              << "" << false << x11Only << "";
    QTest::newRow("X11 display with no server")
        << "" << dead << "" << false << x11Only << "cannot open display " + dead;
    QTest::newRow("no display at all")
        << ""
        << ""
        << "" << false << both
        << "no display: DISPLAY and WAYLAND_DISPLAY are unset; start qtrv in a desktop session";
    QTest::newRow("Wayland only, plugin missing")
        << ""
        << ""
        << "wayland-9" << true << x11Only << kWaylandMissing;
    QTest::newRow("Wayland only, plugin there") << ""
                                                << ""
                                                << "wayland-9" << true << both << "";
    QTest::newRow("Wayland connection handed over (WAYLAND_SOCKET)")
        << "wayland"
        << ""
        << "(handed over)" << false << both << "";
    QTest::newRow("Wayland socket gone")
        << ""
        << ""
        << "wayland-9" << false << both << "cannot reach the Wayland display wayland-9";
    QTest::newRow("Wayland plugin missing, XWayland answers")
        << ""
        << "live"
        << "wayland-9" << true << x11Only << "";
    QTest::newRow("X11 chosen, Wayland ignored")
        << "xcb" << dead << "wayland-9" << true << both << "cannot open display " + dead;
    QTest::newRow("Wayland chosen, X11 ignored")
        << "wayland"
        << "live"
        << "wayland-9" << true << x11Only << kWaylandMissing;
    QTest::newRow("a list falls through to X11") << "wayland;xcb"
                                                 << "live"
                                                 << "" << false << both << "";
    QTest::newRow("offscreen needs no display") << "offscreen"
                                                << ""
                                                << "" << false << QStringList() << "";
    QTest::newRow("X11 plugin missing")
        << ""
        << "live"
        << "" << false << QStringList()
        << "Qt's X11 support is missing: sudo apt install qt6-qpa-plugins";
}

void TestDisplayCheck::problems() {
    QFETCH(QString, platform);
    QFETCH(QString, x11Display);
    QFETCH(QString, waylandDisplay);
    QFETCH(bool, waylandLive);
    QFETCH(QStringList, plugins);
    QFETCH(QString, problem);

    const QString pluginFolder = m_dir->filePath("platforms");
    QVERIFY(QDir().mkpath(pluginFolder));
    for (const QString& plugin : plugins) {
        QFile file(QDir(pluginFolder).filePath(plugin));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    // A live X server is an abstract socket of the name X11 servers use.
    std::optional<Listener> x11;
    if (x11Display == QLatin1String("live")) {
        x11Display = unusedX11Display();
        x11.emplace("@/tmp/.X11-unix/X" + x11Display.mid(1).toLatin1());
        QVERIFY(x11->listening());
    }
    std::optional<Listener> wayland;
    if (waylandLive) {
        wayland.emplace(QFile::encodeName(m_dir->filePath(waylandDisplay)));
        QVERIFY(wayland->listening());
    }

    DisplaySetting setting;
    setting.platform = platform;
    setting.x11Display = x11Display;
    setting.waylandSocketGiven = waylandDisplay == QLatin1String("(handed over)");
    setting.waylandDisplay = setting.waylandSocketGiven ? QString() : waylandDisplay;
    setting.runtimeFolder = m_dir->path();
    setting.pluginFolders = {m_dir->filePath("empty"), pluginFolder};
    const std::optional<QString> found = DisplayProblem(setting);
    QCOMPARE(found.value_or(QString()), problem);
}

void TestDisplayCheck::qtrvEndsWithOneLine_data() {
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("waylandDisplay");
    QTest::addColumn<QString>("line");

    const QString dead = unusedX11Display();
    QTest::newRow("X11 display with no server") << dead << ""
                                                << "qtrv: cannot open display " + dead;
    // This machine's Qt decides which of the two a Wayland session without its socket gets.
    const bool waylandInstalled =
        !QDir(QLibraryInfo::path(QLibraryInfo::PluginsPath) + "/platforms")
             .entryList({"libqwayland*"}, QDir::Files)
             .isEmpty();
    QTest::newRow("Wayland session, no socket")
        << ""
        << "qtrv-test-absent"
        << (waylandInstalled ? "qtrv: cannot reach the Wayland display qtrv-test-absent"
                             : "qtrv: " + kWaylandMissing);
}

void TestDisplayCheck::qtrvEndsWithOneLine() {
    QFETCH(QString, display);
    QFETCH(QString, waylandDisplay);
    QFETCH(QString, line);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE",
                             "QT_QPA_PLATFORM_PLUGIN_PATH", "QT_PLUGIN_PATH"}) {
        environment.remove(QString::fromLatin1(name));
    }
    if (!display.isEmpty()) {
        environment.insert("DISPLAY", display);
    }
    if (!waylandDisplay.isEmpty()) {
        environment.insert("WAYLAND_DISPLAY", waylandDisplay);
        environment.insert("XDG_RUNTIME_DIR", m_dir->path());
    }
    QProcess qtrv;
    qtrv.setProcessEnvironment(environment);
    qtrv.start(QStringLiteral(QTRV_PATH), QStringList());
    QVERIFY(qtrv.waitForFinished(30000));
    QCOMPARE(qtrv.exitStatus(), QProcess::NormalExit);
    QCOMPARE(qtrv.exitCode(), 1);
    QCOMPARE(QString::fromLocal8Bit(qtrv.readAllStandardError()), line + QLatin1Char('\n'));
    QCOMPARE(qtrv.readAllStandardOutput(), QByteArray());
}

QTEST_GUILESS_MAIN(TestDisplayCheck)
#include "test_display_check.moc"
