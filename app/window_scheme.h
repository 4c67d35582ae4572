#pragma once

#include "colour_scheme.h"
#include "desktop_scheme.h"
#include "scheme_palette.h"

#include <QObject>

#include <memory>

// The window's colour scheme: the one `--theme` names, or the desktop's, followed while the
// program runs. Made once the application exists and before the window; settle() before the
// window shows.
class WindowScheme : public QObject {
    Q_OBJECT
  public:
    // How long the window may wait, counted from the scheme's making, for the desktop to say
    // what it prefers before it shows. A desktop that answers later turns it then.
    static constexpr int kWaitBeforeShowMs = 100;

    explicit WindowScheme(ThemeChoice choice, QObject* parent = nullptr);

    // Shows the scheme, after the desktop has answered or its time has run out.
    void settle();
    ColourScheme shown() const { return m_look.shown(); }
    // The desktop's reader, when the scheme follows it.
    DesktopScheme* desktop() const { return m_desktop.get(); }

  private:
    void show(std::optional<ColourScheme> desktop);

    ThemeChoice m_choice;
    SchemeLook m_look;
    std::unique_ptr<DesktopScheme> m_desktop;
};
