// The tune history in the window, on the real widgets: what is recorded, undo of a save, the
// read-back after Save (against the simulator and a controller played on a pseudo-terminal),
// the history dialog by keyboard, and a history that cannot be written.
#include "history_dialog.h"
#include "history_file.h"
#include "indicator_shape.h"
#include "window_driver.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

namespace {

const QByteArray kReport = "P,00100,00095,00120,00100,00010,00050,00001,00000,00000,\r";
const TuningParameters kReported{100, 95, 120, 100, 10, 50, true, false, false};

} // namespace

class TestHistoryWindow : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void init();
    void cleanup();
    void recordsReportsAndSaves();
    void aSaveJustBeforeTheEndIsKept();
    void undoLoadsExactlyThePreSaveSettings();
    void readBack_data();
    void readBack();
    void readBackIsRememberedAndOffByDefault();
    void theDialogLoadsAnEntryByKeyboard();
    void anUnwritableHistoryIsSaidOnceAndTheLinkGoesOn();
    void theNoteFollowsTheWholeMessage();

  private:
    // A window on the controller of the driver, recording into this test's history.
    std::unique_ptr<WindowDriver> driver();
    QString historyPath() const { return m_data.filePath("qtrv/history.jsonl"); }

    QTemporaryDir m_data;
    QTemporaryDir m_runtime;
    QProcess m_sim;
};

void TestHistoryWindow::initTestCase() {
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_data.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_data.filePath("config")));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime.path()));
}

void TestHistoryWindow::init() {
    QFile::remove(historyPath());
    QSettings(QStringLiteral("qtrv"), QStringLiteral("qtrv")).clear();
}

void TestHistoryWindow::cleanup() {
    if (m_sim.state() != QProcess::NotRunning) {
        m_sim.terminate();
        m_sim.waitForFinished(3000);
    }
}

std::unique_ptr<WindowDriver> TestHistoryWindow::driver() {
    auto d = std::make_unique<WindowDriver>();
    return d;
}

