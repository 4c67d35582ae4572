#pragma once

#include "scheme_palette.h"

#include <QElapsedTimer>
#include <QObject>
#include <QVariant>

#include <memory>
#include <optional>

// What the desktop prefers, light or dark, read when made and followed while the program runs.
// Linux: the settings portal, asked without waiting for it, and its news of a change; where no
// portal answers, GNOME's setting (gsettings) or KDE's (kdeglobals), read once. Windows: the
// AppsUseLightTheme value, read again when Windows says the user's colours changed.
class DesktopScheme : public QObject {
    Q_OBJECT
  public:
    explicit DesktopScheme(QObject* parent = nullptr);
    ~DesktopScheme() override;

    // The desktop's preference as far as it has said; nothing while it has not.
    std::optional<ColourScheme> preference() const { return m_preference; }
    // Whether the first reading is over, answered or not.
    bool hasAnswered() const { return m_answered; }
    // Waits for the first reading until at most `budgetMs` after it began, running the events
    // meanwhile. A desktop that answers later is still heard: changed() tells it.
    void waitForAnswer(int budgetMs);

    // A setting the portal reports (its SettingChanged signal, or its answer to Read): the
    // appearance's color-scheme is taken, every other one ignored.
    void takePortalSetting(const QString& group, const QString& key, const QVariant& value);

  signals:
    // The preference became known, or changed.
    void changed(ColourScheme scheme);
    // The first reading is over.
    void answered();

  private:
#ifndef _WIN32
    void readDesktopFiles();
#endif
    void settle(std::optional<ColourScheme> scheme);
    void finishAnswer();

    struct Reader; // the platform's own: the bus, the running gsettings or the event filter
    std::unique_ptr<Reader> m_reader;
    QElapsedTimer m_clock;
    std::optional<ColourScheme> m_preference;
    bool m_answered = false;
};
