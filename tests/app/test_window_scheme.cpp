// The window's colours on the real window: --theme's choice, and the desktop's preference as a
// settings portal on a private session bus tells it, followed when the portal says it changed;
// where no portal answers, KDE's kdeglobals. The portal is played in this process, on a
// connection of its own to a bus daemon started for the test.
#include "contrast.h"
#include "private_session_bus.h"
#include "qtrv.h"
#include "status_line.h"
#include "window_scheme.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>

Q_DECLARE_METATYPE(ColourScheme)
Q_DECLARE_METATYPE(ThemeChoice)

namespace {

const QString kPortal = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kSettings = QStringLiteral("org.freedesktop.portal.Settings");
const QString kAppearance = QStringLiteral("org.freedesktop.appearance");
const QString kColorScheme = QStringLiteral("color-scheme");

ColourScheme shownBy(const QWidget& widget) {
    const QColor window = widget.palette().color(QPalette::Active, QPalette::Window);
    return IsDarkColour(window.red(), window.green(), window.blue()) ? ColourScheme::Dark
                                                                     : ColourScheme::Light;
}

} // namespace

// The settings portal as a desktop runs it: Read answers the appearance's colour scheme,
// wrapped once or, as older portals do, twice; SettingChanged tells a change.
class FakePortal : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")
  public:
    quint32 value = 0;
    bool wrappedTwice = false;
    bool knowsKey = true;

  public slots:
    QDBusVariant Read(const QString& group, const QString& key) {
        if (!knowsKey || group != kAppearance || key != kColorScheme) {
            sendErrorReply(QStringLiteral("org.freedesktop.portal.Error.NotFound"),
                           QStringLiteral("Requested setting not found"));
            return {};
        }
        const QVariant inner = QVariant::fromValue(value);
        return wrappedTwice ? QDBusVariant(QVariant::fromValue(QDBusVariant(inner)))
                            : QDBusVariant(inner);
    }
};

class TestWindowScheme : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void themeOptionHoldsAgainstDesktop_data();
    void themeOptionHoldsAgainstDesktop();
    void followsPortal_data();
    void followsPortal();
    void withoutPortalReadsKde_data();
    void withoutPortalReadsKde();
    void withoutPortalAsksGnome_data();
    void withoutPortalAsksGnome();
    void takesOnlyTheColourScheme_data();
    void takesOnlyTheColourScheme();

  private:
    void setPortal(bool present);
    void writeKdeGlobals(const QString& colorScheme);

    QTemporaryDir m_dir;
    PrivateSessionBus m_bus;
    QString m_address;
    QDBusConnection m_portalBus{QString()};
    FakePortal m_portal;
    QTRV* m_window = nullptr;
};

void TestWindowScheme::initTestCase() {
    QVERIFY(m_dir.isValid());
    if (!PrivateSessionBus::available()) {
        QSKIP("dbus-daemon is not installed (Debian: dbus-daemon)");
    }
    QString error;
    QVERIFY2(m_bus.start(&error), qPrintable(error));
    m_address = m_bus.address();
    qputenv("DBUS_SESSION_BUS_ADDRESS", m_address.toUtf8());
    m_portalBus = QDBusConnection::connectToBus(m_address, QStringLiteral("portal"));
    QVERIFY(m_portalBus.isConnected());
    QVERIFY(m_portalBus.registerObject(kPath, &m_portal, QDBusConnection::ExportAllSlots));
}

void TestWindowScheme::init() {
    m_portal.value = 0;
    m_portal.wrappedTwice = false;
    m_portal.knowsKey = true;
    qputenv("XDG_CONFIG_HOME", m_dir.filePath(QStringLiteral("config")).toUtf8());
    qputenv("XDG_CURRENT_DESKTOP", "KDE");
    QFile::remove(m_dir.filePath(QStringLiteral("config/kdeglobals")));
}

void TestWindowScheme::cleanup() {
    delete m_window;
    m_window = nullptr;
    setPortal(false);
    qputenv("DBUS_SESSION_BUS_ADDRESS", m_address.toUtf8());
    // The next test starts from Fusion's light palette, as the program does.
    QApplication::setPalette(QApplication::style()->standardPalette());
}

void TestWindowScheme::cleanupTestCase() {
    QDBusConnection::disconnectFromBus(QStringLiteral("portal"));
}

void TestWindowScheme::setPortal(bool present) {
    if (present) {
        QVERIFY(m_portalBus.registerService(kPortal));
    } else {
        m_portalBus.unregisterService(kPortal);
    }
}

void TestWindowScheme::writeKdeGlobals(const QString& colorScheme) {
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("config")));
    QFile file(m_dir.filePath(QStringLiteral("config/kdeglobals")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QStringLiteral("[General]\nColorScheme=%1\n").arg(colorScheme).toUtf8());
}

