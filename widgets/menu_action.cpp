#include "menu_action.h"

#include <QAction>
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
