// Which colour scheme the window takes: from --theme's words, from what the settings portal,
// GNOME, KDE and Windows say, and the user's choice against the desktop's.
#include "colour_scheme.h"

#include <QTest>

Q_DECLARE_METATYPE(ColourScheme)
Q_DECLARE_METATYPE(ThemeChoice)

using Answer = std::optional<ColourScheme>;
Q_DECLARE_METATYPE(Answer)

class TestColourScheme : public QObject {
    Q_OBJECT
  private slots:
    void themeOption_data();
    void themeOption();
    void portal_data();
    void portal();
    void gnome_data();
    void gnome();
    void kdeGlobals_data();
    void kdeGlobals();
    void windowsAppMode_data();
    void windowsAppMode();
    void choiceAgainstDesktop_data();
    void choiceAgainstDesktop();
};

namespace {

const Answer kDark = ColourScheme::Dark;
const Answer kLight = ColourScheme::Light;
const Answer kNone = std::nullopt;

} // namespace

void TestColourScheme::themeOption_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<ThemeChoice>("choice");
    QTest::newRow("system") << "system" << true << ThemeChoice::System;
    QTest::newRow("light") << "light" << true << ThemeChoice::Light;
    QTest::newRow("dark") << "dark" << true << ThemeChoice::Dark;
    QTest::newRow("capitals") << "Dark" << false << ThemeChoice::System;
    QTest::newRow("space after") << "dark " << false << ThemeChoice::System;
    QTest::newRow("empty") << "" << false << ThemeChoice::System;
    QTest::newRow("another word") << "blue" << false << ThemeChoice::System;
}

void TestColourScheme::themeOption() {
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(ThemeChoice, choice);
    const auto read = ThemeChoiceFromText(text);
    QCOMPARE(read.has_value(), valid);
    if (valid) {
        QCOMPARE(*read, choice);
    }
}

void TestColourScheme::portal_data() {
    QTest::addColumn<quint32>("value");
    QTest::addColumn<ColourScheme>("scheme");
    QTest::newRow("0 no preference") << 0u << ColourScheme::Light;
    QTest::newRow("1 prefers dark") << 1u << ColourScheme::Dark;
    QTest::newRow("2 prefers light") << 2u << ColourScheme::Light;
    QTest::newRow("3 unknown") << 3u << ColourScheme::Light;
}

void TestColourScheme::portal() {
    QFETCH(quint32, value);
    QFETCH(ColourScheme, scheme);
    QCOMPARE(SchemeFromPortal(value), scheme);
}

void TestColourScheme::gnome_data() {
    QTest::addColumn<QString>("colorScheme");
    QTest::addColumn<QString>("gtkTheme");
    QTest::addColumn<Answer>("scheme");
    // As `gsettings get` prints them, line end included.
    QTest::newRow("prefer-dark") << "'prefer-dark'\n"
                                 << "'Adwaita'\n"
                                 << kDark;
    QTest::newRow("prefer-light over a dark theme") << "'prefer-light'\n"
                                                    << "'Adwaita-dark'\n"
                                                    << kLight;
    QTest::newRow("default, Adwaita") << "'default'\n"
                                      << "'Adwaita'\n"
                                      << kLight;
    QTest::newRow("default, Adwaita-dark") << "'default'\n"
                                           << "'Adwaita-dark'\n"
                                           << kDark;
    QTest::newRow("no color-scheme key, -dark theme") << ""
                                                      << "'Yaru-dark'\n"
                                                      << kDark;
    QTest::newRow("theme -Dark in capitals") << ""
                                             << "'Arc-Dark'\n"
                                             << kDark;
    QTest::newRow("dark inside a name is not the ending") << ""
                                                          << "'Darkish-blue'\n"
                                                          << kLight;
    QTest::newRow("no color-scheme key, light theme") << ""
                                                      << "'Yaru'\n"
                                                      << kLight;
    QTest::newRow("neither read") << ""
                                  << "" << kNone;
}

