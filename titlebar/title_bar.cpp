/*
 * Lays out, hit-tests and paints a frame that a window draws around itself, all from a plain
 * Window snapshot that describe reads off a QWindow. buttons decides which buttons show and in
 * which order, and buttonRect places each one from the right-hand end. hitAt and paint both go
 * through those two, so a point always lands on the square that was drawn for it. Every function
 * is static and takes the surface size per call; the only shared state is the constants below.
 */
#include "title_bar.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <QWindow>

namespace {

// Logical pixels: the side and bottom border, and the bar height, which is the whole top margin.
// Button and icon squares are kButtonSize and kIconSize, and kButtonSpacing separates them from
// each other and from the ends.
constexpr int kBorder = 3;
constexpr int kTitleHeight = 30;
constexpr int kButtonSize = 22;
constexpr int kButtonSpacing = 5;
constexpr int kIconSize = 22;

// An inactive window takes the Disabled group's text colour, so its title and glyphs are dimmed.
QColor foreground(const TitleBar::Window& window) {
    const QPalette palette = QGuiApplication::palette();
    return palette.color(window.active ? QPalette::Active : QPalette::Disabled,
                         QPalette::WindowText);
}

// Draws one glyph inside its square with the painter's current pen; save and restore keep the
// width, antialiasing and brush set here from reaching the next button or the title.
void paintButton(QPainter& painter, TitleBar::Button button, QRectF square, bool maximized,
                 const QColor& background) {
    painter.save();
    QPen pen = painter.pen();
    switch (button) {
    case TitleBar::Button::Close: {
        painter.setRenderHint(QPainter::Antialiasing);
        pen.setWidthF(2);
        painter.setPen(pen);
        // For a 22-pixel square half is about 4.8, so each stroke of the cross spans about 9.6
        // pixels.
        const qreal half = square.height() / 4.6;
        const QPointF centre = square.center();
        painter.drawLine(centre + QPointF(-half, -half), centre + QPointF(half, half));
        painter.drawLine(centre + QPointF(-half, half), centre + QPointF(half, -half));
        break;
    }
    case TitleBar::Button::Maximize: {
        const QRectF box = square.adjusted(5, 6, -5, -6);
        // Restored-size glyph: the back rectangle is drawn first, then the front one filled with
        // the background so it hides the back's lines where they overlap.
        if (maximized) {
            painter.drawRect(box.adjusted(2, 0, 0, -2));
            painter.setBrush(background);
            painter.drawRect(box.adjusted(0, 2, -2, 0));
        } else {
            painter.drawRect(box);
            painter.drawLine(box.topLeft() + QPointF(0, 1), box.topRight() + QPointF(0, 1));
        }
        break;
    }
    case TitleBar::Button::Minimize: {
        pen.setWidthF(2);
        painter.setPen(pen);
        const QRectF line = square.adjusted(6, 6, -6, -6);
        painter.drawLine(line.bottomLeft(), line.bottomRight());
        break;
    }
    }
    painter.restore();
}

} // namespace

TitleBar::Window TitleBar::describe(const QWindow& window) {
    Window described;
    described.title = window.title();
    described.icon = window.icon();
    described.flags = window.flags();
    // Equal minimum and maximum sizes mean a fixed-size window, which gets no Maximize button and
    // no resize edges.
    described.resizable = window.minimumSize() != window.maximumSize();
    described.maximized = window.windowStates() & Qt::WindowMaximized;
    described.active = window.isActive();
    return described;
}

QMargins TitleBar::margins() {
    return {kBorder, kTitleHeight, kBorder, kBorder};
}

QList<TitleBar::Button> TitleBar::buttons(const Window& window) {
    // Right to left, as they are laid out from the right-hand end.
    QList<Button> list;
    if (window.flags & Qt::WindowCloseButtonHint) {
        list << Button::Close;
    }
    if ((window.flags & Qt::WindowMaximizeButtonHint) && window.resizable) {
        list << Button::Maximize;
    }
    if (window.flags & Qt::WindowMinimizeButtonHint) {
        list << Button::Minimize;
    }
    return list;
}

