// The window's words go through the catalogue in use: under a stand-in catalogue that puts each
// text it is asked for in brackets, the window's own controls, menu items, shortcuts,
// screen-reader names, dialogs and status messages show the brackets around whole sentences,
// their places filled inside.
#include "history_dialog.h"
#include "indicator_shape.h"
#include "language.h"
#include "say.h"
#include "window_driver.h"

#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <functional>

// Every slot runs under the bracketing catalogue installed once in initTestCase, against a fresh
// window built in init after it, so any text the window fetches at construction shows the
// brackets.
class TestWindowWords : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void init();
    void cleanup();
    void controlsSayTheCatalogue_data();
    void controlsSayTheCatalogue();
    void messagesSayTheCatalogue_data();
    void messagesSayTheCatalogue();
    void historyDialogSaysTheCatalogue();

  private:
    // Owns the window under test; w points into it until cleanup resets this.
    std::unique_ptr<WindowDriver> d;
    QTRV* w = nullptr;
};

namespace {

// Every text in brackets: "Connect" becomes "[Connect]", "Support: %1" "[Support: %1]".
class Brackets : public QTranslator {
  public:
    using QTranslator::QTranslator;
    // Ignores context, disambiguation and count and wraps only the source, so the brackets show
    // exactly which strings went through the catalogue and where a sentence's places were filled
    // in afterwards.
    QString translate(const char*, const char* source, const char*, int) const override {
        return QLatin1Char('[') + QString::fromUtf8(source) + QLatin1Char(']');
    }
    // Reports itself not empty, since it has no loaded catalogue yet answers every text.
    bool isEmpty() const override { return false; }
};

QString accessibleName(QWidget* widget) {
    // Reads the name given to screen readers, which is what the indicator exposes in place of a
    // visible caption.
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
}

} // namespace

void TestWindowWords::initTestCase() {
    // Parented to the test object, so it is deleted with it; installed once for every row of every
    // slot.
    QCoreApplication::installTranslator(new Brackets(this));
    // Called after the translator is installed and before init builds any window.
    language::SayThroughQt();
}

void TestWindowWords::init() {
    d = std::make_unique<WindowDriver>();
    w = &d->window();
    QVERIFY(QTest::qWaitForWindowExposed(w));
}

void TestWindowWords::cleanup() {
    d.reset();
}

void TestWindowWords::controlsSayTheCatalogue_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("shown");

    QTest::newRow("title") << "tTitle"
                           << "[Tuning Utility V2.0]";
    QTest::newRow("port caption") << "tCPort"
                                  << "[Com Port]";
    QTest::newRow("Connect") << "bOpen"
                             << "[Connect]";
    QTest::newRow("Calibrate") << "bCalG"
                               << "[Calibrate G-Sensor]";
    QTest::newRow("Default") << "bDef"
                             << "[Default]";
    QTest::newRow("Save") << "bSave"
                          << "[Save]";
    QTest::newRow("Exit") << "bExit"
                          << "[Exit]";
    QTest::newRow("support, its address a place") << "Label1"
                                                  << "[Support: help@qtrv.example]";
    // Three separate lookups: the sentence and each word put into it are bracketed on their own,
    // the words placed inside the bracketed sentence.
    QTest::newRow("indicator, state a place") << "Shape1 name"
                                              << "[[Link state]: [disconnected]]";
    QTest::newRow("status line's description") << "tStatus description"
                                               << "[Status]";
    QTest::newRow("menu: load") << "aLoadSettings"
                                << "[Load settings file...]";
    QTest::newRow("menu: save") << "aSaveSettings"
                                << "[Save settings to file...]";
    QTest::newRow("menu: history") << "aHistory"
                                   << "[Tune history...]";
    QTest::newRow("menu: undo") << "aUndoSave"
                                << "[Undo last save]";
    QTest::newRow("menu: read back") << "aReadBack"
                                     << "[Read back after Save]";
    // The native text of a key sequence looks up each modifier name and the + separator through
    // the catalogue, but not the key letter.
    QTest::newRow("menu: shortcut's keys") << "aSaveSettings shortcut"
                                           << "[Ctrl][+][Shift][+]S";
    QTest::newRow("port box's tooltip, no device") << "pCPort tooltip 7"
                                                   << "[No serial device has this number.]";
    QTest::newRow("port box's tooltip, not a port")
        << "pCPort tooltip COMX"
        << "[Type a port number, COMn or a device path.]";
}

void TestWindowWords::controlsSayTheCatalogue() {
    QFETCH(QString, control);
    QFETCH(QString, shown);

    // Each row names a getter; the lambdas capture by reference and read w only when called, so
    // they see the window built for that row.
    const QHash<QString, std::function<QString()>> texts{
        {"tTitle", [&] { return w->tTitle->text(); }},
        {"tCPort", [&] { return w->tCPort->text(); }},
        {"bOpen", [&] { return w->bOpen->text(); }},
        {"bCalG", [&] { return w->bCalG->text(); }},
        {"bDef", [&] { return w->bDef->text(); }},
        {"bSave", [&] { return w->bSave->text(); }},
        {"bExit", [&] { return w->bExit->text(); }},
        {"Label1", [&] { return w->Label1->text(); }},
        {"Shape1 name", [&] { return accessibleName(w->Shape1); }},
        {"tStatus description", [&] { return w->tStatus->accessibleDescription(); }},
        {"aLoadSettings", [&] { return w->aLoadSettings->text(); }},
        {"aSaveSettings", [&] { return w->aSaveSettings->text(); }},
        {"aHistory", [&] { return w->aHistory->text(); }},
        {"aUndoSave", [&] { return w->aUndoSave->text(); }},
        {"aReadBack", [&] { return w->aReadBack->text(); }},
        {"aSaveSettings shortcut",
         [&] { return w->aSaveSettings->shortcut().toString(QKeySequence::NativeText); }},
        {"pCPort tooltip 7",
         [&] {
             // The tooltip follows the typed text, so it is set first: here a number with no
             // serial device behind it, below a text that is no port name.
             w->pCPort->setEditText("7");
             return w->pCPort->toolTip();
         }},
        {"pCPort tooltip COMX",
         [&] {
             w->pCPort->setEditText("COMX");
             return w->pCPort->toolTip();
         }},
    };
    // A row without a getter fails here rather than calling an empty std::function, which would
    // throw.
    QVERIFY(texts.contains(control));
    QCOMPARE(texts.value(control)(), shown);
}