void TestColourScheme::gnome() {
    QFETCH(QString, colorScheme);
    QFETCH(QString, gtkTheme);
    QFETCH(Answer, scheme);
    QCOMPARE(SchemeFromGnome(colorScheme, gtkTheme), scheme);
}

void TestColourScheme::kdeGlobals_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<Answer>("scheme");
    QTest::newRow("Breeze Dark") << "[General]\nColorScheme=BreezeDark\n" << kDark;
    QTest::newRow("Breeze") << "[General]\nColorScheme=BreezeClassic\n" << kLight;
    QTest::newRow("dark window background, name says nothing")
        << "[Colors:Window]\nBackgroundNormal=49,54,59\n\n[General]\nColorScheme=Mine\n"
        << kDark;
    QTest::newRow("light window background") << "[Colors:Window]\nBackgroundNormal=239,240,241\n"
                                             << kLight;
    QTest::newRow("background of another group is not the window's")
        << "[Colors:View]\nBackgroundNormal=20,20,20\n"
        << kNone;
    QTest::newRow("ColorScheme of another group is not the scheme")
        << "[KDE]\nColorScheme=BreezeDark\n"
        << kNone;
    QTest::newRow("spaces around the key and value")
        << "[Colors:Window]\n BackgroundNormal = 35, 38, 41 \n"
        << kDark;
    QTest::newRow("unreadable background, named light")
        << "[General]\nColorScheme=Oxygen\n[Colors:Window]\nBackgroundNormal=pink\n"
        << kLight;
    QTest::newRow("background beyond 255") << "[Colors:Window]\nBackgroundNormal=300,0,0\n"
                                           << kNone;
    QTest::newRow("Windows line ends") << "[General]\r\nColorScheme=BreezeDark\r\n" << kDark;
    QTest::newRow("empty file") << "" << kNone;
}

void TestColourScheme::kdeGlobals() {
    QFETCH(QString, text);
    QFETCH(Answer, scheme);
    QCOMPARE(SchemeFromKdeGlobals(text), scheme);
}

void TestColourScheme::windowsAppMode_data() {
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<Answer>("scheme");
    // QSettings hands a DWORD over as a number.
    QTest::newRow("0 dark") << QVariant(0) << kDark;
    QTest::newRow("1 light") << QVariant(1) << kLight;
    QTest::newRow("absent") << QVariant() << kNone;
    QTest::newRow("not a number") << QVariant(QStringLiteral("yes")) << kNone;
}

void TestColourScheme::windowsAppMode() {
    QFETCH(QVariant, value);
    QFETCH(Answer, scheme);
    QCOMPARE(SchemeFromAppsUseLightTheme(value), scheme);
}

void TestColourScheme::choiceAgainstDesktop_data() {
    QTest::addColumn<ThemeChoice>("choice");
    QTest::addColumn<Answer>("desktop");
    QTest::addColumn<ColourScheme>("scheme");
    QTest::newRow("system, desktop dark") << ThemeChoice::System << kDark << ColourScheme::Dark;
    QTest::newRow("system, desktop light") << ThemeChoice::System << kLight << ColourScheme::Light;
    QTest::newRow("system, desktop silent") << ThemeChoice::System << kNone << ColourScheme::Light;
    QTest::newRow("light over dark desktop") << ThemeChoice::Light << kDark << ColourScheme::Light;
    QTest::newRow("dark over light desktop") << ThemeChoice::Dark << kLight << ColourScheme::Dark;
    QTest::newRow("dark, desktop silent") << ThemeChoice::Dark << kNone << ColourScheme::Dark;
}

void TestColourScheme::choiceAgainstDesktop() {
    QFETCH(ThemeChoice, choice);
    QFETCH(Answer, desktop);
    QFETCH(ColourScheme, scheme);
    QCOMPARE(ChosenScheme(choice, desktop), scheme);
}

QTEST_GUILESS_MAIN(TestColourScheme)
#include "test_colour_scheme.moc"
