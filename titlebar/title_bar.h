#pragma once

#include <QIcon>
#include <QList>
#include <QMargins>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>

class QPainter;
class QWindow;

// The title bar and border the window draws around itself where the desktop leaves that to the
// program (Wayland compositors without server-side decorations, such as GNOME's and weston).
//
// It offers only the buttons the window asks for through its flags, and maximise only when the
// window can change size: a fixed-size window gets minimise and close. Everything is in logical
// pixels of the whole surface, border included; nothing here knows about Wayland.
class TitleBar {
  public:
    enum class Button { Minimize, Maximize, Close };

    // What was under a point, and for an edge which edges.
    struct Hit {
        enum Kind { Content, Title, ButtonArea, Edge } kind = Content;
        Button button = Button::Close;
        Qt::Edges edges;
    };

    // What the window says about itself.
    struct Window {
        QString title;
        QIcon icon;
        Qt::WindowFlags flags;
        bool resizable = false; // its minimum and maximum sizes differ
        bool maximized = false;
        bool active = true;
    };

    static Window describe(const QWindow& window);

    static QMargins margins();
    static QList<Button> buttons(const Window& window);

    // The button's square, counted from the right-hand end of a surface this wide.
    static QRectF buttonRect(const Window& window, Button button, int surfaceWidth);

    static Hit hitAt(const Window& window, QPointF point, QSize surface);

    // Paints border, icon, title and buttons; the content area is left untouched.
    static void paint(QPainter& painter, const Window& window, QSize surface);
};
