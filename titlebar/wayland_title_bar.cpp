// The window's own title bar under Wayland, loaded by Qt's Wayland client in place of its
// default one. Qt's default draws a maximise button on every window, fixed-size ones included,
// where it does nothing; this one draws what TitleBar lays out from the window's own hints.

#include "title_bar.h"

#include <QtWaylandClient/private/qwaylandabstractdecoration_p.h>
#include <QtWaylandClient/private/qwaylanddecorationplugin_p.h>

#include <QCoreApplication>
#include <QEvent>
#include <QPainter>
#include <QWindow>
#include <qpa/qplatformwindow.h>
#include <qpa/qwindowsysteminterface.h>

namespace {

using QtWaylandClient::QWaylandAbstractDecoration;
using QtWaylandClient::QWaylandInputDevice;

class WaylandTitleBar : public QWaylandAbstractDecoration {
  public:
    // The bar is painted in the application's colours: a new palette (the desktop turning dark)
    // paints it again.
    WaylandTitleBar() { QCoreApplication::instance()->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == QCoreApplication::instance() &&
            event->type() == QEvent::ApplicationPaletteChange) {
            update();
            if (window()) {
                window()->requestUpdate();
            }
        }
        return QWaylandAbstractDecoration::eventFilter(watched, event);
    }

    QMargins margins(MarginsType type) const override {
        return type == ShadowsOnly ? QMargins() : TitleBar::margins();
    }

    bool handleMouse(QWaylandInputDevice* device, const QPointF& local, const QPointF&,
                     Qt::MouseButtons buttons, Qt::KeyboardModifiers) override {
        const TitleBar::Hit hit = TitleBar::hitAt(described(), local, surfaceSize());
        switch (hit.kind) {
        case TitleBar::Hit::Content:
            m_pressed.reset();
            setMouseButtons(buttons);
            return false;
        case TitleBar::Hit::Edge:
            startResize(device, hit.edges, buttons);
            break;
        case TitleBar::Hit::Title:
            if (isRightClicked(buttons)) {
                showWindowMenu(device);
            } else {
                startMove(device, buttons);
            }
            break;
        case TitleBar::Hit::ButtonArea:
            // A button acts when it is released over the button it was pressed on.
            if (isLeftClicked(buttons)) {
                m_pressed = hit.button;
            } else if (isLeftReleased(buttons)) {
                if (m_pressed == hit.button) {
                    press(hit.button);
                }
                m_pressed.reset();
            }
            break;
        }
        setMouseButtons(buttons);
        return true;
    }

    bool handleTouch(QWaylandInputDevice* device, const QPointF& local, const QPointF&,
                     QEventPoint::State state, Qt::KeyboardModifiers) override {
        if (state != QEventPoint::Pressed) {
            return false;
        }
        const TitleBar::Hit hit = TitleBar::hitAt(described(), local, surfaceSize());
        switch (hit.kind) {
        case TitleBar::Hit::ButtonArea:
            press(hit.button);
            return true;
        case TitleBar::Hit::Title:
            setMouseButtons(Qt::NoButton);
            startMove(device, Qt::LeftButton);
            return true;
        case TitleBar::Hit::Edge:
            setMouseButtons(Qt::NoButton);
            startResize(device, hit.edges, Qt::LeftButton);
            return true;
        case TitleBar::Hit::Content:
            break;
        }
        return false;
    }

  protected:
    void paint(QPaintDevice* device) override {
        // The image is the whole surface at the buffer's scale.
        QPainter painter(device);
        const qreal ratio = device->devicePixelRatioF();
        TitleBar::paint(painter, described(),
                        QSize(qRound(device->width() / ratio), qRound(device->height() / ratio)));
    }

  private:
    TitleBar::Window described() const { return TitleBar::describe(*window()); }

    // In the surface's own pixels, as the pointer positions are: the platform window's size
    // (the window's, times any scale factor Qt applies) with the frame around it.
    QSize surfaceSize() const {
        return window()->handle()->geometry().size().grownBy(TitleBar::margins());
    }

    void press(TitleBar::Button button) {
        QWindow* shown = window();
        switch (button) {
        case TitleBar::Button::Close:
            QWindowSystemInterface::handleCloseEvent(shown);
            break;
        case TitleBar::Button::Maximize:
            shown->setWindowStates(shown->windowStates() ^ Qt::WindowMaximized);
            break;
        case TitleBar::Button::Minimize:
            shown->setWindowState(Qt::WindowMinimized);
            break;
        }
    }

    std::optional<TitleBar::Button> m_pressed;
};

} // namespace

class WaylandTitleBarPlugin : public QtWaylandClient::QWaylandDecorationPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QWaylandDecorationFactoryInterface_iid FILE "wayland_title_bar.json")
  public:
    QWaylandAbstractDecoration* create(const QString&, const QStringList&) override {
        return new WaylandTitleBar;
    }
};

#include "wayland_title_bar.moc"
