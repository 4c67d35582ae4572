#pragma once

#include <QList>

class QPushButton;
class QWidget;

// The keys users of every desktop expect on `window`: Enter and Return press a focused button
// among `buttons` (Space already does), and Shift+F10 opens the context menu of the focused
// control, as the Menu key does.
void UseDesktopKeys(QWidget* window, const QList<QPushButton*>& buttons);
