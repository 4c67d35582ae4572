// Settings changed in the window but not saved: their marks, and the question before Disconnect,
// Exit or the window system's close drops them, answered on the real message box while the
// controller reads what reaches the line.
#include "indicator_shape.h"
#include "window_driver.h"

#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <QtTest/qtestspontaneevent.h>

namespace {

const QString kUnsent = "changed, not saved";

// Every question the window asks while it lives, answered as a user would: "save" presses
// Enter (the default button), "discard" clicks Discard, "cancel" presses Escape, "Alt+S" and
// "Alt+D" press the buttons' mnemonics.
class QuestionAnswerer {
  public:
    explicit QuestionAnswerer(QString answer) : m_answer(std::move(answer)) {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { look(); });
        m_timer.start(5);
    }

    int count = 0;
    QString text;
    QString informativeText;
    bool saveIsDefault = false;
    bool cancelOnEscape = false;

  private:
    void look() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || box == m_answered) {
            return;
        }
        m_answered = box;
        ++count;
        text = box->text();
        informativeText = box->informativeText();
        saveIsDefault = box->defaultButton() == box->button(QMessageBox::Save);
        cancelOnEscape = box->escapeButton() == box->button(QMessageBox::Cancel);
        if (m_answer == "save") {
            QTest::keyClick(box, Qt::Key_Return);
        } else if (m_answer == "discard") {
            QTest::mouseClick(box->button(QMessageBox::Discard), Qt::LeftButton);
        } else if (m_answer == "Alt+S" || m_answer == "Alt+D") {
            // Mnemonics work in the active window, which the box becomes a moment after it shows.
            if (!QTest::qWaitForWindowActive(box, 2000)) {
                QTest::keyClick(box, Qt::Key_Escape); // so the test fails, not hangs
                return;
            }
            QTest::keyClick(box->windowHandle(), m_answer == "Alt+S" ? Qt::Key_S : Qt::Key_D,
                            Qt::AltModifier);
            // A mnemonic presses its button as a click does, shown pressed for a moment.
            if (!QTest::qWaitFor([box] { return !box->isVisible(); }, 2000)) {
                QTest::keyClick(box, Qt::Key_Escape);
            }
        } else {
            QTest::keyClick(box, Qt::Key_Escape);
        }
    }

    QString m_answer;
    QTimer m_timer;
    QMessageBox* m_answered = nullptr;
};

} // namespace

class TestUnsent : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void cleanup();
    void marksFollowTheDifference_data();
    void marksFollowTheDifference();
    void waysOutAsk_data();
    void waysOutAsk();
    void nothingUnsentAsksNothing_data();
    void nothingUnsentAsksNothing();
    void aChangedSwitchIsNamedAndSigned_data();
    void aChangedSwitchIsNamedAndSigned();
    void saveSaysWhatToCheckBeforeRiding_data();
    void saveSaysWhatToCheckBeforeRiding();

  private:
    QMap<QString, QWidget*> markable() const;
    void run(const QString& step);
    void leave(const QString& way);
    std::unique_ptr<WindowDriver> d;
    QTRV* w = nullptr;
};

void TestUnsent::init() {
    d = std::make_unique<WindowDriver>();
    w = &d->window();
    QVERIFY(d->connectWithReport(WindowDriver::typicalReport())); // 100,95,120,100,10,50 R On
}

void TestUnsent::cleanup() {
    d.reset();
}

QMap<QString, QWidget*> TestUnsent::markable() const {
    return {{"tAccel", w->tAccel}, {"tDecel", w->tDecel}, {"tTurn", w->tTurn},
            {"tMax", w->tMax},     {"tMin", w->tMin},     {"tLFB", w->tLFB},
            {"bTPS", w->bTPS},     {"bEbrk", w->bEbrk},   {"bCalG", w->bCalG}};
}

// "type tAccel 150", "click bTPS", "save", "report" (the controller's typical report), "pull"
// (the cable).
void TestUnsent::run(const QString& step) {
    const QStringList words = step.split(' ');
    if (words[0] == "type") {
        d->type(markable().value(words[1]), words.value(2));
    } else if (words[0] == "click") {
        d->click(words[1] == "bDef" ? w->bDef : markable().value(words[1]));
    } else if (words[0] == "save") {
        d->save();
    } else if (words[0] == "report") {
        QSignalSpy notified(w->MSComm1, &SerialLink::onComm);
        QVERIFY(d->controller().write(WindowDriver::typicalReport()));
        // Waited for without an event loop of its own: after a row that quit the application's
        // loop, a new loop would return at once.
        QTRY_VERIFY_WITH_TIMEOUT(!notified.isEmpty(), 2000);
        QCOMPARE(w->tStatus->text(), QString("Parmeters Received from Controller."));
    } else if (words[0] == "pull") {
        d->controller().pullCable();
        QTRY_VERIFY_WITH_TIMEOUT(!w->MSComm1->isOpen(), 2000);
    } else {
        QFAIL(qPrintable("unknown step " + step));
    }
}

