#pragma once

#include "scheme_palette.h"

#include <QString>
#include <QVariant>

#include <optional>

// Which colour scheme the window takes, from what the user asked and what the desktop says.
// Each reader takes the text or value as the desktop hands it over and answers nothing when it
// says nothing either way.

// `--theme`: system (follow the desktop), light or dark.
enum class ThemeChoice { System, Light, Dark };
std::optional<ThemeChoice> ThemeChoiceFromText(const QString& text);

// The settings portal's org.freedesktop.appearance color-scheme: 1 prefers dark, 2 light, 0 has
// no preference (light, the window's own).
ColourScheme SchemeFromPortal(quint32 value);

// GNOME's org.gnome.desktop.interface color-scheme and gtk-theme as `gsettings get` prints
// them ('prefer-dark', 'Adwaita-dark'), either empty when not read. An explicit preference
// wins; with 'default' or none, a GTK theme named ...-dark is dark.
std::optional<ColourScheme> SchemeFromGnome(const QString& colorScheme, const QString& gtkTheme);

// KDE's kdeglobals: dark when [General] ColorScheme names a dark scheme or [Colors:Window]
// BackgroundNormal is a dark colour ("r,g,b"); light when either is there and not dark.
std::optional<ColourScheme> SchemeFromKdeGlobals(const QString& text);

// Windows' AppsUseLightTheme (HKCU\Software\Microsoft\Windows\CurrentVersion\Themes\Personalize):
// 0 is dark, another number light; nothing when the value is not there.
std::optional<ColourScheme> SchemeFromAppsUseLightTheme(const QVariant& value);

// The scheme shown: the user's choice, else the desktop's, else light.
ColourScheme ChosenScheme(ThemeChoice choice, std::optional<ColourScheme> desktop);
