#pragma once

#include <QLabel>

// The window's status line: a label two lines high that shows each message whole when it fits.
// A message too long for it is shortened so that what matters still shows: a name in it (a file
// or device path) gives way in its middle first, then the message's end. The whole message is
// then the line's tooltip and its accessible description, so neither the mouse nor a screen
// reader loses any of it.
//
// (Messages are fitted when they are set and when the font or size changes; text() is what
// shows, message() the whole.)
class StatusLine : public QLabel {
    Q_OBJECT
  public:
    explicit StatusLine(QWidget* parent = nullptr);

    // Shows `message`, shortened at its end if it must be. It hides QLabel::setText, so every
    // message the window sets through its status line is fitted.
    void setText(const QString& message);
    // Shows `sentence` with `name` in the place of its first %1 (its other places filled
    // already). When it does not fit, the name gives way in its middle; when too little of the
    // name would be left to tell it by, `withoutName` (the same message put without naming it,
    // a whole sentence too) shows instead, if given.
    void setText(const QString& sentence, const QString& name,
                 const QString& withoutName = QString());

    // The message as given, whole; text() is what shows.
    const QString& message() const { return m_whole; }

  protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void fit();
    bool fits(const QString& text) const;

    QString m_whole;
    QString m_before; // the message around the name that gives way; all empty when none does
    QString m_name;
    QString m_after;
    QString m_withoutName;
    bool m_shortened = false;
    QString m_description; // the accessible description while the message is whole
};