void TestUnsent::marksFollowTheDifference_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("marked");
    QTest::addColumn<bool>("unsent");
    QTest::newRow("edit") << QStringList{"type tAccel 150"} << QStringList{"tAccel"} << true;
    QTest::newRow("edit back") << QStringList{"type tAccel 150", "type tAccel 100"} << QStringList{}
                               << false;
    QTest::newRow("other text, same value sent")
        << QStringList{"type tDecel 95.4", "type tMin 10"} << QStringList{} << false;
    QTest::newRow("rounds to another value")
        << QStringList{"type tDecel 95.5"} << QStringList{"tDecel"} << true;
    QTest::newRow("not a number") << QStringList{"type tTurn fast"} << QStringList{"tTurn"} << true;
    QTest::newRow("above the limit Save holds")
        << QStringList{"type tLFB 250"} << QStringList{"tLFB"} << true;
    QTest::newRow("Default") << QStringList{"click bDef"}
                             << QStringList{"tDecel", "tTurn", "tMin", "tLFB", "bTPS"} << true;
    QTest::newRow("switch") << QStringList{"click bTPS"} << QStringList{"bTPS"} << true;
    QTest::newRow("switch back") << QStringList{"click bEbrk", "click bEbrk"} << QStringList{}
                                 << false;
    QTest::newRow("calibration") << QStringList{"click bCalG"} << QStringList{"bCalG"} << true;
    QTest::newRow("calibration saved")
        << QStringList{"click bCalG", "save"} << QStringList{} << false;
    QTest::newRow("Save") << QStringList{"type tAccel 150", "click bTPS", "click bDef", "save"}
                          << QStringList{} << false;
    QTest::newRow("12.5 after 13 was saved")
        << QStringList{"type tDecel 12.5", "save", "type tDecel 13", "type tDecel 12.5"}
        << QStringList{} << false;
    QTest::newRow("limited like the saved value")
        << QStringList{"type tAccel 250", "save", "type tAccel 300"} << QStringList{} << false;
    QTest::newRow("refused Save keeps the marks")
        << QStringList{"type tAccel 150", "type tDecel fast", "save"}
        << QStringList{"tAccel", "tDecel"} << true;
    QTest::newRow("report") << QStringList{"type tAccel 150", "click bTPS", "click bCalG", "report"}
                            << QStringList{} << false;
    QTest::newRow("lost link keeps text and marks")
        << QStringList{"type tAccel 150", "pull"} << QStringList{"tAccel"} << true;
}

void TestUnsent::marksFollowTheDifference() {
    QFETCH(QStringList, steps);
    QFETCH(QStringList, marked);
    QFETCH(bool, unsent);
    QMap<QString, QRect> places;
    QMap<QString, QFont> fonts;
    for (const auto& [name, control] : markable().asKeyValueRange()) {
        places[name] = control->geometry();
        fonts[name] = control->font();
    }
    for (const QString& step : steps) {
        run(step);
    }
    QCOMPARE(w->hasUnsentChanges(), unsent);
    for (const auto& [name, control] : markable().asKeyValueRange()) {
        const bool expected = marked.contains(name);
        QVERIFY2(control->font().italic() == expected, qPrintable(name));
        QCOMPARE(control->accessibleDescription(), expected ? kUnsent : QString());
        // Nothing but the slant changes: place, face, size and weight stay.
        QCOMPARE(control->geometry(), places[name]);
        QFont upright = control->font();
        upright.setItalic(false);
        QCOMPARE(upright, fonts[name]);
    }
    if (steps.last() == "pull") {
        QCOMPARE(w->tAccel->text(), QString("150"));
    }
}

void TestUnsent::leave(const QString& way) {
    if (way == "disconnect") {
        d->click(w->bOpen);
    } else if (way == "exit") {
        d->click(w->bExit);
    } else if (way == "close") {
        // What the window system sends for the title bar's close button or Alt+F4.
        QCloseEvent event;
        QSpontaneKeyEvent::setSpontaneous(&event);
        QApplication::sendEvent(w->windowHandle(), &event);
    } else if (way == "quit") {
        // How the program ends on SIGTERM, SIGHUP and SIGINT: a quit of the running event loop.
        // If a window refused to close, the loop would run on: end it anyway after a while.
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        QTimer refused;
        refused.setSingleShot(true);
        connect(&refused, &QTimer::timeout, [] { QCoreApplication::exit(1); });
        refused.start(2000);
        QCoreApplication::exec();
    }
}

