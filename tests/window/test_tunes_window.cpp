// Settings files from the window: the context menu's actions, loading a tune into the boxes
// and switches, refusing a bad file, and writing the boxes to a file, on the real widgets.
#include "settings_file.h"
#include "window_driver.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <sys/stat.h>

Q_DECLARE_METATYPE(TuningParameters)

namespace {

// What the typical report leaves in the boxes and on the switch buttons.
const QStringList kReportedBoxes{"100", "095", "120", "100", "010", "050"};

} // namespace

class TestTunesWindow : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void cleanup();
    void actionsSitOnTheContextMenuAndFollowDefault();
    void loads_data();
    void loads();
    void badFileChangesNothing_data();
    void badFileChangesNothing();
    void savesTheBoxesAsSaveReadsThem();
    void refusesABoxThatIsNotANumber();
    void aLoadedTuneIsUnsentUntilSaved();

  private:
    QStringList boxTexts() const;
    QString writeFile(const QString& name, const QByteArray& contents);
    QTemporaryDir m_dir;
    std::unique_ptr<WindowDriver> d;
    QTRV* w = nullptr;
};

void TestTunesWindow::init() {
    QVERIFY(m_dir.isValid());
    d = std::make_unique<WindowDriver>();
    w = &d->window();
}

void TestTunesWindow::cleanup() {
    d.reset();
}

QStringList TestTunesWindow::boxTexts() const {
    return {w->tAccel->text(), w->tDecel->text(), w->tTurn->text(),
            w->tMax->text(),   w->tMin->text(),   w->tLFB->text()};
}

QString TestTunesWindow::writeFile(const QString& name, const QByteArray& contents) {
    QFile file(m_dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size()) {
        return {};
    }
    return file.fileName();
}

void TestTunesWindow::actionsSitOnTheContextMenuAndFollowDefault() {
    QCOMPARE(w->contextMenuPolicy(), Qt::ActionsContextMenu);
    QVERIFY(w->actions().contains(w->aLoadSettings));
    QVERIFY(w->actions().contains(w->aSaveSettings));
    QCOMPARE(w->aLoadSettings->text(), QString("Load settings file..."));
    QCOMPARE(w->aSaveSettings->text(), QString("Save settings to file..."));
    QCOMPARE(w->aLoadSettings->shortcut(), QKeySequence("Ctrl+O"));
    QCOMPARE(w->aSaveSettings->shortcut(), QKeySequence("Ctrl+Shift+S"));
    QVERIFY(w->aLoadSettings->isShortcutVisibleInContextMenu());

    // A right click on the background shows both, with their shortcuts, before the history's
    // items.
    QStringList shown;
    QTimer::singleShot(0, this, [&shown] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            for (const QAction* action : menu->actions()) {
                shown << action->text() + " " + action->shortcut().toString();
            }
            menu->close();
        }
    });
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, QPoint(3, 3),
                                 w->mapToGlobal(QPoint(3, 3)));
    QApplication::sendEvent(w, &rightClick);
    QCOMPARE(shown,
             (QStringList{"Load settings file... Ctrl+O", "Save settings to file... Ctrl+Shift+S",
                          "Tune history... Ctrl+H", "Undo last save ", "Read back after Save "}));

    auto follow = [&] {
        return w->aLoadSettings->isEnabled() == w->bDef->isEnabled() &&
               w->aSaveSettings->isEnabled() == w->bDef->isEnabled();
    };
    QVERIFY(!w->bDef->isEnabled());
    QVERIFY(follow());
    QVERIFY(d->connectWithReport(WindowDriver::typicalReport()));
    QVERIFY(w->bDef->isEnabled());
    QVERIFY(follow());
    d->click(w->bOpen); // Disconnect
    QVERIFY(!w->bDef->isEnabled());
    QVERIFY(follow());
}

void TestTunesWindow::loads_data() {
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QString>("tps");
    QTest::addColumn<QString>("ebrake");
    QTest::addColumn<bool>("calibrate");
    QTest::addColumn<QByteArray>("sent"); // by Save afterwards
    QTest::newRow("all nine")
        << QByteArray(R"({"format": "qtrv-settings", "version": 1, "acceleration": 150,
            "deceleration": 90, "turning": 130, "max_output": 95, "min_output": 5,
            "lfb_threshold": 40, "tps_reverse": false, "ebrake_cut_off": true,
            "calibrate_g": false})")
        << QStringList{"150", "090", "130", "095", "005", "040"} << "TPS = Normal"
        << "Ebrake Cut = Off" << false
        << QByteArray("S,00150,00090,00130,00095,00005,00040,00000,00001,00000,\r");
    QTest::newRow("some keys: the rest stays")
        << QByteArray(R"({"turning": 77.5, "calibrate_g": true})")
        << QStringList{"100", "095", "078", "100", "010", "050"} << "TPS = Reverse"
        << "Ebrake Cut = On" << true
        << QByteArray("S,00100,00095,00078,00100,00010,00050,00001,00000,00001,\r");
}