void TestHistoryWindow::recordsReportsAndSaves() {
    auto d = driver();
    QTRV& w = d->window();
    QCOMPARE(w.tuneHistory().path(), historyPath()); // XDG_DATA_HOME/qtrv/history.jsonl
    QVERIFY(d->connectWithReport(kReport));
    d->type(w.tAccel, "150");
    d->click(w.bTPS);
    QVERIFY(!d->save().isEmpty());
    QTRY_COMPARE(history::Read(historyPath()).entries.size(), 2);
    // The save reversed TPS: its line says to check it before riding; the report's does not.
    QFile file(historyPath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    QVERIFY(!lines[0].contains("check_before_riding"));
    QVERIFY2(lines[1].contains(R"(,"check_before_riding":["tps_reverse"],)"), lines[1].constData());
    const history::Contents contents = history::Read(historyPath());
    QCOMPARE(contents.entries[0].kind, history::Kind::Read);
    QCOMPARE(contents.entries[0].program, QStringLiteral("qtrv"));
    QCOMPARE(contents.entries[0].device, d->controller().slavePath());
    QCOMPARE(contents.entries[0].port, 1);
    QCOMPARE(contents.entries[0].settings, kReported);
    QCOMPARE(contents.entries[1].kind, history::Kind::Saved);
    QCOMPARE(contents.entries[1].settings.Accel, 150.0f);
    QCOMPARE(contents.entries[1].before, std::optional(kReported));
}

void TestHistoryWindow::aSaveJustBeforeTheEndIsKept() {
    auto d = driver();
    QVERIFY(d->connectWithReport(kReport));
    d->type(d->window().tAccel, "150");
    QTest::mouseClick(d->window().bSave, Qt::LeftButton);
    d.reset(); // the window ends before its event loop runs again
    const history::Contents contents = history::Read(historyPath());
    QCOMPARE(contents.entries.size(), 2);
    QCOMPARE(contents.entries.last().kind, history::Kind::Saved);
    QCOMPARE(contents.entries.last().settings.Accel, 150.0f);
}

void TestHistoryWindow::undoLoadsExactlyThePreSaveSettings() {
    auto d = driver();
    QTRV& w = d->window();
    QVERIFY(d->connectWithReport(kReport));
    QVERIFY(!w.aUndoSave->isEnabled());
    d->type(w.tAccel, "150");
    d->type(w.tLFB, "20");
    d->click(w.bEbrk);
    const QByteArray saved = d->save();
    QCOMPARE(saved, QByteArray("S,00150,00095,00120,00100,00010,00020,00001,00001,00000,\r"));
    QVERIFY(w.aUndoSave->isEnabled());
    w.aUndoSave->trigger();
    QCOMPARE(w.tAccel->text(), QStringLiteral("100"));
    QCOMPARE(w.tLFB->text(), QStringLiteral("050")); // as the report put it there
    QCOMPARE(w.bEbrk->text(), QStringLiteral("Ebrake Cut = On"));
    QVERIFY(w.tAccel->font().italic()); // marked unsent
    QVERIFY(w.bEbrk->font().italic());
    QVERIFY(!w.tDecel->font().italic());
    QVERIFY(w.hasUnsentChanges());
    QVERIFY2(
        w.tStatus->text().startsWith("Undo: Save will send back Acceleration %: 150 \u2192 100"),
        qPrintable(w.tStatus->text()));
    // Nothing went out; Save sends exactly what the controller held before.
    QCOMPARE(d->controller().read(100), QByteArray());
    QCOMPARE(d->save(), QByteArray("S,00100,00095,00120,00100,00010,00050,00001,00000,00000,\r"));
    // A new link starts with nothing to undo.
    d->click(w.bOpen);
    QVERIFY(!w.aUndoSave->isEnabled());
}

void TestHistoryWindow::readBack_data() {
    QTest::addColumn<bool>("simulator");
    QTest::addColumn<QByteArray>("answer"); // the pseudo-terminal's answer to the read-back
    QTest::addColumn<QString>("status");
    QTest::newRow("simulator holds the save")
        << true << QByteArray() << "Saved and read back: QTRV holds the new settings.";
    QTest::newRow("controller holds something else")
        << false << QByteArray("P,00120,00095,00120,00100,00010,00050,00001,00000,00000,\r")
        << "Read back differs: Acceleration % is 120, not 150.";
    QTest::newRow("a switch differs")
        << false << QByteArray("P,00150,00095,00120,00100,00010,00050,00000,00000,00000,\r")
        << "Read back differs: TPS is Normal, not Reverse.";
    QTest::newRow("no answer") << false << QByteArray()
                               << "Saved, but QTRV did not answer the read-back.";
}

void TestHistoryWindow::readBack() {
    QFETCH(bool, simulator);
    QFETCH(QByteArray, answer);
    QFETCH(QString, status);
    std::unique_ptr<WindowDriver> d;
    std::unique_ptr<QTRV> simWindow;
    QTRV* w = nullptr;
    if (simulator) {
        m_sim.start(QStringLiteral(QTRV_SIM_PATH), {"--settings", "100,95,120,100,10,50,1,0,0"});
        const QString link = PortCatalogue::virtualPortFolder() + "/sim";
        QVERIFY(QTest::qWaitFor([&] { return QFile::exists(link); }, 5000));
        simWindow = std::make_unique<QTRV>(catalogueWith(1, {{1, link}}));
        w = simWindow.get();
        w->show();
        QTest::mouseClick(w->bOpen, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(w->Shape1->fillColor(), QTRV::kGreen, 5000);
    } else {
        d = driver();
        w = &d->window();
        QVERIFY(d->connectWithReport(kReport));
    }
    w->aReadBack->setChecked(true);
    w->tAccel->selectAll();
    QTest::keyClicks(w->tAccel, "150");
    QElapsedTimer sinceSave;
    sinceSave.start();
    QTest::mouseClick(w->bSave, Qt::LeftButton);
    QTRY_COMPARE(w->tStatus->text(), QStringLiteral("Save was successful!"));
    if (!simulator) {
        QCOMPARE(d->controller().read(2000, 57).size(), 57);
        // The read request follows after the pause, not before.
        QCOMPARE(d->controller().read(3000, 2), QByteArray("R\r"));
        QVERIFY(sinceSave.elapsed() >= QTRV::kReadBackPauseMs - 20);
        if (!answer.isEmpty()) {
            d->controller().write(answer);
        }
    }
    QTRY_COMPARE_WITH_TIMEOUT(w->tStatus->text(), status, QTRV::kReadBackAnswerMs + 3000);
    QTest::qWait(20); // the entry is written once the reaction is over
    // The report is taken in as any is: the boxes show what the controller holds.
    const history::Contents contents = history::Read(historyPath());
    const history::Entry& last = contents.entries.last();
    if (answer.isEmpty() && !simulator) {
        QCOMPARE(last.kind, history::Kind::Saved);
        QCOMPARE(w->tAccel->text(), QStringLiteral("150"));
    } else {
        QCOMPARE(last.kind, history::Kind::ReadBack);
        QCOMPARE(w->tAccel->text(), QString::number(last.settings.Accel));
        QCOMPARE(w->Shape1->fillColor(), QTRV::kGreen);
    }
}

void TestHistoryWindow::readBackIsRememberedAndOffByDefault() {
    {
        auto d = driver();
        QVERIFY(d->window().aReadBack->isCheckable());
        QVERIFY(!d->window().aReadBack->isChecked());
        QVERIFY(d->connectWithReport(kReport));
        d->type(d->window().tAccel, "150");
        QVERIFY(!d->save().isEmpty());
        // Off: nothing follows the save.
        QCOMPARE(d->controller().read(QTRV::kReadBackPauseMs + 300), QByteArray());
        d->window().aReadBack->setChecked(true);
    }
    auto d = driver();
    QVERIFY(d->window().aReadBack->isChecked());
}

void TestHistoryWindow::theDialogLoadsAnEntryByKeyboard() {
    auto d = driver();
    QTRV& w = d->window();
    const TuningParameters older{130, 95, 120, 100, 10, 50, false, false, false};
    QCOMPARE(history::Append(historyPath(),
                             {QDateTime::currentDateTimeUtc(), "test", d->controller().slavePath(),
                              1, history::Kind::Saved, older, kReported}),
             QString());
    QCOMPARE(history::Append(historyPath(), {QDateTime::currentDateTimeUtc(), "test", "other", 2,
                                             history::Kind::Read, kReported, std::nullopt}),
             QString());
    QVERIFY(d->connectWithReport(kReport)); // the newest entry of this device
    QTRY_COMPARE(history::Read(historyPath()).entries.size(), 3);
    QCOMPARE(w.aHistory->shortcut(), QKeySequence("Ctrl+H"));
    QStringList rows;
    int allRows = 0;
    bool readable = false;
    bool listHasFocus = false;
    QTimer::singleShot(0, this, [&] {
        auto* dialog = qobject_cast<HistoryDialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            return;
        }
        QTreeWidget* list = dialog->list();
        readable = !list->accessibleName().isEmpty() &&
                   !dialog->loadButton()->accessibleDescription().isEmpty();
        listHasFocus = dialog->focusWidget() == list;
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            rows << list->topLevelItem(i)->text(1) + " | " + list->topLevelItem(i)->text(3);
        }
        QTest::keyClick(dialog->allDevices(), Qt::Key_Space);
        allRows = list->topLevelItemCount();
        QTest::keyClick(dialog->allDevices(), Qt::Key_Space);
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Down); // the older save
        QTest::keyClick(list, Qt::Key_Return);
        if (dialog->isVisible()) {
            dialog->reject();
        }
    });
    QTest::keyClick(&w, Qt::Key_H, Qt::ControlModifier);
    QCOMPARE(rows, (QStringList{"read from QTRV | same as the window",
                                "saved; TPS Reverse → Normal: check it before riding. | "
                                "Acceleration % 130 (window 100); TPS Normal (window Reverse)"}));
    QCOMPARE(allRows, 3);
    QVERIFY(readable);
    QVERIFY(listHasFocus);
    QCOMPARE(w.tAccel->text(), QStringLiteral("130"));
    QCOMPARE(w.bTPS->text(), QStringLiteral("TPS = Normal"));
    QVERIFY(w.tAccel->font().italic());
    QVERIFY(w.bTPS->font().italic());
    QCOMPARE(w.tStatus->text(), QStringLiteral("Settings loaded from the history, save required."));
    QCOMPARE(d->controller().read(100), QByteArray()); // nothing sent until Save
}