void TestWindowScheme::themeOptionHoldsAgainstDesktop_data() {
    QTest::addColumn<ThemeChoice>("choice");
    QTest::addColumn<quint32>("portal");
    QTest::addColumn<ColourScheme>("scheme");
    QTest::newRow("--theme dark, desktop light") << ThemeChoice::Dark << 2u << ColourScheme::Dark;
    QTest::newRow("--theme light, desktop dark") << ThemeChoice::Light << 1u << ColourScheme::Light;
    QTest::newRow("--theme system, desktop dark")
        << ThemeChoice::System << 1u << ColourScheme::Dark;
}

void TestWindowScheme::themeOptionHoldsAgainstDesktop() {
    QFETCH(ThemeChoice, choice);
    QFETCH(quint32, portal);
    QFETCH(ColourScheme, scheme);
    m_portal.value = portal;
    setPortal(true);
    WindowScheme windowScheme(choice);
    m_window = new QTRV(PortCatalogue{});
    windowScheme.settle();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    QTRY_COMPARE(shownBy(*m_window), scheme);
    QCOMPARE(windowScheme.shown(), scheme);
    // The desktop turning the other way moves only the window that follows it.
    const quint32 other = portal == 1 ? 2 : 1;
    m_portal.value = other;
    QDBusMessage signal =
        QDBusMessage::createSignal(kPath, kSettings, QStringLiteral("SettingChanged"));
    signal << kAppearance << kColorScheme << QVariant::fromValue(QDBusVariant(other));
    QVERIFY(m_portalBus.send(signal));
    const ColourScheme after = choice != ThemeChoice::System ? scheme
                               : other == 1                  ? ColourScheme::Dark
                                                             : ColourScheme::Light;
    QTRY_COMPARE(shownBy(*m_window), after);
}

void TestWindowScheme::followsPortal_data() {
    QTest::addColumn<bool>("wrappedTwice");
    QTest::addColumn<QList<quint32>>("values");
    QTest::addColumn<QList<ColourScheme>>("schemes");
    using V = QList<quint32>;
    using S = QList<ColourScheme>;
    const auto dark = ColourScheme::Dark;
    const auto light = ColourScheme::Light;
    QTest::newRow("prefers dark, then light, then dark")
        << false << V{1, 2, 1} << S{dark, light, dark};
    QTest::newRow("no preference, then dark, then none")
        << false << V{0, 1, 0} << S{light, dark, light};
    QTest::newRow("older portal, a variant in a variant") << true << V{1, 0} << S{dark, light};
}

void TestWindowScheme::followsPortal() {
    QFETCH(bool, wrappedTwice);
    QFETCH(QList<quint32>, values);
    QFETCH(QList<ColourScheme>, schemes);
    m_portal.wrappedTwice = wrappedTwice;
    m_portal.value = values.first();
    setPortal(true);
    WindowScheme windowScheme(ThemeChoice::System);
    m_window = new QTRV(PortCatalogue{});
    windowScheme.settle();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    QTRY_COMPARE(shownBy(*m_window), schemes.first());
    for (qsizetype i = 1; i < values.size(); ++i) {
        QDBusMessage signal =
            QDBusMessage::createSignal(kPath, kSettings, QStringLiteral("SettingChanged"));
        signal << kAppearance << kColorScheme << QVariant::fromValue(QDBusVariant(values.at(i)));
        QVERIFY(m_portalBus.send(signal));
        QTRY_COMPARE(shownBy(*m_window), schemes.at(i));
        // Every control of the window shows the palette, not only the window itself.
        QCOMPARE(shownBy(*m_window->bOpen), schemes.at(i));
        QCOMPARE(shownBy(*m_window->tStatus), schemes.at(i));
    }
}

void TestWindowScheme::withoutPortalReadsKde_data() {
    QTest::addColumn<QString>("bus"); // "none", "no portal", "portal without the key"
    QTest::addColumn<QString>("kdeScheme");
    QTest::addColumn<ColourScheme>("scheme");
    QTest::newRow("no session bus, Breeze Dark") << "none"
                                                 << "BreezeDark" << ColourScheme::Dark;
    QTest::newRow("no session bus, Breeze") << "none"
                                            << "BreezeClassic" << ColourScheme::Light;
    QTest::newRow("no portal on the bus, Breeze Dark") << "no portal"
                                                       << "BreezeDark" << ColourScheme::Dark;
    QTest::newRow("portal without the key, Breeze Dark") << "portal without the key"
                                                         << "BreezeDark" << ColourScheme::Dark;
}

