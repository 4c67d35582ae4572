#pragma once

#include "controller_messages.h"
#include "report_framer.h"
#include "serial_link.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <chrono>
#include <deque>
#include <string>

class QTimer;

// The conversation with the controller, as the window and qtrvctl both hold it, over a link
// that its user owns and has pointed at a port: open with the line settings, the read request,
// received text gathered into whole reports, the save command, and a close that lets everything
// written reach the line. The user hears of each whole report, each line that is not one, and a
// lost link through the signals.
//
// Received text is cut into lines by the framer. A report without a line end is taken once the
// line has been quiet for kQuietGap, when it is a whole report on its own (see
// ReportFramer::takeQuietReport). A line that is byte for byte a command sent on this link is
// our own command coming back (half-duplex adapters echo what they send): it is never a report,
// is dropped without a word and noted in the wire log.
class ControllerConversation : public QObject {
    Q_OBJECT
  public:
    // How often the user is woken by arrivals.
    enum class Waking {
        // Once a report's length of text is there (the line held so far and the characters
        // waiting), as the window's receive threshold has always been.
        ReportLength,
        // At every arrival, so that even a short line that is no report is seen at once.
        EachArrival,
    };

    // "57600,N,8,1": the controller's line.
    static QString LineSettings();
    // The receive threshold: no report is shorter.
    static constexpr int kReceiveThreshold = static_cast<int>(ReportFramer::kShortestReport);
    // How long the line must be quiet before a report without a line end is looked at.
    //
    // A report is 58 characters, 10 ms on the wire at 57600 baud. A USB adapter hands over what
    // it has received when its latency timer runs out (1 to 16 ms by default), so a report can
    // reach us in pieces up to 16 ms apart, and more on a loaded machine or a shared USB bus (a
    // busy scheduler, Windows' 15.6 ms timer tick). 150 ms is nine times the longest default
    // latency timer: a report that is still arriving is never cut into two quiet parts. The
    // gap alone cannot keep noise out, as text in bursts may pause for any time; that is the
    // framer's part: quiet text must be a whole report by itself, begun at a line start we saw
    // and never past the buffer, so a flood fails on its field count and then on the buffer
    // and stays skipped up to its line end. The cost is paid only by a controller that never
    // ends its report: 150 ms, once per report, well under what a user notices.
    static constexpr std::chrono::milliseconds kQuietGap{150};

    ControllerConversation(SerialLink& link, Waking waking, QObject* parent = nullptr);

    // Opens the port the link points at with the line settings; nothing of an earlier link is
    // carried over.
    SerialLink::OpenResult open();
    // Sends the read request. Whatever arrived before it (whole lines, and the rest of a line
    // begun before it) is never taken: the answer is the first report after the request. False
    // when the port did not take it.
    bool requestReport();
    // Sends a save command. False when the port did not take it.
    bool sendSave(const std::string& command);
    // Writes out what is still queued, then closes.
    void close();
    // Forgets the unfinished line and waits for a whole report again.
    void clear();

    // Bytes of the unfinished line held now.
    std::size_t held() const { return m_framer.held(); }
    // How messages name the port with its device: "2 (/dev/ttyS0)", "/dev/pts/3",
    // "/dev/serial/by-id/usb-FTDI... (/dev/ttyUSB0)".
    QString portDescription() const;
    // "Cannot open port %1: <reason>." with %1 left for the port's name, and the holder's
    // process id after the reason when `withHolder` and a lock file names it.
    static QString CannotOpen(const SerialLink::OpenResult& result, bool withHolder);

  signals:
    // A whole report, with the line it came in (without its line end).
    void reportReceived(const QByteArray& line, const TuningParameters& report);
    // A whole line that is not a report; empty for a line that outgrew the receive buffer.
    void unreadableReceived(const QByteArray& line);
    // The link went down; the port is closed.
    void linkLost();

  private:
    void commEvent();
    qsizetype readWaiting(); // the bytes read
    void takeQuietReport();
    void takeLine(const std::string& text);
    bool send(const std::string& command);
    bool isEcho(const std::string& text) const;
    void setThreshold();

    SerialLink& m_link;
    Waking m_waking;
    ReportFramer m_framer;
    QTimer* m_quiet;                // runs while an unfinished line waits for more
    std::deque<std::string> m_sent; // the commands sent on this link, without line ends
};
