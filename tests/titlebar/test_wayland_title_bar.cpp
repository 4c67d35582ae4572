// qtrv on a Wayland compositor that leaves the title bar to the program (weston, headless):
// the real program is started, the screen is read back, and the right-hand end of its title bar
// must be ours, pixel for pixel: close, minimise beside it, and no maximise button. The same
// check against Qt's default title bar shows that it tells the two apart. In the dark scheme the
// bar is dark too, from the start with --theme dark, and when the desktop turns dark while the
// program runs (a settings portal's news on a session bus of the test's own).
#include "private_session_bus.h"
#include "scheme_palette.h"
#include "title_bar_pictures.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QGuiApplication>

#include <QDeadlineTimer>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

namespace {

constexpr char kSocket[] = "qtrv-title-bar-test";
constexpr int kStripWidth = 90; // border, close, minimise and the place a third button would take

// The right-hand end of the main window's title bar as TitleBar paints it in the application's
// palette, active or not.
QList<QImage> expectedStrips() {
    TitleBar::Window described = describedMainWindow();
    QList<QImage> strips;
    for (const bool active : {true, false}) {
        described.active = active;
        const QSize surface(400, 100);
        strips << paintedTitleBar(described, surface)
                      .copy(surface.width() - kStripWidth, 0, kStripWidth,
                            TitleBar::margins().top())
                      .convertToFormat(QImage::Format_RGB32);
    }
    return strips;
}

bool contains(const QImage& screen, const QImage& strip) {
    const int w = strip.width();
    const int h = strip.height();
    const qsizetype rowBytes = qsizetype(w) * 4;
    for (int y = 0; y + h <= screen.height(); ++y) {
        for (int x = 0; x + w <= screen.width(); ++x) {
            int row = 0;
            while (row < h && std::memcmp(screen.constScanLine(y + row) + qsizetype(x) * 4,
                                          strip.constScanLine(row), rowBytes) == 0) {
                ++row;
            }
            if (row == h) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

class TestWaylandTitleBar : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void cleanupTestCase();
    void titleBarOnScreen_data();
    void titleBarOnScreen();
    void darkTitleBar_data();
    void darkTitleBar();

  private:
    QProcessEnvironment waylandEnvironment() const;
    QImage screenshot();
    // Reads the screen until one of `strips` is on it or 20 s have passed.
    bool waitForStrips(const QList<QImage>& strips, const QProcess& qtrv);

    QTemporaryDir m_runtime; // the compositor's socket
    QTemporaryDir m_shots;
    QProcess m_weston;
    QList<QImage> m_strips;
    QList<QImage> m_darkStrips;
    QImage m_desktop; // the screen with no window on it
};

QProcessEnvironment TestWaylandTitleBar::waylandEnvironment() const {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("DISPLAY");
    environment.remove("QT_QPA_PLATFORM");
    environment.insert("XDG_RUNTIME_DIR", m_runtime.path());
    environment.insert("WAYLAND_DISPLAY", kSocket);
    return environment;
}

QImage TestWaylandTitleBar::screenshot() {
    QProcess shooter;
    shooter.setProcessEnvironment(waylandEnvironment());
    shooter.setWorkingDirectory(m_shots.path());
    shooter.start(QStandardPaths::findExecutable("weston-screenshooter"), {});
    if (!shooter.waitForFinished(10000) || shooter.exitCode() != 0) {
        qWarning() << "weston-screenshooter:" << shooter.readAllStandardError();
        return {};
    }
    QDir shots(m_shots.path());
    QImage image;
    for (const QString& name : shots.entryList({"*.png"}, QDir::Files)) {
        image = QImage(shots.filePath(name));
        shots.remove(name);
    }
    return image.convertToFormat(QImage::Format_RGB32);
}

void TestWaylandTitleBar::initTestCase() {
    const QString weston = QStandardPaths::findExecutable("weston");
    QVERIFY2(!weston.isEmpty() && !QStandardPaths::findExecutable("weston-screenshooter").isEmpty(),
             "weston and weston-screenshooter are needed (tools/setup.sh test installs them)");
    QVERIFY(m_runtime.isValid() && m_shots.isValid());
    QVERIFY(QFile::setPermissions(m_runtime.path(),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    m_weston.setProcessEnvironment(waylandEnvironment());
    m_weston.setProcessChannelMode(QProcess::MergedChannels);
    // --debug lets weston-screenshooter read the screen.
    m_weston.start(weston, {"--backend=headless-backend.so", "--use-pixman", "--no-config",
                            "--debug", "--idle-time=0", "--width=1024", "--height=768",
                            QStringLiteral("--socket=%1").arg(kSocket)});
    QVERIFY(m_weston.waitForStarted());
    QTRY_VERIFY2_WITH_TIMEOUT(QFile::exists(m_runtime.filePath(kSocket)),
                              qPrintable(m_weston.readAll()), 10000);
    m_strips = expectedStrips();
    const QPalette light = QGuiApplication::palette();
    QGuiApplication::setPalette(DarkPalette());
    m_darkStrips = expectedStrips();
    QGuiApplication::setPalette(light);
    m_desktop = screenshot();
    QVERIFY(!m_desktop.isNull());
}

void TestWaylandTitleBar::cleanupTestCase() {
    m_weston.terminate();
    m_weston.waitForFinished(5000);
}

void TestWaylandTitleBar::titleBarOnScreen_data() {
    QTest::addColumn<QString>("scale");
    QTest::addColumn<QString>("decoration"); // QT_WAYLAND_DECORATION; empty: the program's choice
    QTest::addColumn<bool>("ours");
    QTest::newRow("ours") << "1"
                          << "" << true;
    QTest::newRow("ours, scaled by 2") << "2"
                                       << "" << true;
    QTest::newRow("ours, scaled by 1.5") << "1.5"
                                         << "" << true;
    QTest::newRow("Qt's default, asked for by name") << "1"
                                                     << "bradient" << false;
}

void TestWaylandTitleBar::titleBarOnScreen() {
    QFETCH(QString, scale);
    QFETCH(QString, decoration);
    QFETCH(bool, ours);
    QProcess qtrv;
    QProcessEnvironment environment = waylandEnvironment();
    environment.insert("QT_QPA_PLATFORM", "wayland");
    environment.insert("QT_SCALE_FACTOR", scale);
    environment.remove("QT_WAYLAND_DECORATION");
    // Qt's Wayland platform leaves a few of libwayland's objects at exit, with its own title bar
    // as with ours; the sanitizer run would print them for every row.
    if (environment.contains("ASAN_OPTIONS")) {
        environment.insert("ASAN_OPTIONS", environment.value("ASAN_OPTIONS") + ":detect_leaks=0");
    }
    if (!decoration.isEmpty()) {
        environment.insert("QT_WAYLAND_DECORATION", decoration);
    }
    qtrv.setProcessEnvironment(environment);
    qtrv.setProcessChannelMode(QProcess::ForwardedChannels);
    qtrv.start(QTRV_PATH, {});
    QVERIFY(qtrv.waitForStarted());
    const auto stop = qScopeGuard([&] {
        qtrv.terminate();
        qtrv.waitForFinished(5000);
    });
    const auto ourTitleBar = [&](const QImage& screen) {
        return std::any_of(m_strips.begin(), m_strips.end(),
                           [&](const QImage& strip) { return contains(screen, strip); });
    };
    // Below weston's panel, which shows the time.
    const auto windowShown = [&](const QImage& screen) {
        return screen.copy(0, 40, screen.width(), screen.height() - 40) !=
               m_desktop.copy(0, 40, m_desktop.width(), m_desktop.height() - 40);
    };
    QImage screen;
    QDeadlineTimer deadline(20000);
    do {
        QTest::qWait(200);
        screen = screenshot();
        QCOMPARE(qtrv.state(), QProcess::Running);
    } while (!deadline.hasExpired() && !(ours ? ourTitleBar(screen) : windowShown(screen)));
    if (!ours) {
        QVERIFY2(windowShown(screen), "the window never showed");
        QTest::qWait(1000); // drawn whole
        screen = screenshot();
    }
    const QString saved = QDir::temp().filePath(
        QStringLiteral("qtrv-wayland-%1.png").arg(QTest::currentDataTag()).replace(' ', '-'));
    screen.save(saved);
    QVERIFY2(ourTitleBar(screen) == ours, qPrintable("the screen is in " + saved));
}

bool TestWaylandTitleBar::waitForStrips(const QList<QImage>& strips, const QProcess& qtrv) {
    QDeadlineTimer deadline(20000);
    while (!deadline.hasExpired() && qtrv.state() == QProcess::Running) {
        const QImage screen = screenshot();
        if (std::any_of(strips.begin(), strips.end(),
                        [&](const QImage& strip) { return contains(screen, strip); })) {
            return true;
        }
        QTest::qWait(200);
    }
    const QString saved = QDir::temp().filePath(
        QStringLiteral("qtrv-wayland-%1.png").arg(QTest::currentDataTag()).replace(' ', '-'));
    screenshot().save(saved);
    qWarning() << "the screen is in" << saved;
    return false;
}

void TestWaylandTitleBar::darkTitleBar_data() {
    QTest::addColumn<bool>("turnsWhileRunning");
    QTest::newRow("--theme dark") << false;
    QTest::newRow("the desktop turns dark while qtrv runs") << true;
}

void TestWaylandTitleBar::darkTitleBar() {
    QFETCH(bool, turnsWhileRunning);
    QProcessEnvironment environment = waylandEnvironment();
    environment.insert("QT_QPA_PLATFORM", "wayland");
    environment.remove("QT_WAYLAND_DECORATION");
    environment.remove("XDG_CURRENT_DESKTOP");
    environment.remove("DBUS_SESSION_BUS_ADDRESS");
    if (environment.contains("ASAN_OPTIONS")) {
        environment.insert("ASAN_OPTIONS", environment.value("ASAN_OPTIONS") + ":detect_leaks=0");
    }
    PrivateSessionBus bus;
    QStringList arguments;
    if (turnsWhileRunning) {
        if (!PrivateSessionBus::available()) {
            QSKIP("dbus-daemon is not installed (Debian: dbus-daemon)");
        }
        QString error;
        QVERIFY2(bus.start(&error), qPrintable(error));
        environment.insert("DBUS_SESSION_BUS_ADDRESS", bus.address());
    } else {
        arguments = {"--theme", "dark"};
    }
    QProcess qtrv;
    qtrv.setProcessEnvironment(environment);
    qtrv.setProcessChannelMode(QProcess::ForwardedChannels);
    qtrv.start(QTRV_PATH, arguments);
    QVERIFY(qtrv.waitForStarted());
    const auto stop = qScopeGuard([&] {
        qtrv.terminate();
        qtrv.waitForFinished(5000);
    });
    if (turnsWhileRunning) {
        // No portal answers on this bus: the window starts light, then hears the news.
        QVERIFY(waitForStrips(m_strips, qtrv));
        QDBusConnection desktop =
            QDBusConnection::connectToBus(bus.address(), QStringLiteral("desktop"));
        QVERIFY(desktop.isConnected());
        QDBusMessage changed = QDBusMessage::createSignal(
            QStringLiteral("/org/freedesktop/portal/desktop"),
            QStringLiteral("org.freedesktop.portal.Settings"), QStringLiteral("SettingChanged"));
        changed << QStringLiteral("org.freedesktop.appearance") << QStringLiteral("color-scheme")
                << QVariant::fromValue(QDBusVariant(quint32(1)));
        QVERIFY(desktop.send(changed));
    }
    QVERIFY(waitForStrips(m_darkStrips, qtrv));
    QDBusConnection::disconnectFromBus(QStringLiteral("desktop"));
}

QTEST_MAIN(TestWaylandTitleBar)
#include "test_wayland_title_bar.moc"
