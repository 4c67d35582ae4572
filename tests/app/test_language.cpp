// The language qtrv speaks: the catalogue taken from --lang or from the user's languages in the
// environment (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), each case in a process of its own as a user
// starts the program; and what qtrv says of a language it has no catalogue for.
#include "language.h"
#include "program_run.h"

#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

class TestLanguage : public QObject {
    Q_OBJECT
  private slots:
    void catalogueTaken_data();
    void catalogueTaken();
    void languageWithoutCatalogue_data();
    void languageWithoutCatalogue();
    void qtsOwnWordsFollow();
};

namespace {

// Runs `program` with only the language variables of `environment` set among the four, and no
// display.
ProgramRun run(const QString& program, const QStringList& arguments,
               const QStringList& environment) {
    return RunProgram(program, arguments,
                      {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG", "DISPLAY", "WAYLAND_DISPLAY"},
                      environment);
}

const QString kProbe = QStringLiteral(LANGUAGE_PROBE_PATH);
const QString kQtrv = QStringLiteral(QTRV_PATH);

} // namespace

void TestLanguage::catalogueTaken_data() {
    QTest::addColumn<QString>("chosen"); // --lang's value; empty: not given
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QString>("used"); // "en": no catalogue
    QTest::addColumn<bool>("found");   // the language asked for has a catalogue (or is English)

    const QStringList none;
    // From the environment.
    QTest::newRow("LANG de_DE.UTF-8") << "" << QStringList{"LANG=de_DE.UTF-8"} << "de" << true;
    QTest::newRow("LANG pt_BR") << "" << QStringList{"LANG=pt_BR"} << "pt_BR" << true;
    QTest::newRow("LANG pt_BR.UTF-8") << "" << QStringList{"LANG=pt_BR.UTF-8"} << "pt_BR" << true;
    QTest::newRow("LANG pt_PT: only Brazil's") << "" << QStringList{"LANG=pt_PT"} << "en" << true;
    QTest::newRow("LANG zh_CN.UTF-8") << "" << QStringList{"LANG=zh_CN.UTF-8"} << "zh_CN" << true;
    QTest::newRow("LANG C") << "" << QStringList{"LANG=C"} << "en" << true;
    QTest::newRow("nothing set") << "" << none << "en" << true;
    QTest::newRow("LANG en_US.UTF-8") << "" << QStringList{"LANG=en_US.UTF-8"} << "en" << true;
    QTest::newRow("LANGUAGE en_GB:de: English first")
        << "" << QStringList{"LANG=de_DE.UTF-8", "LANGUAGE=en_GB:de"} << "en" << true;
    QTest::newRow("LANGUAGE fr:de")
        << "" << QStringList{"LANG=de_DE.UTF-8", "LANGUAGE=fr:de"} << "fr" << true;
    QTest::newRow("LANGUAGE without a catalogue, then one")
        << "" << QStringList{"LANG=de_DE.UTF-8", "LANGUAGE=nl:it"} << "it" << true;
    // A script's LC_ALL=C reads the texts as written, whatever the desktop's LANGUAGE says.
    QTest::newRow("LC_ALL C over LANGUAGE")
        << "" << QStringList{"LANG=de_DE.UTF-8", "LANGUAGE=fr:de", "LC_ALL=C"} << "en" << true;
    QTest::newRow("LANG C.UTF-8 over LANGUAGE")
        << "" << QStringList{"LANG=C.UTF-8", "LANGUAGE=fr"} << "en" << true;
    QTest::newRow("LANGUAGE alone") << "" << QStringList{"LANGUAGE=fr"} << "en" << true;
    QTest::newRow("LC_ALL before LANG")
        << "" << QStringList{"LANG=de_DE.UTF-8", "LC_ALL=es_ES.UTF-8"} << "es" << true;
    QTest::newRow("LC_MESSAGES before LANG")
        << "" << QStringList{"LANG=de_DE.UTF-8", "LC_MESSAGES=ru_RU.UTF-8"} << "ru" << true;
    QTest::newRow("LC_ALL before LC_MESSAGES")
        << "" << QStringList{"LC_MESSAGES=ru_RU.UTF-8", "LC_ALL=pl_PL.UTF-8"} << "pl" << true;
    // From --lang, which the environment does not change.
    QTest::newRow("--lang de") << "de" << QStringList{"LANG=fr_FR.UTF-8"} << "de" << true;
    QTest::newRow("--lang de_DE.UTF-8") << "de_DE.UTF-8" << none << "de" << true;
    QTest::newRow("--lang pt_BR") << "pt_BR" << none << "pt_BR" << true;
    QTest::newRow("--lang pt-BR") << "pt-BR" << none << "pt_BR" << true;
    QTest::newRow("--lang zh_cn") << "zh_cn" << none << "zh_CN" << true;
    QTest::newRow("--lang pt_PT") << "pt_PT" << QStringList{"LANG=pt_BR"} << "en" << false;
    QTest::newRow("--lang xx") << "xx" << QStringList{"LANG=de_DE.UTF-8"} << "en" << false;
    QTest::newRow("--lang C") << "C" << QStringList{"LANG=de_DE.UTF-8"} << "en" << true;
    QTest::newRow("--lang en") << "en" << QStringList{"LANG=de_DE.UTF-8"} << "en" << true;
    QTest::newRow("--lang en_GB") << "en_GB" << QStringList{"LANG=de_DE.UTF-8"} << "en" << true;
}

void TestLanguage::catalogueTaken() {
    QFETCH(QString, chosen);
    QFETCH(QStringList, environment);
    QFETCH(QString, used);
    QFETCH(bool, found);

    const ProgramRun result =
        run(kProbe, chosen.isEmpty() ? QStringList() : QStringList{chosen}, environment);
    QCOMPARE(result.status, 0);
    QCOMPARE(result.err, QString());
    QCOMPARE(result.out,
             used + (found ? QStringLiteral(" found\n") : QStringLiteral(" missing\n")));
}

void TestLanguage::languageWithoutCatalogue_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("err");   // standard error's first line, or all of it when empty
    QTest::addColumn<QString>("usage"); // how the help begins

