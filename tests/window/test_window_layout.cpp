// The window as created: every control's place, caption, font and state, and the keyboard order.
#include "indicator_shape.h"
#include "window_driver.h"

#include <QApplication>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// Each slot runs against a fresh window: init builds a WindowDriver and waits for its window to be
// shown, and cleanup destroys it, so focus, typed text and enabled state never carry over from one
// slot to the next.
class TestWindowLayout : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void cleanup();
    void controlsAsCreated_data();
    void controlsAsCreated();
    void windowIsFixed();
    void keyboardOrderFromExit();
    void keyboardReachesEveryControlOnceConnected();
    void longStatusWrapsOntoTwoCentredLines();
    void typingInLfbBeforeConnecting();

  private:
    // Owns the window under test; w points into it and is no longer valid once this is reset in
    // cleanup.
    std::unique_ptr<WindowDriver> m_driver;
    QTRV* w = nullptr;
};

void TestWindowLayout::init() {
    m_driver = std::make_unique<WindowDriver>();
    w = &m_driver->window();
    // Geometry, focus and font matching are only settled once the window is on screen, and the
    // keyboard tests start from the focus it takes when shown.
    QVERIFY(QTest::qWaitForWindowExposed(w));
}

void TestWindowLayout::cleanup() {
    m_driver.reset();
}

void TestWindowLayout::controlsAsCreated_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");
    // Positions are given in twips, fifteen to a pixel, and turned into pixels in
    // controlsAsCreated.
    QTest::addColumn<QRect>("twips"); // left, top, width, height
    QTest::addColumn<QString>("family");
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("enabled");
    auto row = [](const char* name, const char* kind, const char* text, int l, int t, int wd, int h,
                  const char* family, double points, bool enabled) {
        QTest::newRow(name) << QString(name) << QString(kind) << QString(text) << QRect(l, t, wd, h)
                            << QString(family) << points << enabled;
    };
    // Rows whose enabled column is false are the controls left disabled until a connection; before
    // it, of the focusable controls, only the port box, Connect, the LFB box and Exit take input.
    row("tTitle", "QLabel", "Tuning Utility V2.0", 2760, 360, 2535, 375, "Arial", 9.75, true);
    row("tLogo", "QLabel", "qtrv.example", 120, 240, 2655, 495, "Magneto", 15.75, true);
    row("tCPort", "QLabel", "Com Port", 537, 1080, 1215, 330, "Arial", 9.75, true);
    row("pCPort", "QComboBox", "1", 1857, 1080, 735, 330, "Arial", 8.25, true);
    row("bOpen", "QPushButton", "Connect", 2817, 1080, 1215, 330, "Arial", 8.25, true);
    row("lAccel", "QLabel", "Acceleration %", 240, 1920, 1575, 255, "Arial", 9.75, true);
    row("tAccel", "QLineEdit", "", 1920, 1920, 495, 285, "Arial", 9.75, false);
    row("lMin", "QLabel", "Min Output %", 2880, 1920, 1455, 255, "Arial", 9.75, true);
    row("tMin", "QLineEdit", "", 4440, 1920, 495, 285, "Arial", 9.75, false);
    row("lDecel", "QLabel", "Deceleration %", 240, 2400, 1575, 255, "Arial", 9.75, true);
    row("tDecel", "QLineEdit", "", 1920, 2400, 495, 285, "Arial", 9.75, false);
    row("lMax", "QLabel", "Max Output %", 2880, 2400, 1455, 255, "Arial", 9.75, true);
    row("tMax", "QLineEdit", "", 4440, 2400, 495, 285, "Arial", 9.75, false);
    row("lTurn", "QLabel", "Turning %", 240, 2880, 1575, 255, "Arial", 9.75, true);
    row("tTurn", "QLineEdit", "", 1920, 2880, 495, 285, "Arial", 9.75, false);
    row("Label2", "QLabel", "LFB Threshold %", 2880, 2880, 1455, 375, "MS Sans Serif", 8.25, true);
    row("tLFB", "QLineEdit", "", 4440, 2880, 495, 285, "Arial", 9, true);
    row("bCalG", "QPushButton", "Calibrate G-Sensor", 1800, 3360, 1815, 375, "Arial", 8.25, false);
    row("bTPS", "QPushButton", "TPS = Normal", 600, 3840, 1815, 375, "Arial", 8.25, false);
    row("bEbrk", "QPushButton", "Ebrake Cut = On", 3098, 3840, 1815, 375, "Arial", 8.25, false);
    row("bDef", "QPushButton", "Default", 720, 4320, 855, 375, "Arial", 8.25, false);
    row("bSave", "QPushButton", "Save", 2040, 4320, 975, 375, "Arial", 8.25, false);
    row("bExit", "QPushButton", "Exit", 3360, 4320, 975, 375, "Arial", 8.25, true);
    row("tStatus", "StatusLine", "", 945, 4800, 3495, 495, "Arial", 9.75, true);
    row("Label1", "QLabel", "Support: help@qtrv.example", 720, 5640, 3975, 615, "Magneto", 12,
        true);
}