void TestWindowWords::messagesSayTheCatalogue_data() {
    QTest::addColumn<QString>("doing");
    // The whole message, or its start and end around a reason from below the window ("...").
    QTest::addColumn<QString>("said");

    QTest::newRow("report") << "connect"
                            << "[Parmeters Received from Controller.]";
    QTest::newRow("box edited") << "edit"
                                << "[Accel Changed, save required.]";
    QTest::newRow("switch flipped") << "TPS"
                                    << "[TPS Changed, save required.]";
    QTest::newRow("calibration asked") << "calibrate"
                                       << "[G-Sensor changed, save required.]";
    QTest::newRow("default") << "default"
                             << "[Default loaded, save required.]";
    QTest::newRow("disconnected") << "disconnect"
                                  << "[Disconnected.]";
    QTest::newRow("no port, its name a place") << "open missing"
                                               << "[Cannot open port /nonexistent/ttyUSB9: ....]";
    QTest::newRow("file loaded, its name a place")
        << "load file"
        << "[Settings loaded from tune.json, save required.]";
    QTest::newRow("file refused, name and reason places")
        << "load bad file"
        << "[Settings not loaded from bad.json: ....]";
}

void TestWindowWords::messagesSayTheCatalogue() {
    QFETCH(QString, doing);
    QFETCH(QString, said);
    // Each row gets its own folder, removed when the row ends.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());

    if (doing == "open missing") {
        // A path that does not exist makes Connect put the open error, with its reason, in the
        // status line.
        w->pCPort->setEditText("/nonexistent/ttyUSB9");
        d->click(w->bOpen);
    } else if (doing.startsWith("load")) {
        const QString name = doing == "load file" ? "tune.json" : "bad.json";
        QFile file(folder.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // tune.json holds a key the loader is expected to accept, so loading returns true;
        // bad.json holds only a key it is expected to refuse, so loading returns false.
        file.write(doing == "load file" ? R"({"acceleration": 120})" : R"({"turnig": 1})");
        file.close();
        QCOMPARE(w->loadSettingsFile(file.fileName()), doing == "load file");
    } else {
        // The remaining rows act on a connected window, and each action replaces the report
        // message.
        QVERIFY(d->connectWithReport(WindowDriver::typicalReport()));
        if (doing == "edit") {
            d->type(w->tAccel, "120");
        } else if (doing == "TPS") {
            d->click(w->bTPS);
        } else if (doing == "calibrate") {
            d->click(w->bCalG);
        } else if (doing == "default") {
            d->click(w->bDef);
        } else if (doing == "disconnect") {
            d->click(w->bOpen);
            QCOMPARE(w->bOpen->text(), QString("[Connect]"));
        } else {
            // Any unlisted action fails here instead of passing with the report message unchecked.
            QCOMPARE(doing, QString("connect"));
            QCOMPARE(w->bOpen->text(), QString("[Disconnect]"));
        }
    }
    // The full message is compared, as the displayed text can differ from it.
    const QString message = w->tStatus->message();
    // For "[Cannot open port /nonexistent/ttyUSB9: ....]" the first "..." starts at the first of
    // the four dots, so the message must begin with everything before it, end with ".]", and be
    // longer than those two together, leaving at least one character of reason between them.
    const qsizetype reason = said.indexOf("...");
    if (reason < 0) {
        QCOMPARE(message, said);
    } else {
        QVERIFY2(message.startsWith(said.left(reason)) && message.endsWith(said.mid(reason + 3)) &&
                     message.size() > said.size() - 3,
                 qPrintable(message));
    }
}

void TestWindowWords::historyDialogSaysTheCatalogue() {
    // The 3 passed here is the count the skipped-lines note reports.
    HistoryDialog dialog({}, 3, QString(), [](const TuningParameters&) { return QString(); });
    QCOMPARE(dialog.windowTitle(), QString("[Tune history]"));
    QCOMPARE(dialog.loadButton()->text(), QString("[&Load into window]"));
    QCOMPARE(dialog.allDevices()->text(), QString("[Show &all devices]"));
    // The dialog's first label is taken to be the note about skipped lines.
    const auto* note = dialog.findChild<QLabel*>();
    QVERIFY(note);
    // The count fills %n inside the sentence the catalogue gave.
    QCOMPARE(note->text(), QString("[3 damaged or foreign line(s) in the history were skipped.]"));
    const auto* buttons = dialog.findChild<QDialogButtonBox*>();
    QVERIFY(buttons);
    // Even the button box's standard Close caption goes through the installed catalogue.
    QCOMPARE(buttons->button(QDialogButtonBox::Close)->text(), QString("[Close]"));
}

QTEST_MAIN(TestWindowWords)
#include "test_window_words.moc"
