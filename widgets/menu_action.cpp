#include "menu_action.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace {

class EnabledFollower : public QObject {
  public:
    EnabledFollower(QWidget* leader, QList<QAction*> followers)
        : QObject(leader), m_leader(leader), m_followers(std::move(followers)) {
        leader->installEventFilter(this);
        follow();
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_leader && event->type() == QEvent::EnabledChange) {
            follow();
        }
        return false;
    }

  private:
    void follow() {
        for (QAction* action : m_followers) {
            action->setEnabled(m_leader->isEnabled());
        }
    }

    QWidget* m_leader;
    QList<QAction*> m_followers;
};

// The names of the keys in the menu's shortcuts and the sign between them, which Qt translates
// as it shows a shortcut, in its own context: marked here, the catalogues carry them too.
[[maybe_unused]] const char* const kShortcutKeys[] = {
    QT_TRANSLATE_NOOP("QShortcut", "Ctrl"), QT_TRANSLATE_NOOP("QShortcut", "Shift"),
    QT_TRANSLATE_NOOP("QShortcut", "Alt"), QT_TRANSLATE_NOOP("QShortcut", "Meta"),
    QT_TRANSLATE_NOOP("QShortcut", "+")};

} // namespace

QAction* AddMenuAction(QWidget* window, const QString& text, const QKeySequence& shortcut) {
    auto* action = new QAction(text, window);
    action->setShortcut(shortcut);
    action->setShortcutVisibleInContextMenu(true);
    window->addAction(action);
    window->setContextMenuPolicy(Qt::ActionsContextMenu);
    return action;
}

void FollowEnabled(QWidget* leader, const QList<QAction*>& followers) {
    new EnabledFollower(leader, followers);
}
