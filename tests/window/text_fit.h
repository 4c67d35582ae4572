#pragma once

#include <QList>
#include <QString>

#include <optional>

class QMenu;
class QWidget;
class StatusLine;

// A text in the control that shows it: the room it needs, measured with the control's own font
// and the style's margins around it, and the room the control has, across or down.
struct Fit {
    QString control; // the control's object name, else its class
    QString text;
    int needs = 0; // pixels
    int has = 0;
    bool high = false; // the room down, not across

    bool fits() const { return needs <= has; }
    // <control> "<text>" needs N px, has M px ("px high" when it is the height).
    QString said() const;
};

// Every text shown by a control of `root` that is visible with it (root itself included):
// labels (wrapped ones over the lines their height holds), buttons, check boxes and radio
// buttons with their indicators, group box titles, combo boxes' current texts, text boxes and
// the header sections of lists.
QList<Fit> TextsIn(const QWidget* root);
// Those of them that do not fit.
QList<Fit> MisfitsIn(const QWidget* root);

// A menu grows with its texts; it fits while it is no wider than `room` (the screen's). Named by
// its widest text.
Fit MenuFit(const QMenu* menu, int room);

// The first character of `text` in a script that no installed font writes, as the font
// database tells (Latin, Cyrillic and Chinese are asked); a null character when there is none.
// A text with one cannot be measured: its missing glyphs are drawn as boxes.
QChar Unwritten(const QString& text);

// The status line shortens a message that does not fit; one that has to show whole does not.
std::optional<Fit> StatusMisfit(const StatusLine* line);
