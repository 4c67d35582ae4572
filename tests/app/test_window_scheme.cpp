// The window's colours on the real window: --theme's choice against the desktop's, and the
// desktop's preference as a settings portal on a private session bus tells it, followed when
// the portal says it changed.
#include "contrast.h"
#include "fake_settings_portal.h"
#include "qtrv.h"
#include "status_line.h"
#include "window_scheme.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QSignalSpy>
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

class TestWindowScheme : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void init();
    void cleanup();
    void themeOptionHoldsAgainstDesktop_data();
    void themeOptionHoldsAgainstDesktop();
    void followsPortal_data();
    void followsPortal();
    void takesOnlyTheColourScheme_data();
    void takesOnlyTheColourScheme();

  private:
    QTemporaryDir m_dir;
    FakeSettingsPortal m_portal;
    QTRV* m_window = nullptr;
};

void TestWindowScheme::initTestCase() {
    QVERIFY(m_dir.isValid());
    if (!PrivateSessionBus::available()) {
        QSKIP("dbus-daemon is not installed (Debian: dbus-daemon)");
    }
    QString error;
    QVERIFY2(m_portal.start(&error), qPrintable(error));
}

void TestWindowScheme::init() {
    qputenv("DBUS_SESSION_BUS_ADDRESS", m_portal.address().toUtf8());
    qputenv("XDG_CONFIG_HOME", m_dir.filePath(QStringLiteral("config")).toUtf8());
    qputenv("XDG_CURRENT_DESKTOP", "");
}

void TestWindowScheme::cleanup() {
    delete m_window;
    m_window = nullptr;
    m_portal.reset();
    // The next test starts from Fusion's light palette, as the program does.
    QApplication::setPalette(QApplication::style()->standardPalette());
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
    QVERIFY(m_portal.setPresent(true));
    WindowScheme windowScheme(choice);
    m_window = new QTRV(PortCatalogue{});
    windowScheme.settle();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    QTRY_COMPARE(shownBy(*m_window), scheme);
    QCOMPARE(windowScheme.shown(), scheme);
    // The desktop turning the other way moves only the window that follows it.
    const quint32 other = portal == 1 ? 2 : 1;
    QVERIFY(m_portal.announce(other));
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
    QVERIFY(m_portal.setPresent(true));
    WindowScheme windowScheme(ThemeChoice::System);
    m_window = new QTRV(PortCatalogue{});
    windowScheme.settle();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    QTRY_COMPARE(shownBy(*m_window), schemes.first());
    for (qsizetype i = 1; i < values.size(); ++i) {
        QVERIFY(m_portal.announce(values.at(i)));
        QTRY_COMPARE(shownBy(*m_window), schemes.at(i));
        // Every control of the window shows the palette, not only the window itself.
        QCOMPARE(shownBy(*m_window->bOpen), schemes.at(i));
        QCOMPARE(shownBy(*m_window->tStatus), schemes.at(i));
    }
}

void TestWindowScheme::takesOnlyTheColourScheme_data() {
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("taken");
    QTest::newRow("color-scheme 1") << QStringLiteral("org.freedesktop.appearance")
                                    << QStringLiteral("color-scheme") << QVariant(1u) << true;
    QTest::newRow("accent colour")
        << QStringLiteral("org.freedesktop.appearance") << "accent-color" << QVariant(1u) << false;
    QTest::newRow("another group")
        << "org.gnome.desktop.interface" << QStringLiteral("color-scheme") << QVariant(1u) << false;
    QTest::newRow("not a number") << QStringLiteral("org.freedesktop.appearance")
                                  << QStringLiteral("color-scheme") << QVariant("dark") << false;
}

void TestWindowScheme::takesOnlyTheColourScheme() {
    QFETCH(QString, group);
    QFETCH(QString, key);
    QFETCH(QVariant, value);
    QFETCH(bool, taken);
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
