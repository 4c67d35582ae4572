#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// Whether the window can reach a display, asked before the application object is made: Qt
// aborts when no platform plugin starts, with advice ("Reinstalling the application may fix
// this problem") that helps nobody.
struct DisplaySetting {
    QString platform;                // -platform or QT_QPA_PLATFORM; empty: Qt's own choice
    QString x11Display;              // -display or DISPLAY
    QString waylandDisplay;          // WAYLAND_DISPLAY
    bool waylandSession = false;     // XDG_SESSION_TYPE=wayland
    bool waylandSocketGiven = false; // WAYLAND_SOCKET: a connection handed over, none to find
    QString runtimeFolder;           // XDG_RUNTIME_DIR, where Wayland sockets live
    QStringList pluginFolders;       // folders that may hold Qt's platform plugins

    // The setting of this process: its environment, `platformOption` and `displayOption` from
    // the command line (empty when not given) and Qt's plugin folders.
    static DisplaySetting ofThisProcess(const QString& platformOption,
                                        const QString& displayOption);
};

// The one line to print when no display can be reached ("cannot open display :5"), naming the
// cause and the remedy; nothing when one can, or when the platform needs no display
// (offscreen, vnc, ...).
std::optional<QString> DisplayProblem(const DisplaySetting& setting);
