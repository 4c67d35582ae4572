#pragma once

#include "box_texts.h"
#include "save_fields.h"

#include <QObject>
#include <QString>

#include <array>
#include <optional>

class QWidget;

// Settings the window shows but the controller does not hold: each such control is marked (in
// italics, and "changed, not saved" for screen readers), and before a way out would drop them
// the user is asked whether to save. What the controller holds is known as the save fields of
// its latest report or of the latest save that went out. A switch button so marked is named
// with its change ("TPS Reverse, changed from Normal, not saved"), and one whose change is to be
// checked before riding (RidingChecks) shows a warning sign beside its caption as well.
class UnsentMarks : public QObject {
    Q_OBJECT
  public:
    // `controls`: the six boxes and the three switch buttons, in the record's order. The
    // question is asked over `window`.
    UnsentMarks(const std::array<QWidget*, 9>& controls, QWidget* window);

    // What the controller holds now (a report taken in, a save that went out); no mark stays.
    void noteHeld(const SaveFields& held);
    // One setting's mark, for what the window would send for it now.
    void mark(int setting, const std::optional<std::string>& now);
    void markAll(const SaveFields& now);
    // What a save of `sending` would change that is to be checked before riding, as the
    // sentence to say after "Save was successful!" (with a space before it); empty when nothing.
    QString ridingCheck(const SaveFields& sending) const;
    // Whether the window would send anything else than the controller holds.
    bool differ(const SaveFields& now) const;
    // "Acceleration %: 100 → 150", one line per unsent setting; `typed`: the box texts, quoted
    // where they hold no number.
    QString describe(const SaveFields& now, const BoxTexts& typed) const;

    enum class Answer { Save, Discard, Cancel };
    // `asked` ("Save the changed settings to QTRV before closing?"), the changes listed below it.
    Answer ask(const QString& asked, const SaveFields& now, const BoxTexts& typed);

  private:
    std::array<QWidget*, 9> m_controls;
    QWidget* m_window;
    std::optional<SaveFields> m_held; // as last reported or taken by the controller
};