void TestUnsent::waysOutAsk_data() {
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("refusedBox");
    for (const char* way : {"disconnect", "exit", "close"}) {
        for (const auto& [answer, refused] :
             {std::pair{"save", false}, {"save", true}, {"discard", false}, {"cancel", false}}) {
            QTest::addRow("%s, %s%s", way, answer, refused ? " with a refused box" : "")
                << QString(way) << QString(answer) << refused;
        }
    }
    for (const char* answer : {"Alt+S", "Alt+D"}) {
        QTest::addRow("disconnect, %s", answer)
            << QString("disconnect") << QString(answer) << false;
    }
}

void TestUnsent::waysOutAsk() {
    QFETCH(QString, way);
    QFETCH(QString, answer);
    QFETCH(bool, refusedBox);
    d->type(w->tAccel, "150");
    d->click(w->bTPS);
    if (refusedBox) {
        d->type(w->tDecel, "fast");
    }
    const QString statusBefore = w->tStatus->text();

    QuestionAnswerer answerer(answer);
    leave(way);
    const QByteArray wire = d->controller().read(300, 57);

    QCOMPARE(answerer.count, 1);
    QCOMPARE(answerer.text, QString("Save the changed settings to QTRV before %1?")
                                .arg(way == "disconnect" ? "disconnecting" : "closing"));
    QStringList listed{"Acceleration %: 100 \u2192 150", "TPS: Reverse \u2192 Normal"};
    if (refusedBox) {
        listed.insert(1, "Deceleration %: 95 \u2192 \"fast\" (not a number)");
    }
    QCOMPARE(answerer.informativeText, listed.join('\n'));
    QVERIFY(answerer.saveIsDefault);
    QVERIFY(answerer.cancelOnEscape);

    const bool saved = (answer == "save" || answer == "Alt+S") && !refusedBox;
    const bool goesOn = saved || answer == "discard" || answer == "Alt+D";
    QCOMPARE(wire, saved ? QByteArray("S,00150,00095,00120,00100,00010,00050,00000,00000,00000,\r")
                         : QByteArray());
    QCOMPARE(w->MSComm1->isOpen(), !goesOn);
    QCOMPARE(w->isVisible(), way == "disconnect" || !goesOn);
    QCOMPARE(w->hasUnsentChanges(), !saved);
    QCOMPARE(w->tAccel->text(), QString("150"));
    if (!goesOn) {
        QCOMPARE(w->Shape1->fillColor(), QTRV::kGreen);
        QCOMPARE(w->tStatus->text(), refusedBox
                                         ? QString("Save not sent: Deceleration % is not a number.")
                                         : statusBefore);
    } else if (way == "disconnect") {
        QCOMPARE(w->tStatus->text(), QString("Disconnected."));
        QCOMPARE(w->Shape1->fillColor(), QTRV::kRed);
    }
    QCOMPARE(d->controller().read(100), QByteArray()); // and nothing more
}

void TestUnsent::nothingUnsentAsksNothing_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("way");
    const QMap<QString, QStringList> situations{
        {"untouched", {}},
        {"edited back", {"type tAccel 150", "click bTPS", "type tAccel 100", "click bTPS"}},
        {"saved", {"type tAccel 150", "save"}}};
    for (const auto& [situation, steps] : situations.asKeyValueRange()) {
        for (const char* way : {"disconnect", "exit", "close", "quit"}) {
            QTest::addRow("%s, %s", qPrintable(situation), way) << steps << QString(way);
        }
    }
    // Something is unsent, but nothing can be saved or the system ends the program.
    for (const char* way : {"exit", "close", "quit"}) {
        QTest::addRow("link lost, %s", way)
            << QStringList{"type tAccel 150", "pull"} << QString(way);
    }
    QTest::addRow("edited, quit") << QStringList{"type tAccel 150"} << QString("quit");
}

void TestUnsent::nothingUnsentAsksNothing() {
    QFETCH(QStringList, steps);
    QFETCH(QString, way);
    for (const QString& step : steps) {
        run(step);
    }
    const QString accel = w->tAccel->text();
    QuestionAnswerer answerer("cancel");
    leave(way);
    QCOMPARE(answerer.count, 0);
    QVERIFY(!w->MSComm1->isOpen());
    QCOMPARE(w->isVisible(), way == "disconnect");
    if (way == "disconnect") {
        QCOMPARE(w->tStatus->text(), QString("Disconnected."));
    }
    QCOMPARE(w->tAccel->text(), accel);
    if (!steps.contains("pull")) {
        QCOMPARE(d->controller().read(200), QByteArray());
    }
}

