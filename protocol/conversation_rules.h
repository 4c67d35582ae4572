#pragma once

#include "controller_messages.h"
#include "report_framer.h"

#include <chrono>
#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

// The rules of the conversation with the controller, apart from any port, timer or thread, so
// that every program that talks to it (the window, qtrvctl, the page) follows the same ones:
//
// - A read request's answer is the first report after it: whatever arrived before the request
//   (whole lines, and the rest of a line begun before it) is never taken.
// - Received text is cut into lines by the framer. A report without a line end is taken once
//   the line has been quiet for kQuietGap, when it is a whole report on its own
//   (ReportFramer::takeQuietReport).
// - A line that is byte for byte a command sent on this link is our own command coming back
//   (half-duplex adapters echo what they send): it is never a report.
// - The receive threshold: how many characters must wait before the reader is woken.
class ConversationRules {
  public:
    // How often the reader is woken by arrivals.
    enum class Waking {
        // Once a report's length of text is there (the line held so far and the characters
        // waiting), as the window's receive threshold has always been.
        ReportLength,
        // At every arrival, so that even a short line that is no report is seen at once.
        EachArrival,
    };

    // "57600,N,8,1": the controller's line.
    static constexpr const char* kLineSettings = "57600,N,8,1";
    // No report is shorter.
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

    // What one line of received text was.
    struct Heard {
        enum class Kind {
            Report,     // a whole report: `report` holds its settings
            Unreadable, // a line that is not a report; empty when it outgrew the buffer
            Echo,       // our own command come back
        };
        Kind kind = Kind::Unreadable;
        std::string line; // without its line end
        TuningParameters report = {};
    };

    explicit ConversationRules(Waking waking) : m_waking(waking) {}

    // A new link: nothing of an earlier one is carried over.
    void start();
    // The read request to send now. `early` is what waited unread when it was asked for: it
    // came before the request, so it is dropped with any line begun before.
    std::string requestReport(std::string_view early);
    // A command goes out; its coming back is then known as an echo. Returns it, to be written.
    const std::string& sent(const std::string& command);

    // Bytes read from the line.
    void received(std::string_view bytes);
    // The next whole line received, in order.
    std::optional<Heard> next();
    // Asked once the line has been quiet for kQuietGap since the last arrival (and nothing more
    // waits unread): a report that came without a line end.
    std::optional<Heard> quiet();

    // While true, the reader times the quiet gap from each arrival.
    bool waitsForQuiet() const { return m_framer.held() > 0; }
    // Characters that must wait unread before the reader is woken.
    int threshold() const;
    // Bytes of the unfinished line held now.
    std::size_t held() const { return m_framer.held(); }
    // Forgets the unfinished line and waits for a whole report again.
    void clear() { m_framer.clear(); }

  private:
    Heard hear(std::string text) const;

    Waking m_waking;
    ReportFramer m_framer;
    std::deque<std::string> m_sent; // the commands sent on this link, without line ends
};
