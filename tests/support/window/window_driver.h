#pragma once

#include "port_fixtures.h"
#include "pty_pair.h"
#include "qtrv.h"

#include <map>
#include <memory>

// The window's controls by the names the design gives them: "tLogo", "pCPort", "bSave", ...
std::map<QString, QWidget*> ControlsByName(QTRV& window);

// The window on a controller played by the test: port 1 is the far end of `controller`.
class WindowDriver {
  public:
    // How long the far end waits for what the window must send, in ms. Only a failing test waits
    // this out, so it is generous: a machine busy building may hold the window back for seconds.
    static constexpr int kPatience = 10000;

    WindowDriver();

    QTRV& window() { return *m_window; }
    PtyPair& controller() { return *m_controller; }

    void click(QWidget* control);
    void type(QWidget* box, const QString& text); // replaces the box's text as a user would
    // Connects and returns what the controller received in answer.
    QByteArray connectLink();
    // Connects and has the controller answer with `report`; true when the window took it in.
    bool connectWithReport(const QByteArray& report);
    // Clicks Save and returns the bytes that reached the controller.
    QByteArray save();

    static QByteArray report(const QString& fields); // "x,1,2,..." plus a line end, padded to 49
    static QByteArray typicalReport();

  private:
    std::unique_ptr<PtyPair> m_controller;
    std::unique_ptr<QTRV> m_window;
};