QRectF TitleBar::buttonRect(const Window& window, Button button, int surfaceWidth) {
    // Index 0 is the rightmost square. With surfaceWidth 400, right is 392: index 0 spans 370 to
    // 392, index 1 starts at 343, index 2 at 316, and y is (30 - 22) / 2 = 4. A button not offered
    // gets an empty rect, which contains no point.
    const qsizetype index = buttons(window).indexOf(button);
    if (index < 0) {
        return {};
    }
    const qreal right = surfaceWidth - kBorder - kButtonSpacing;
    const qreal left = right - kButtonSize * (index + 1) - kButtonSpacing * index;
    return {left, (kTitleHeight - kButtonSize) / 2.0, qreal(kButtonSize), qreal(kButtonSize)};
}

TitleBar::Hit TitleBar::hitAt(const Window& window, QPointF point, QSize surface) {
    Hit hit;
    const QRectF content = QRectF(QPointF(), surface).marginsRemoved(margins());
    if (content.contains(point)) {
        return hit;
    }
    // Only a resizable, unmaximized window has edges; a corner sets two, such as Left and Top for
    // the point (0, 0).
    if (window.resizable && !window.maximized) {
        if (point.x() < kBorder) {
            hit.edges |= Qt::LeftEdge;
        } else if (point.x() >= surface.width() - kBorder) {
            hit.edges |= Qt::RightEdge;
        }
        if (point.y() < kBorder) {
            hit.edges |= Qt::TopEdge;
        } else if (point.y() >= surface.height() - kBorder) {
            hit.edges |= Qt::BottomEdge;
        }
        if (hit.edges) {
            hit.kind = Hit::Edge;
            return hit;
        }
    }
    for (const Button button : buttons(window)) {
        if (buttonRect(window, button, surface.width()).contains(point)) {
            hit.kind = Hit::ButtonArea;
            hit.button = button;
            return hit;
        }
    }
    // What remains is the bar above kTitleHeight; a side or bottom border point that was not an
    // edge is reported as Content.
    hit.kind = point.y() < kTitleHeight ? Hit::Title : Hit::Content;
    return hit;
}

void TitleBar::paint(QPainter& painter, const Window& window, QSize surface) {
    const QColor background = QGuiApplication::palette().color(QPalette::Active, QPalette::Window);
    const QRect whole(QPoint(), surface);
    const QRect content = whole.marginsRemoved(margins());
    painter.save();
    // The frame: everything outside the content, in the window's own colour.
    painter.setClipRegion(QRegion(whole).subtracted(content));
    // The clip keeps this fill to the frame.
    painter.fillRect(whole, background);
    painter.setPen(foreground(window));

    int titleLeft = kBorder + kButtonSpacing;
    if (!window.icon.isNull()) {
        window.icon.paint(&painter,
                          QRect(titleLeft, (kTitleHeight - kIconSize) / 2, kIconSize, kIconSize));
        titleLeft += kIconSize + kButtonSpacing;
    }
    qreal titleRight = surface.width() - kBorder - kButtonSpacing;
    // Buttons come right to left, so after the loop titleRight sits one spacing left of the
    // leftmost button.
    for (const Button button : buttons(window)) {
        const QRectF square = buttonRect(window, button, surface.width());
        paintButton(painter, button, square, window.maximized, background);
        titleRight = square.left() - kButtonSpacing;
    }

    if (!window.title.isEmpty() && titleRight > titleLeft) {
        QFont font = QGuiApplication::font();
        font.setPixelSize(14);
        painter.setFont(font);
        // Centred on the whole bar where it fits, otherwise between the icon and the buttons.
        const QRectF space(titleLeft, 0, titleRight - titleLeft, kTitleHeight);
        const QString shown =
            painter.fontMetrics().elidedText(window.title, Qt::ElideRight, int(space.width()));
        const qreal width = painter.fontMetrics().horizontalAdvance(shown);
        qreal left = (surface.width() - width) / 2;
        // Clamped into the free space. With a 400-pixel surface, no icon and three buttons, space
        // runs 8 to 311: a 100-pixel title centres at 150 and stays there, while a 280-pixel one
        // would centre at 60 and is pushed to 31 so it ends at the buttons.
        left = qBound(space.left(), left, space.right() - width);
        painter.drawText(QRectF(left, 0, width + 1, kTitleHeight), Qt::AlignLeft | Qt::AlignVCenter,
                         shown);
    }
    painter.restore();
}
