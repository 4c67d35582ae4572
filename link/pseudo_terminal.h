#pragma once

#include <QString>

// A pseudo-terminal pair in raw mode, for whoever plays the device at the far end of a line (the
// simulated controller, the tests): it writes and reads at the master, non-blocking, and the
// program under test opens the slave path like any serial device. The slave stays open here
// too, as a cable that is always plugged in: without that, reads at the master fail as after a
// hang-up whenever the other program closes its side. Linux only.
class PseudoTerminal {
  public:
    PseudoTerminal() = default;
    ~PseudoTerminal() { close(); }
    PseudoTerminal(const PseudoTerminal&) = delete;
    PseudoTerminal& operator=(const PseudoTerminal&) = delete;

    // Makes the pair. False, with the reason in `error`, when the system will not.
    bool open(QString* error);
    bool isOpen() const { return m_master >= 0; }
    // The far end's descriptor, -1 once closed.
    int master() const { return m_master; }
    // The cable's own hold on the slave side, -1 once closed.
    int slave() const { return m_slave; }
    // What the program under test opens: /dev/pts/N.
    QString slavePath() const { return m_slavePath; }
    // Pulls the cable: closes both ends, so the other program's side hangs up.
    void close();

  private:
    int m_master = -1;
    int m_slave = -1;
    QString m_slavePath;
};
