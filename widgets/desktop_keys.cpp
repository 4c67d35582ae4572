#include "desktop_keys.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QShortcut>
#include <QWindow>

namespace {

// Enter and Return click the button they are sent to. (A push button outside a dialog takes
// them only as default button, which the window has none of.)
class EnterPresses : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) {
            return false;
        }
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (!enter || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
            return false;
        }
        auto* button = static_cast<QPushButton*>(watched);
        if (!key->isAutoRepeat() && button->isEnabled()) {
            button->click();
        }
        return true;
    }
};

} // namespace

void UseDesktopKeys(QWidget* window, const QList<QPushButton*>& buttons) {
    auto* enter = new EnterPresses(window);
    for (QPushButton* button : buttons) {
        button->installEventFilter(enter);
    }
    // The window system turns the Menu key into a keyboard context-menu request to the window,
    // which hands it to the focused control; Shift+F10 makes the same request.
    auto* menuKey = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10), window);
    QObject::connect(menuKey, &QShortcut::activated, window, [window] {
        if (QWindow* handle = window->windowHandle()) {
            QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(), QPoint());
            QCoreApplication::sendEvent(handle, &request);
        }
    });
}
