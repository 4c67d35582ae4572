#pragma once

#include "conversation_rules.h"
#include "serial_link.h"

#include <QByteArray>
#include <QObject>
#include <QString>

class QTimer;

// The conversation with the controller, as the window and qtrvctl both hold it, over a link
// that its user owns and has pointed at a port: open with the line settings, the read request,
// received text gathered into whole reports, the save command, and a close that lets everything
// written reach the line. The user hears of each whole report, each line that is not one, and a
// lost link through the signals. The rules it follows are ConversationRules'; this class gives
// them the port and the quiet gap's timer.
class ControllerConversation : public QObject {
    Q_OBJECT
  public:
    using Waking = ConversationRules::Waking;

    ControllerConversation(SerialLink& link, Waking waking, QObject* parent = nullptr);

    // Opens the port the link points at with the line settings; nothing of an earlier link is
    // carried over.
    SerialLink::OpenResult open();
    // Sends the read request. Whatever arrived before it is never taken: the answer is the first
    // report after the request. False when the port did not take it.
    bool requestReport();
    // Sends a save command. False when the port did not take it.
    bool sendSave(const std::string& command);
    // Writes out what is still queued, then closes.
    void close();
    // Forgets the unfinished line and waits for a whole report again.
    void clear();

    // Bytes of the unfinished line held now.
    std::size_t held() const { return m_rules.held(); }
    // How messages name the port with its device: "2 (/dev/ttyS0)", "/dev/pts/3",
    // "/dev/serial/by-id/usb-FTDI... (/dev/ttyUSB0)".
    QString portDescription() const;

  signals:
    // A whole report, with the line it came in (without its line end).
    void reportReceived(const QByteArray& line, const TuningParameters& report);
    // A whole line that is not a report; empty for a line that outgrew the receive buffer.
    void unreadableReceived(const QByteArray& line);
    // The link went down; the port is closed. Told after every report read before the loss and
    // once the unfinished line is forgotten: the window and qtrvctl both hear the loss here.
    void linkLost();

  private:
    void commEvent();
    qsizetype readWaiting(); // the bytes read
    void takeQuietReport();
    void tell(const ConversationRules::Heard& heard);
    bool send(const std::string& command);
    void setThreshold();

    SerialLink& m_link;
    ConversationRules m_rules;
    QTimer* m_quiet; // runs while an unfinished line waits for more
};
