#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>

class QAction;
class QWidget;

// An action on `window`'s context menu, its shortcut shown there.
QAction* AddMenuAction(QWidget* window, const QString& text, const QKeySequence& shortcut = {});

// Keeps `followers` enabled exactly when `leader` is, whoever enables or disables it.
void FollowEnabled(QWidget* leader, const QList<QAction*>& followers);
