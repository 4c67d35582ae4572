#pragma once

#include "report_framer.h"

#include <QByteArray>
#include <QObject>
#include <QTimer>

class SerialLink;

// Gathers what the port hands over, in pieces of any size, into whole lines for the window.
// A line ends at its carriage return or line feed; what follows stays for the next line, and
// nothing is held past the port's 1024-byte receive buffer.
//
// The port's receive threshold keeps its meaning: reading starts once a report's length of text
// (the line held so far and the characters waiting) is there. A line that is never ended is
// taken as it stands once the line has been quiet for kQuietMilliseconds, but only when its last
// field is closed by a comma and it reads whole as a report.
class ReportReceiver : public QObject {
    Q_OBJECT
  public:
    static constexpr int kReportMinimum = 49; // a report is never shorter
    static constexpr int kQuietMilliseconds = 150;

    explicit ReportReceiver(SerialLink& link, QObject* parent = nullptr);

    // Reads all waiting text from the link, hands on each line it ends and sets the link's
    // receive threshold for the rest of the line.
    void readWaiting();
    // Forgets the unfinished line and sets the threshold back to a whole report.
    void clear();

    std::size_t held() const { return m_framer.held(); }

  signals:
    // A whole line without its line end. A line that outgrew the buffer comes as an empty text,
    // which never reads as a report.
    void lineReceived(const QByteArray& line);

  private:
    void takeQuietLine();
    void setThreshold();

    SerialLink& m_link;
    ReportFramer m_framer;
    QTimer* m_quiet; // runs while an unfinished line waits for more
};