    const QString notice = QStringLiteral("qtrv: no translation for xx; English is used.");
    const QString english = QStringLiteral("Usage: qtrv [options]\nQTRV Tuning Utility: read,");
    QTest::newRow("help") << QStringList{"--lang", "xx", "--help"} << 0 << notice << english;
    QTest::newRow("help, --lang=") << QStringList{"--lang=xx", "--help"} << 0 << notice << english;
    QTest::newRow("a mistake") << QStringList{"--lang", "xx", "--bogus"} << 2 << notice << english;
    QTest::newRow("a language with one")
        << QStringList{"--lang", "de", "--help"} << 0 << "" << QStringLiteral("Aufruf: qtrv");
    QTest::newRow("English") << QStringList{"--lang", "en", "--help"} << 0 << "" << english;
}

// Said once, in one line, before the rest; English is used, as the help shows.
void TestLanguage::languageWithoutCatalogue() {
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, err);
    QFETCH(QString, usage);

    const ProgramRun result = run(kQtrv, arguments, {QStringLiteral("LANG=C")});
    QCOMPARE(result.status, status);
    if (err.isEmpty()) {
        QCOMPARE(result.err, QString());
    } else {
        QVERIFY2(result.err.startsWith(err + QLatin1Char('\n')), qPrintable(result.err));
        QCOMPARE(result.err.count(err), 1);
    }
    // The help in the language used: English when none was found for xx.
    QVERIFY2(status == 0 ? result.out.startsWith(usage) : result.err.contains(usage),
             qPrintable(result.out + result.err));
}

// Qt's own words (the file dialogs' and the standard buttons') take the same language, where the
// system keeps Qt's catalogues, and are let go with ours. Their catalogue is read when the first
// of them is asked for, not with ours: the writing's direction, which Qt asks as a catalogue is
// installed, is ours to say.
void TestLanguage::qtsOwnWordsFollow() {
    if (!QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                           QStringLiteral("/qtbase_de.qm"))) {
        QSKIP("Qt's own catalogues are not installed (qt6-translations-l10n)");
    }
    const auto qtsCatalogueRead = [] {
        QFile maps(QStringLiteral("/proc/self/maps"));
        return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/qtbase_de.qm");
    };
    QCOMPARE(language::Use(QStringLiteral("de")), QStringLiteral("de"));
    QCOMPARE(QCoreApplication::translate("QGuiApplication", "QT_LAYOUT_DIRECTION"),
             QStringLiteral("LTR"));
    QVERIFY(!qtsCatalogueRead());
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
    QVERIFY(qtsCatalogueRead());
    QCOMPARE(language::Use(QStringLiteral("en")), QStringLiteral("en"));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
}

// A Gui application, as the window's: it asks the catalogues for the writing's direction as each
// is installed.
QTEST_MAIN(TestLanguage)
#include "test_language.moc"