void TestWindowLayout::controlsAsCreated() {
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(QString, text);
    QFETCH(QRect, twips);
    QFETCH(QString, family);
    QFETCH(double, points);
    QFETCH(bool, enabled);
    QWidget* control = ControlsByName(*w).at(name);
    QCOMPARE(control->metaObject()->className(), kind);
    QString shown;
    // Labels must wrap and never take focus, so Tab passes over them.
    if (auto* l = qobject_cast<QLabel*>(control)) {
        shown = l->text();
        QVERIFY(l->wordWrap());
        QCOMPARE(l->focusPolicy(), Qt::NoFocus);
    } else if (auto* e = qobject_cast<QLineEdit*>(control)) {
        shown = e->text();
        // Every line edit must be centred and not read-only, the disabled ones included.
        QCOMPARE(e->alignment(), Qt::AlignCenter);
        QVERIFY(!e->isReadOnly());
    } else if (auto* b = qobject_cast<QPushButton*>(control)) {
        shown = b->text();
        // No button may be the default or auto-default one.
        QVERIFY(!b->isDefault() && !b->autoDefault());
    } else if (auto* c = qobject_cast<QComboBox*>(control)) {
        shown = c->currentText();
        // The port box takes typed text, which is why the keyboard tests map its inner line edit
        // back to it.
        QVERIFY(c->isEditable());
    }
    // A control matching none of the four branches leaves shown empty, as the status line's row
    // expects.
    QCOMPARE(shown, text);
    // Each twip value is divided by 15 and rounded: tTitle's 2760, 360, 2535, 375 give 184, 24,
    // 169, 25, and pCPort's left of 1857 gives 123.8, rounded to 124.
    const QRect expected(qRound(twips.x() / 15.0), qRound(twips.y() / 15.0),
                         qRound(twips.width() / 15.0), qRound(twips.height() / 15.0));
    QCOMPARE(control->geometry(), expected);
    // The design's face where this system has it; where it has not, only faces it has are
    // named (a missing one would have Qt search for fallbacks at start-up), and the first is drawn.
    const QStringList named = control->font().families();
    QVERIFY(!named.isEmpty());
    if (QFontDatabase::families().contains(family, Qt::CaseInsensitive)) {
        QCOMPARE(named.first(), family);
    } else {
        QVERIFY2(!named.contains(family, Qt::CaseInsensitive), qPrintable(named.join(", ")));
    }
    // The face actually matched must be the first one named, so the font system substitutes
    // nothing else.
    QCOMPARE(QFontInfo(control->font()).family(), named.first());
    // Exact compare, so sizes such as 9.75 and 8.25 must be kept as given, not rounded to whole
    // points.
    QCOMPARE(control->font().pointSizeF(), points);
    QVERIFY(control->font().bold());
    QVERIFY(!control->font().italic() && !control->font().underline());
    QCOMPARE(control->isEnabled(), enabled);
    QVERIFY(control->isVisible());
}

