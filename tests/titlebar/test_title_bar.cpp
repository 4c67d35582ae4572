// The title bar the window draws itself under Wayland: which buttons it offers, what a point
// on it means, and what it paints where a maximise button would be.
#include "title_bar_pictures.h"

#include <QDialog>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <QWindow>

using Button = TitleBar::Button;
using Hit = TitleBar::Hit;
Q_DECLARE_METATYPE(QList<TitleBar::Button>)

namespace {

constexpr Qt::WindowFlags kEveryButton = Qt::Window | Qt::WindowTitleHint |
                                         Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                                         Qt::WindowCloseButtonHint;

TitleBar::Window window(Qt::WindowFlags flags, bool resizable) {
    TitleBar::Window described;
    described.flags = flags;
    described.resizable = resizable;
    return described;
}

// How many pixels inside the rectangle differ from the colour of its first pixel.
int marks(const QImage& image, QRect area) {
    const QRgb plain = image.pixel(area.topLeft());
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            count += image.pixel(x, y) != plain;
        }
    }
    return count;
}

} // namespace

class TestTitleBar : public QObject {
    Q_OBJECT
  private slots:
    void buttons_data();
    void buttons();
    void hitAt_data();
    void hitAt();
    void paintsOnlyItsButtons();
};

void TestTitleBar::buttons_data() {
    QTest::addColumn<TitleBar::Window>("described");
    QTest::addColumn<QList<Button>>("expected"); // right to left
    QTest::newRow("the main window: fixed size, no maximise hint")
        << describedMainWindow() << QList{Button::Close, Button::Minimize};
    QTest::newRow("a window that can change size")
        << window(kEveryButton, true) << QList{Button::Close, Button::Maximize, Button::Minimize};
    QTest::newRow("fixed size, though it asks for maximise")
        << window(kEveryButton, false) << QList{Button::Close, Button::Minimize};
    QTest::newRow("a dialog: close only")
        << window(QDialog().windowFlags(), true) << QList{Button::Close};
    QTest::newRow("no buttons asked for")
        << window(Qt::Window | Qt::CustomizeWindowHint, true) << QList<Button>{};
}

void TestTitleBar::buttons() {
    QFETCH(TitleBar::Window, described);
    QFETCH(QList<Button>, expected);
    QCOMPARE(TitleBar::buttons(described), expected);
    // Laid out from the right-hand end, one after another, none overlapping.
    const int width = 400;
    qreal right = width;
    for (const Button button : expected) {
        const QRectF square = TitleBar::buttonRect(described, button, width);
        QVERIFY(!square.isEmpty());
        QVERIFY(square.right() < right);
        QVERIFY(square.top() >= 0 && square.bottom() <= TitleBar::margins().top());
        right = square.left();
    }
    QVERIFY(TitleBar::buttonRect(described, Button::Maximize, width).isEmpty() ==
            !expected.contains(Button::Maximize));
}

void TestTitleBar::hitAt_data() {
    QTest::addColumn<bool>("resizable");
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("edges");
    const QSize surface(400, 300);
    const auto fixed = window(kEveryButton, false);
    const auto close = TitleBar::buttonRect(fixed, Button::Close, surface.width()).center();
    const auto minimize = TitleBar::buttonRect(fixed, Button::Minimize, surface.width()).center();
    // On a fixed-size window minimise moves up beside close, and the third place from the
    // right belongs to the title.
    const auto resizable = window(kEveryButton, true);
    const auto maximizeOfResizable =
        TitleBar::buttonRect(resizable, Button::Maximize, surface.width()).center();
    const auto thirdPlace =
        TitleBar::buttonRect(resizable, Button::Minimize, surface.width()).center();
    const int none = 0;
    QTest::newRow("content") << false << QPointF(200, 150) << int(Hit::Content) << none << none;
    QTest::newRow("title") << false << QPointF(100, 15) << int(Hit::Title) << none << none;
    QTest::newRow("close") << false << close << int(Hit::ButtonArea) << int(Button::Close) << none;
    QTest::newRow("minimise (fixed size: beside close)")
        << false << minimize << int(Hit::ButtonArea) << int(Button::Minimize) << none;
    QTest::newRow("third place, fixed size")
        << false << thirdPlace << int(Hit::Title) << none << none;
    QTest::newRow("maximise, resizable")
        << true << maximizeOfResizable << int(Hit::ButtonArea) << int(Button::Maximize) << none;
    QTest::newRow("left border, fixed size: nothing to resize")
        << false << QPointF(1, 150) << int(Hit::Content) << none << none;
    QTest::newRow("left border, resizable")
        << true << QPointF(1, 150) << int(Hit::Edge) << none << int(Qt::LeftEdge);
    QTest::newRow("bottom right corner, resizable") << true << QPointF(399, 299) << int(Hit::Edge)
                                                    << none << int(Qt::RightEdge | Qt::BottomEdge);
    QTest::newRow("top edge over the title, resizable")
        << true << QPointF(200, 0) << int(Hit::Edge) << none << int(Qt::TopEdge);
}

void TestTitleBar::hitAt() {
    QFETCH(bool, resizable);
    QFETCH(QPointF, point);
    QFETCH(int, kind);
    const Hit hit = TitleBar::hitAt(window(kEveryButton, resizable), point, QSize(400, 300));
    QCOMPARE(int(hit.kind), kind);
    if (hit.kind == Hit::ButtonArea) {
        QTEST(int(hit.button), "button");
    }
    QTEST(int(hit.edges), "edges");
}

void TestTitleBar::paintsOnlyItsButtons() {
    const QSize surface(370, 330);
    const TitleBar::Window fixed = describedMainWindow();
    TitleBar::Window resizable = fixed;
    resizable.flags |= Qt::WindowMaximizeButtonHint;
    resizable.resizable = true;
    const QImage shown = paintedTitleBar(fixed, surface);
    const QImage withMaximize = paintedTitleBar(resizable, surface);
    const auto square = [&](const TitleBar::Window& described, Button button) {
        return TitleBar::buttonRect(described, button, surface.width()).toRect();
    };
    QVERIFY(marks(withMaximize, square(resizable, Button::Maximize)) > 0);
    // Close, then minimise beside it, glyph for glyph; then nothing where a third would be.
    for (const Button button : {Button::Close, Button::Minimize}) {
        QCOMPARE(shown.copy(square(fixed, button)), withMaximize.copy(square(resizable, button)));
        QVERIFY(marks(shown, square(fixed, button)) > 0);
    }
    QCOMPARE(marks(shown, square(resizable, Button::Minimize)), 0);
    // The content is left to the window.
    const QRect content = QRect(QPoint(), surface).marginsRemoved(TitleBar::margins());
    QCOMPARE(shown.pixel(content.center()), qRgba(0, 0, 0, 0));
    QCOMPARE(marks(shown, content), 0);
}

QTEST_MAIN(TestTitleBar)
#include "test_title_bar.moc"