// The typical report holds TPS Reverse and Ebrake Cut On. A switch button whose change is not
// saved is named with it; one whose change is to be checked before riding (TPS either way,
// Ebrake Cut off) shows a warning sign beside its caption, which still fits the button.
void TestUnsent::aChangedSwitchIsNamedAndSigned_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("tpsName");
    QTest::addColumn<bool>("tpsSign");
    QTest::addColumn<QString>("ebrakeName");
    QTest::addColumn<bool>("ebrakeSign");
    const QString tps = "TPS = Reverse";
    const QString ebrake = "Ebrake Cut = On";
    QTest::newRow("as reported") << QStringList{} << tps << false << ebrake << false;
    QTest::newRow("TPS flipped") << QStringList{"click bTPS"}
                                 << "TPS Normal, changed from Reverse, not saved" << true << ebrake
                                 << false;
    QTest::newRow("Ebrake Cut turned off") << QStringList{"click bEbrk"} << tps << false
                                           << "Ebrake Cut Off, changed from On, not saved" << true;
    QTest::newRow("both, then TPS back")
        << QStringList{"click bEbrk", "click bTPS", "click bTPS"} << tps << false
        << "Ebrake Cut Off, changed from On, not saved" << true;
    QTest::newRow("Default") << QStringList{"click bDef"}
                             << "TPS Normal, changed from Reverse, not saved" << true << ebrake
                             << false;
    QTest::newRow("saved") << QStringList{"click bTPS", "click bEbrk", "save"} << "TPS = Normal"
                           << false << "Ebrake Cut = Off" << false;
    QTest::newRow("Ebrake Cut on again: named, no sign")
        << QStringList{"click bEbrk", "save", "click bEbrk"} << tps << false
        << "Ebrake Cut On, changed from Off, not saved" << false;
    QTest::newRow("a new report") << QStringList{"click bTPS", "click bEbrk", "report"} << tps
                                  << false << ebrake << false;
}

void TestUnsent::aChangedSwitchIsNamedAndSigned() {
    QFETCH(QStringList, steps);
    QFETCH(QString, tpsName);
    QFETCH(bool, tpsSign);
    QFETCH(QString, ebrakeName);
    QFETCH(bool, ebrakeSign);
    for (const QString& step : steps) {
        run(step);
    }
    const auto name = [](QWidget* control) {
        return QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name);
    };
    for (const auto& [button, expectedName, sign] :
         {std::tuple{w->bTPS, tpsName, tpsSign}, std::tuple{w->bEbrk, ebrakeName, ebrakeSign}}) {
        QCOMPARE(name(button), expectedName);
        QCOMPARE(!button->icon().isNull(), sign);
        QCOMPARE(button->toolTip().contains("check it before riding"), sign);
        // Sign and caption fit the button as it was laid out.
        QVERIFY2(button->sizeHint().width() <= button->width(), qPrintable(button->text()));
    }
}

// Save goes out as always and says so; a change to check before riding, compared with what the
// controller holds, is said after it, whole within the status line's two lines.
void TestUnsent::saveSaysWhatToCheckBeforeRiding_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("status");
    const QString saved = "Save was successful!";
    QTest::newRow("no switch") << QStringList{"type tAccel 150"} << saved;
    QTest::newRow("TPS") << QStringList{"click bTPS"}
                         << saved + " TPS Reverse → Normal: check it before riding.";
    QTest::newRow("Ebrake Cut off")
        << QStringList{"click bEbrk"} << saved + " Ebrake Cut On → Off: check it before riding.";
    QTest::newRow("both") << QStringList{"click bTPS", "click bEbrk"}
                          << saved + " Check the new TPS and Ebrake Cut before riding.";
    QTest::newRow("TPS flipped twice") << QStringList{"click bTPS", "click bTPS"} << saved;
    QTest::newRow("Ebrake Cut on again")
        << QStringList{"click bEbrk", "save", "click bEbrk"} << saved;
    QTest::newRow("TPS back after a save")
        << QStringList{"click bTPS", "save", "click bTPS"}
        << saved + " TPS Normal → Reverse: check it before riding.";
    QTest::newRow("saved again unchanged") << QStringList{"click bTPS", "save"} << saved;
}

void TestUnsent::saveSaysWhatToCheckBeforeRiding() {
    QFETCH(QStringList, steps);
    QFETCH(QString, status);
    for (const QString& step : steps) {
        run(step);
    }
    QCOMPARE(d->save().size(), 57);
    QCOMPARE(w->tStatus->message(), status);
    QCOMPARE(w->tStatus->text(), status); // shown whole
}

QTEST_MAIN(TestUnsent)
#include "test_unsent.moc"
