#pragma once

#include <QPalette>
#include <QString>

// The two colour schemes of the window.
enum class ColourScheme { Light, Dark };

// The dark scheme: Fusion's roles in dark greys, text in near white, every text at least 4.5:1
// on what it is drawn on.
QPalette DarkPalette();

// The light scheme made from `start`, the palette the application began with: `start` itself
// when it is light, else `fusion` (Fusion's own light palette). A highlight too light for its
// text to read on it (Fusion's own is one) is darkened, keeping its hue, until the text reads.
QPalette LightPalette(const QPalette& start, const QPalette& fusion);

// Puts a scheme on the whole application: its palette, and for the dark one a style that paints
// with the palette. Made once the application exists, before anything else changes its look.
class SchemeLook {
  public:
    SchemeLook();

    // Shows `scheme`. A style that draws the system's own light controls (Windows' native one)
    // would show near-white text on them; the dark scheme then takes Fusion, or Qt's classic
    // Windows style where Fusion is not built in, and where neither is it leaves the window light
    // and returns false. The light scheme gives back the style the application began with.
    bool show(ColourScheme scheme);
    ColourScheme shown() const { return m_shown; }

  private:
    QPalette m_light;
    QString m_startStyle;
    bool m_styleChanged = false;
    ColourScheme m_shown = ColourScheme::Light;
};
