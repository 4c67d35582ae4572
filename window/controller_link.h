#pragma once

#include "controller_conversation.h"
#include "serial_link.h"

#include <QObject>
#include <QString>

class StatusLine;
class WireLog;

// The window's link to the controller: the port (MSComm1) and the conversation held over it.
// It opens the port the user typed, asks for reports and sends saves, and hands on each report
// parsed, each answer that is not one, and the link's loss, all as the conversation heard them. It
// shows nothing itself but the reason a port did not open.
class ControllerLink : public QObject {
    Q_OBJECT
  public:
    ControllerLink(PortCatalogue catalogue, StatusLine* status, QObject* parent = nullptr);

    SerialLink* port() const { return m_port; }
    bool isOpen() const { return m_port->isOpen(); }

    // Opens the port `typed` names (a number, COMn or a device path). False, with the reason on
    // the status line, when it did not open: nothing else changes.
    bool open(const QString& typed);
    // Asks for the controller's report. A request the port does not take shows as a lost link.
    bool requestReport() { return m_conversation->requestReport(); }
    // Sends a save command; false when the port did not take it.
    bool sendSave(const std::string& command) { return m_conversation->sendSave(command); }
    // Writes out what is queued and closes the port.
    void close() { m_conversation->close(); }
    // Forgets a report begun on a link that went down.
    void forgetUnfinished() { m_conversation->clear(); }

    // The open link's device as the tune history names it, looked up once a link; its number.
    QString device();
    int portNumber() const { return m_port->chosenPortNumber().value_or(0); }

    // Logs every byte of the link to `log` (kept by the caller).
    void useWireLog(WireLog* log);

  signals:
    void reportReceived(const TuningParameters& report);
    void unreadableReceived();
    // The link went down; the port is closed and the conversation has forgotten the unfinished
    // report.
    void linkLost();
    // The wire log cannot be written any more; delivered after the reaction that was writing.
    void wireLogStopped(const QString& reason);

  private:
    SerialLink* m_port;
    ControllerConversation* m_conversation;
    StatusLine* m_status;
    QString m_device; // the open link's stable device name, once looked up
};
