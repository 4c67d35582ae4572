#pragma once

#include "pseudo_terminal.h"

#include <QByteArray>
#include <QString>

#include <termios.h>

// A pseudo-terminal pair in raw mode. The test plays the far end of the cable on the master
// side; the utility opens the slave path like any serial device. The fixture keeps the slave
// open too, as a cable that is always plugged in: without that, reads at the master fail as
// after a hang-up whenever the utility closes its side.
class PtyPair {
  public:
    PtyPair();
    PtyPair(const PtyPair&) = delete;
    PtyPair& operator=(const PtyPair&) = delete;

    QString slavePath() const { return m_line.slavePath(); }
    // Where serial programs lock this terminal: /run/lock/LCK..pts_3 for /dev/pts/3.
    QString lockFilePath() const;

    // Writes at the far end. False when the cable has been pulled.
    bool write(const QByteArray& bytes);
    // Everything the utility wrote that arrives within `milliseconds`, while the Qt event loop
    // keeps running. Stops early once `expected` bytes are there (0: wait the whole time).
    QByteArray read(int milliseconds, int expected = 0);
    // Waits, while the Qt event loop runs, until the utility has read everything written at
    // the far end so far. False when bytes are still unread after `milliseconds`.
    bool waitUntilTaken(int milliseconds);
    // How many bytes written at the far end wait unread at the utility's end.
    int unread() const;
    // Pulls the cable: closes the far end and the fixture's own slave, so the utility's side
    // hangs up.
    void pullCable();
    // The line settings the utility's side of the cable has now.
    termios lineSettings() const;

    // The same for any terminal this process has open, `terminal` being a descriptor of it.
    static bool waitUntilTaken(int terminal, int milliseconds);

  private:
    PseudoTerminal m_line;
};