// As Default does: boxes and switches filled, ", save required.", nothing sent until Save.
void TestTunesWindow::loads() {
    QFETCH(QByteArray, json);
    QFETCH(QStringList, boxes);
    QFETCH(QString, tps);
    QFETCH(QString, ebrake);
    QFETCH(bool, calibrate);
    QFETCH(QByteArray, sent);
    QVERIFY(d->connectWithReport(WindowDriver::typicalReport()));
    const QList<QLineEdit*> percentBoxes{w->tAccel, w->tDecel, w->tTurn, w->tMax, w->tMin, w->tLFB};
    QList<QLineEdit*> changed;
    for (QLineEdit* box : percentBoxes) {
        connect(box, &QLineEdit::textChanged, this, [&changed, box] { changed << box; });
    }

    QVERIFY(w->loadSettingsFile(writeFile("street.json", json)));
    QCOMPARE(w->tStatus->text(), QString("Settings loaded from street.json, save required."));
    QCOMPARE(boxTexts(), boxes);
    QCOMPARE(w->bTPS->text(), tps);
    QCOMPARE(w->bEbrk->text(), ebrake);
    QCOMPARE(w->parameters().CalibrateG, calibrate);
    QCOMPARE(w->bCalG->isEnabled(), !calibrate);
    for (int i = 0; i < boxes.size(); ++i) { // each box set from the file ran its reaction
        QCOMPARE(changed.contains(percentBoxes[i]), boxes[i] != kReportedBoxes[i]);
    }
    QCOMPARE(d->controller().read(0), QByteArray());
    QCOMPARE(d->save(), sent);
}

void TestTunesWindow::badFileChangesNothing_data() {
    QTest::addColumn<QByteArray>("json"); // empty: no file at all
    QTest::addColumn<QString>("status");
    QTest::newRow("no such file") << QByteArray()
                                  << "Settings not loaded from track.json: cannot be read";
    QTest::newRow("malformed") << QByteArray("{\"acceleration\": 150,\n\"turning\" 10}")
                               << "Settings not loaded from track.json: not valid JSON at line 2";
    QTest::newRow("typo after good keys")
        << QByteArray(R"({"acceleration": 150, "tps_reverse": false, "turnig": 10})")
        << "Settings not loaded from track.json: unknown key \"turnig\".";
    QTest::newRow("out of range")
        << QByteArray(R"({"acceleration": 150, "max_output": 120})")
        << "Settings not loaded from track.json: \"max_output\" is 120, outside 0 to 100.";
    QTest::newRow("wrong type")
        << QByteArray(R"({"ebrake_cut_off": "on"})")
        << "Settings not loaded from track.json: \"ebrake_cut_off\" must be true or false.";
    QTest::newRow("a FIFO, which would never end")
        << QByteArray("<fifo>") << "cannot be read (not a regular file).";
    QTest::newRow("key given twice") << QByteArray(R"({"acceleration": 300, "acceleration": 15})")
                                     << "the key \"acceleration\" is given twice.";
    QTest::newRow("control characters in a key")
        << QByteArray(R"({"acc\u0000\tx": 1})") << "unknown key \"acc\\x00\\tx\".";
    QTest::newRow("a page pasted as a key")
        << "{\"" + QByteArray(300, 'x') + "\": 1}"
        << "unknown key \"" + QString(24, 'x') + QChar(0x2026) + "\".";
    QTest::newRow("too large") << QByteArray(tunes::kMaxFileSize, ' ') + "{}"
                               << "too large (over 64 KiB).";
}