void TestWindowScheme::withoutPortalReadsKde() {
    QFETCH(QString, bus);
    QFETCH(QString, kdeScheme);
    QFETCH(ColourScheme, scheme);
    writeKdeGlobals(kdeScheme);
    if (bus == QLatin1String("none")) {
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
        qputenv("XDG_RUNTIME_DIR", m_dir.path().toUtf8()); // holds no "bus"
    } else if (bus == QLatin1String("portal without the key")) {
        m_portal.knowsKey = false;
        setPortal(true);
    }
    WindowScheme windowScheme(ThemeChoice::System);
    m_window = new QTRV(PortCatalogue{});
    windowScheme.settle();
    m_window->show();
    QTRY_VERIFY(windowScheme.desktop()->hasAnswered());
    QTRY_COMPARE(shownBy(*m_window), scheme);
}

void TestWindowScheme::withoutPortalAsksGnome_data() {
    QTest::addColumn<QString>("desktop"); // XDG_CURRENT_DESKTOP
    QTest::addColumn<QString>("colorScheme");
    QTest::addColumn<QString>("gtkTheme");
    QTest::addColumn<ColourScheme>("scheme");
    QTest::newRow("GNOME, prefer-dark") << "GNOME"
                                        << "'prefer-dark'"
                                        << "'Adwaita'" << ColourScheme::Dark;
    QTest::newRow("Ubuntu's GNOME, default, Yaru-dark") << "ubuntu:GNOME"
                                                        << "'default'"
                                                        << "'Yaru-dark'" << ColourScheme::Dark;
    QTest::newRow("GNOME, default, Adwaita") << "GNOME"
                                             << "'default'"
                                             << "'Adwaita'" << ColourScheme::Light;
    QTest::newRow("a desktop of its own: GNOME's setting not asked")
        << "XFCE"
        << "'prefer-dark'"
        << "'Adwaita-dark'" << ColourScheme::Light;
}

void TestWindowScheme::withoutPortalAsksGnome() {
    QFETCH(QString, desktop);
    QFETCH(QString, colorScheme);
    QFETCH(QString, gtkTheme);
    QFETCH(ColourScheme, scheme);
    // gsettings as GNOME's answers: `gsettings get org.gnome.desktop.interface KEY`.
    const QString bin = m_dir.filePath(QStringLiteral("bin"));
    QVERIFY(QDir().mkpath(bin));
    QFile gsettings(bin + QStringLiteral("/gsettings"));
    QVERIFY(gsettings.open(QIODevice::WriteOnly | QIODevice::Truncate));
    gsettings.write(QStringLiteral("#!/bin/sh\n"
                                   "case \"$2 $3\" in\n"
                                   "'org.gnome.desktop.interface color-scheme') echo \"%1\" ;;\n"
                                   "'org.gnome.desktop.interface gtk-theme') echo \"%2\" ;;\n"
                                   "*) exit 1 ;;\n"
                                   "esac\n")
                        .arg(colorScheme, gtkTheme)
                        .toUtf8());
    gsettings.close();
    QVERIFY(gsettings.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const QByteArray path = qgetenv("PATH");
    const auto restorePath = qScopeGuard([&] { qputenv("PATH", path); });
    qputenv("PATH", bin.toUtf8() + ':' + path);
    qputenv("XDG_CURRENT_DESKTOP", desktop.toUtf8());
    WindowScheme windowScheme(ThemeChoice::System); // no portal on the bus
    m_window = new QTRV(PortCatalogue{});
    windowScheme.settle();
    m_window->show();
    QTRY_VERIFY(windowScheme.desktop()->hasAnswered());
    QTRY_COMPARE(shownBy(*m_window), scheme);
}

void TestWindowScheme::takesOnlyTheColourScheme_data() {
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("taken");
    QTest::newRow("color-scheme 1") << kAppearance << kColorScheme << QVariant(1u) << true;
    QTest::newRow("accent colour") << kAppearance << "accent-color" << QVariant(1u) << false;
    QTest::newRow("another group")
        << "org.gnome.desktop.interface" << kColorScheme << QVariant(1u) << false;
    QTest::newRow("not a number") << kAppearance << kColorScheme << QVariant("dark") << false;
}

void TestWindowScheme::takesOnlyTheColourScheme() {
    QFETCH(QString, group);
    QFETCH(QString, key);
    QFETCH(QVariant, value);
    QFETCH(bool, taken);
    qputenv("XDG_CURRENT_DESKTOP", "");
    DesktopScheme desktop; // no portal on the bus: it says nothing of its own
    QTRY_VERIFY(desktop.hasAnswered());
    QVERIFY(!desktop.preference());
    QSignalSpy changed(&desktop, &DesktopScheme::changed);
    desktop.takePortalSetting(group, key, value);
    QCOMPARE(changed.size(), taken ? 1 : 0);
    QCOMPARE(desktop.preference().has_value(), taken);
}

QTEST_MAIN(TestWindowScheme)
#include "test_window_scheme.moc"