void TestWindowLayout::windowIsFixed() {
    QCOMPARE(w->size(), QSize(358, 436));
    // Minimum equal to maximum means the window cannot be resized.
    QCOMPARE(w->minimumSize(), w->maximumSize());
    QCOMPARE(w->Shape1->geometry(), QRect(289, 72, 33, 22));
    // The indicator starts red, before any connection.
    QCOMPARE(w->Shape1->fillColor(), QTRV::kRed);
    QCOMPARE(w->windowTitle(), QString("www.qtrv.example"));
}

void TestWindowLayout::keyboardOrderFromExit() {
    // Exit holds focus when the window is first shown.
    QCOMPARE(QApplication::focusWidget(), w->bExit);
    // Before connecting only four controls take focus; Tab cycles through them and comes back to
    // Connect after Exit.
    const QList<QWidget*> expected{w->bOpen, w->pCPort, w->tLFB, w->bExit, w->bOpen};
    for (QWidget* next : expected) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* focus = QApplication::focusWidget();
        // The editable port box hands focus to its line edit.
        QCOMPARE(focus == w->pCPort->lineEdit() ? w->pCPort : focus, next);
    }
}

void TestWindowLayout::keyboardReachesEveryControlOnceConnected() {
    // Once a report is received every box and button is enabled, which opens the full tab order.
    QVERIFY(m_driver->connectWithReport(WindowDriver::typicalReport()));
    w->tAccel->setFocus();
    // Fourteen steps from tAccel back to tAccel visit every focusable control once: six boxes, the
    // port box and seven buttons.
    const QList<QWidget*> order{w->tDecel, w->tTurn, w->bSave, w->bTPS,  w->bEbrk,
                                w->tMin,   w->tMax,  w->bExit, w->bCalG, w->bOpen,
                                w->pCPort, w->tLFB,  w->bDef,  w->tAccel};
    for (QWidget* next : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* focus = QApplication::focusWidget();
        QCOMPARE(focus == w->pCPort->lineEdit() ? w->pCPort : focus, next);
    }
    // Space on a focused button is a click.
    w->bTPS->setFocus();
    QTest::keyClick(w->bTPS, Qt::Key_Space);
    // The caption compared is the one shown after the click, while the status line reports the
    // change.
    QCOMPARE(w->bTPS->text(), QString("TPS = Normal"));
    QCOMPARE(w->tStatus->text(), QString("TPS Changed, save required."));
}

void TestWindowLayout::longStatusWrapsOntoTwoCentredLines() {
    const QString message = "Waiting for QTRV to respond... check your com port!";
    w->tStatus->setText(message);
    const QFontMetrics metrics(w->tStatus->font());
    // The message's one-line width must exceed the 233 px (3495 twips) the box has, so it has to
    // wrap.
    QVERIFY(metrics.horizontalAdvance(message) > w->tStatus->width()); // needs two lines
    // Wrapped at that width, the text must need no more height than the 33 px (495 twips) the
    // status line has.
    QVERIFY(w->tStatus->heightForWidth(w->tStatus->width()) <= w->tStatus->height());
    // The mask keeps only the horizontal flag, so any vertical alignment is ignored.
    QCOMPARE(w->tStatus->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
}

void TestWindowLayout::typingInLfbBeforeConnecting() {
    // tLFB is the one box enabled before connecting; typing in it reports a change while Save
    // stays disabled and the other boxes stay empty.
    QTest::keyClicks(w->tLFB, "4");
    QCOMPARE(w->tStatus->text(), QString("LFB Threshold Changed, save required."));
    QVERIFY(!w->bSave->isEnabled());
    for (QLineEdit* box : {w->tAccel, w->tDecel, w->tTurn, w->tMax, w->tMin}) {
        QVERIFY(box->text().isEmpty());
    }
}

QTEST_MAIN(TestWindowLayout)
#include "test_window_layout.moc"