void TestTunesWindow::badFileChangesNothing() {
    QFETCH(QByteArray, json);
    QFETCH(QString, status);
    QVERIFY(d->connectWithReport(WindowDriver::typicalReport()));
    const TuningParameters before = w->parameters();
    QString path = json.isEmpty() ? m_dir.filePath("track.json") : writeFile("track.json", json);
    if (json == "<fifo>") {
        path = m_dir.filePath("fifo.json");
        QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
    }
    QVERIFY(!w->loadSettingsFile(path));
    QFile::remove(m_dir.filePath("fifo.json"));
    QVERIFY2(w->tStatus->message().contains(status), qPrintable(w->tStatus->message()));
    // The refusal is shortened to fit, never cut by the status line's edge.
    QVERIFY2(w->tStatus->heightForWidth(w->tStatus->width()) <= w->tStatus->height(),
             qPrintable(w->tStatus->text()));
    QCOMPARE(boxTexts(), kReportedBoxes);
    QCOMPARE(w->bTPS->text(), QString("TPS = Reverse"));
    QCOMPARE(w->bEbrk->text(), QString("Ebrake Cut = On"));
    QCOMPARE(w->parameters(), before);
    QCOMPARE(d->controller().read(0), QByteArray());
}

// The same limits as Save, written back into the boxes; the file holds what Save would send.
void TestTunesWindow::savesTheBoxesAsSaveReadsThem() {
    QVERIFY(d->connectWithReport(WindowDriver::typicalReport()));
    d->type(w->tAccel, "250");
    d->type(w->tTurn, "12.5");
    d->type(w->tLFB, "-3");
    d->click(w->bEbrk);
    const QString path = m_dir.filePath("tune.json");
    QVERIFY(w->saveSettingsFile(path));
    QCOMPARE(w->tStatus->text(), QString("Settings written to tune.json."));
    QCOMPARE(boxTexts(), (QStringList{"200", "095", "12.5", "100", "010", "0"}));
    QCOMPARE(d->controller().read(0), QByteArray());

    const tunes::PatchResult read = tunes::ReadSettingsFile(path);
    QVERIFY2(read.patch.has_value(), qPrintable(read.error));
    QVERIFY(read.patch->given.all());
    QCOMPARE(read.patch->values, (TuningParameters{200, 95, 13, 100, 10, 0, true, true, false}));

    // And back: Default, then the file restores the tune.
    d->click(w->bDef);
    QVERIFY(w->loadSettingsFile(path));
    QCOMPARE(boxTexts(), (QStringList{"200", "095", "013", "100", "010", "000"}));
    QCOMPARE(w->bTPS->text(), QString("TPS = Reverse"));
    QCOMPARE(w->bEbrk->text(), QString("Ebrake Cut = Off"));
}

void TestTunesWindow::refusesABoxThatIsNotANumber() {
    QVERIFY(d->connectWithReport(WindowDriver::typicalReport()));
    const QString path = writeFile("tune.json", "kept");
    d->type(w->tAccel, "300");
    d->type(w->tMax, "fast");
    QVERIFY(!w->saveSettingsFile(path));
    QCOMPARE(w->tStatus->text(), QString("Settings not written: Max Output % is not a number."));
    QCOMPARE(w->tAccel->text(), QString("200")); // as Save: boxes before it keep their limit
    QVERIFY(w->tMax->hasFocus());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("kept"));

    // A folder that is not there: the status line says so, nothing else happens.
    d->type(w->tMax, "90");
    QVERIFY(!w->saveSettingsFile(m_dir.filePath("none/tune.json")));
    QVERIFY2(w->tStatus->text().startsWith("Settings not written to tune.json: "),
             qPrintable(w->tStatus->text()));
    QCOMPARE(d->controller().read(0), QByteArray());
}

// A tune loaded from a file is not on the controller yet: what it changed is marked, and
// Disconnect asks before it would be dropped; Discard leaves without sending.
void TestTunesWindow::aLoadedTuneIsUnsentUntilSaved() {
    QVERIFY(d->connectWithReport(WindowDriver::typicalReport()));
    QVERIFY(w->loadSettingsFile(writeFile("track.json", R"({"acceleration": 150})")));
    QVERIFY(w->tAccel->font().italic());
    QVERIFY(!w->tDecel->font().italic());
    QString question;
    QString listed;
    QTimer::singleShot(0, this, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            question = box->text();
            listed = box->informativeText();
            QTest::mouseClick(box->button(QMessageBox::Discard), Qt::LeftButton);
        }
    });
    d->click(w->bOpen);
    QCOMPARE(question, QString("Save the changed settings to QTRV before disconnecting?"));
    QVERIFY2(listed.contains("Acceleration %") && listed.contains("150"), qPrintable(listed));
    QCOMPARE(w->tStatus->text(), QString("Disconnected."));
    QCOMPARE(d->controller().read(0), QByteArray()); // nothing was sent
}

QTEST_MAIN(TestTunesWindow)
#include "test_tunes_window.moc"
