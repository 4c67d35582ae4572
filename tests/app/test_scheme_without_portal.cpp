// Where no settings portal answers (no session bus, no portal on it, or one that does not know
// the colour scheme), the window takes KDE's kdeglobals or, on GNOME and its relatives, what
// gsettings says; on the real window, with a session bus of the test's own.
#include "contrast.h"
#include "fake_settings_portal.h"
#include "qtrv.h"
#include "window_scheme.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>

Q_DECLARE_METATYPE(ColourScheme)
Q_DECLARE_METATYPE(ThemeChoice)

namespace {

ColourScheme shownBy(const QWidget& widget) {
    const QColor window = widget.palette().color(QPalette::Active, QPalette::Window);
    return IsDarkColour(window.red(), window.green(), window.blue()) ? ColourScheme::Dark
                                                                     : ColourScheme::Light;
}

} // namespace

class TestSchemeWithoutPortal : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void init();
    void cleanup();
    void withoutPortalReadsKde_data();
    void withoutPortalReadsKde();
    void withoutPortalAsksGnome_data();
    void withoutPortalAsksGnome();

  private:
    void writeKdeGlobals(const QString& colorScheme);

    QTemporaryDir m_dir;
    FakeSettingsPortal m_portal;
    QTRV* m_window = nullptr;
};

void TestSchemeWithoutPortal::initTestCase() {
    QVERIFY(m_dir.isValid());
    if (!PrivateSessionBus::available()) {
        QSKIP("dbus-daemon is not installed (Debian: dbus-daemon)");
    }
    QString error;
    QVERIFY2(m_portal.start(&error), qPrintable(error));
}

void TestSchemeWithoutPortal::init() {
    qputenv("DBUS_SESSION_BUS_ADDRESS", m_portal.address().toUtf8());
    qputenv("XDG_CONFIG_HOME", m_dir.filePath(QStringLiteral("config")).toUtf8());
    qputenv("XDG_CURRENT_DESKTOP", "KDE");
    QFile::remove(m_dir.filePath(QStringLiteral("config/kdeglobals")));
}

void TestSchemeWithoutPortal::cleanup() {
    delete m_window;
    m_window = nullptr;
    m_portal.reset();
    // The next test starts from Fusion's light palette, as the program does.
    QApplication::setPalette(QApplication::style()->standardPalette());
}

void TestSchemeWithoutPortal::writeKdeGlobals(const QString& colorScheme) {
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("config")));
    QFile file(m_dir.filePath(QStringLiteral("config/kdeglobals")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QStringLiteral("[General]\nColorScheme=%1\n").arg(colorScheme).toUtf8());
}

void TestSchemeWithoutPortal::withoutPortalReadsKde_data() {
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

void TestSchemeWithoutPortal::withoutPortalReadsKde() {
    QFETCH(QString, bus);
    QFETCH(QString, kdeScheme);
    QFETCH(ColourScheme, scheme);
    writeKdeGlobals(kdeScheme);
    if (bus == QLatin1String("none")) {
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
        qputenv("XDG_RUNTIME_DIR", m_dir.path().toUtf8()); // holds no "bus"
    } else if (bus == QLatin1String("portal without the key")) {
        m_portal.knowsKey = false;
        QVERIFY(m_portal.setPresent(true));
    }
    WindowScheme windowScheme(ThemeChoice::System);
    m_window = new QTRV(PortCatalogue{});
    windowScheme.settle();
    m_window->show();
    QTRY_VERIFY(windowScheme.desktop()->hasAnswered());
    QTRY_COMPARE(shownBy(*m_window), scheme);
}

void TestSchemeWithoutPortal::withoutPortalAsksGnome_data() {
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

void TestSchemeWithoutPortal::withoutPortalAsksGnome() {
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

QTEST_MAIN(TestSchemeWithoutPortal)
#include "test_scheme_without_portal.moc"
