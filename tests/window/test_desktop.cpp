// What every desktop expects of the window: keys as users press them, an indicator whose outline
// is whole at any scale, and a title bar without a maximise button on a window of fixed size.
#include "indicator_shape.h"
#include "window_driver.h"

#include <QApplication>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWindow>

class TestDesktop : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void cleanup();
    void enterPressesTheFocusedButton_data();
    void enterPressesTheFocusedButton();
    void shiftF10OpensTheContextMenu();
    void indicatorOutlineIsWhole_data();
    void indicatorOutlineIsWhole();
    void noMaximiseButton();

  private:
    QPushButton* button(const QString& name) const;

    std::unique_ptr<WindowDriver> d;
    QTRV* w = nullptr;
};

void TestDesktop::init() {
    d = std::make_unique<WindowDriver>();
    w = &d->window();
    QVERIFY(QTest::qWaitForWindowExposed(w));
}

void TestDesktop::cleanup() {
    d.reset();
}

QPushButton* TestDesktop::button(const QString& name) const {
    const std::map<QString, QPushButton*> buttons{
        {"bOpen", w->bOpen}, {"bSave", w->bSave}, {"bTPS", w->bTPS},  {"bEbrk", w->bEbrk},
        {"bDef", w->bDef},   {"bCalG", w->bCalG}, {"bExit", w->bExit}};
    return buttons.at(name);
}

void TestDesktop::enterPressesTheFocusedButton_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("connected");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("status"); // what the press leaves on the status line
    for (const auto& [key, keyName] :
         {std::pair{Qt::Key_Return, "Return"}, {Qt::Key_Enter, "Enter"}}) {
        QTest::addRow("Connect, %s", keyName)
            << "bOpen" << false << int(key)
            << "Waiting for QTRV to respond... check your com port!";
        QTest::addRow("Save, %s", keyName) << "bSave" << true << int(key) << "Save was successful!";
        QTest::addRow("TPS, %s", keyName)
            << "bTPS" << true << int(key) << "TPS Changed, save required.";
    }
}

void TestDesktop::enterPressesTheFocusedButton() {
    QFETCH(QString, name);
    QFETCH(bool, connected);
    QFETCH(int, key);
    QFETCH(QString, status);
    if (connected) {
        QVERIFY(d->connectWithReport(WindowDriver::typicalReport()));
    }
    QPushButton* pressed = button(name);
    pressed->setFocus();
    QSignalSpy clicks(pressed, &QAbstractButton::clicked);
    // Through the window system, as a keyboard delivers it.
    QTest::keyClick(w->windowHandle(), Qt::Key(key),
                    key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    QCOMPARE(clicks.count(), 1);
    QTRY_COMPARE(w->tStatus->text(), status);       // a save is said once the history holds it
    QCOMPARE(QApplication::focusWidget(), pressed); // and focus stays, the order untouched
}

// Shift+F10 makes the request the Menu key makes (the window system turns that key into a
// keyboard context-menu request): the focused control's menu, here the window's own.
void TestDesktop::shiftF10OpensTheContextMenu() {
    QVERIFY(d->connectWithReport(WindowDriver::typicalReport()));
    w->bSave->setFocus();
    QStringList shown;
    // The menu runs its own loop: look at it from there, and close it.
    QTimer look;
    connect(&look, &QTimer::timeout, [&shown] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            for (QAction* action : menu->actions()) {
                shown << action->text();
            }
            menu->close();
        }
    });
    look.start(10);
    QTest::keyClick(w->windowHandle(), Qt::Key_F10, Qt::ShiftModifier);
    QStringList menu;
    for (const QAction* action : w->actions()) {
        menu << action->text();
    }
    QCOMPARE(shown, menu);
    QVERIFY(shown.contains(w->aLoadSettings->text()));
    // The focus comes back once the closed menu's window has gone, on a busy machine later.
    QTRY_COMPARE(QApplication::focusWidget(), w->bSave);
}

void TestDesktop::indicatorOutlineIsWhole_data() {
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<quint32>("fill");
    // 0: as this screen draws it (QT_SCALE_FACTOR sets its ratio).
    for (qreal ratio : {0.0, 1.0, 1.25, 1.5, 2.0}) {
        for (quint32 fill : {QTRV::kRed, QTRV::kGreen}) {
            QTest::addRow("%g, %s", ratio, fill == QTRV::kRed ? "red" : "green") << ratio << fill;
        }
    }
}

// The window drawn at a device-pixel ratio as a scaled screen draws it: the indicator's outermost
// pixels are black on all four sides, and no pixel of its fill shows outside them.
void TestDesktop::indicatorOutlineIsWhole() {
    QFETCH(qreal, ratio);
    QFETCH(quint32, fill);
    w->Shape1->setFillColor(fill);
    QImage image;
    if (ratio == 0) {
        image = w->grab().toImage();
        ratio = image.devicePixelRatio();
    } else {
        image = QImage((QSizeF(w->size()) * ratio).toSize(), QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::white);
        w->render(&image);
    }
    const QColor fillColor(fill & 0xFF, (fill >> 8) & 0xFF, (fill >> 16) & 0xFF);
    const QRectF area(QPointF(w->Shape1->pos()) * ratio, QSizeF(w->Shape1->size()) * ratio);
    const QColor background = image.pixelColor(int(area.left()) - 3, int(area.center().y()));
    QVERIFY(background != fillColor && background != QColor(Qt::black));

    // Along a row (or column) through the middle: background, black, the fill, black, background.
    auto profile = [&](bool across, int at) {
        QList<QColor> seen;
        const int from = int(std::floor(across ? area.left() : area.top())) - 2;
        const int to = int(std::ceil(across ? area.right() : area.bottom())) + 2;
        for (int i = from; i <= to; ++i) {
            const QColor pixel = across ? image.pixelColor(i, at) : image.pixelColor(at, i);
            if (seen.isEmpty() || seen.last() != pixel) {
                seen << pixel;
            }
        }
        return seen;
    };
    const QList<QColor> whole{background, Qt::black, fillColor, Qt::black, background};
    for (int row = int(std::ceil(area.top())) + 2; row < int(area.bottom()) - 2; ++row) {
        QCOMPARE(profile(true, row), whole);
    }
    for (int column = int(std::ceil(area.left())) + 2; column < int(area.right()) - 2; ++column) {
        QCOMPARE(profile(false, column), whole);
    }
}

void TestDesktop::noMaximiseButton() {
    const Qt::WindowFlags flags = w->windowHandle()->flags();
    QVERIFY(flags & Qt::CustomizeWindowHint);
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(flags & Qt::WindowMinimizeButtonHint);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(flags & Qt::WindowTitleHint);
    QCOMPARE(w->windowHandle()->minimumSize(), w->windowHandle()->maximumSize());
}

QTEST_MAIN(TestDesktop)
#include "test_desktop.moc"