void TestHistoryWindow::anUnwritableHistoryIsSaidOnceAndTheLinkGoesOn() {
    QTemporaryDir blocked;
    QFile plain(blocked.filePath("qtrv")); // a plain file where the folder should be
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    auto d = driver();
    QTRV& w = d->window();
    w.tuneHistory().setPath(blocked.filePath("qtrv/history.jsonl"));
    QVERIFY(d->connectWithReport(kReport));
    QTRY_VERIFY2(
        w.tStatus->text().startsWith("Parmeters Received from Controller. History not kept: "),
        qPrintable(w.tStatus->text()));
    QVERIFY(w.bSave->isEnabled());
    d->type(w.tAccel, "150");
    QCOMPARE(d->save(), QByteArray("S,00150,00095,00120,00100,00010,00050,00001,00000,00000,\r"));
    QCOMPARE(w.tStatus->text(), QStringLiteral("Save was successful!"));
    QCOMPARE(w.Shape1->fillColor(), QTRV::kGreen);
}

// On a status line too narrow for the message before it, the note is added to the message
// itself, not to what was left showing of it.
void TestHistoryWindow::theNoteFollowsTheWholeMessage() {
    QTemporaryDir blocked;
    QFile plain(blocked.filePath("qtrv"));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    auto d = driver();
    QTRV& w = d->window();
    w.tuneHistory().setPath(blocked.filePath("qtrv/history.jsonl"));
    w.tStatus->setFixedWidth(w.tStatus->fontMetrics().horizontalAdvance("Parmeters Received") / 2);
    QVERIFY(d->connectWithReport(kReport));
    QTRY_VERIFY2(
        w.tStatus->message().startsWith("Parmeters Received from Controller. History not kept: "),
        qPrintable(w.tStatus->message()));
    QVERIFY(w.tStatus->text() != w.tStatus->message()); // it was shortened on the way
}

QTEST_MAIN(TestHistoryWindow)
#include "test_history_window.moc"
