#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

// Cuts received bytes into whole lines. A line ends at a carriage return or a line feed; empty
// lines (the LF of a CR LF pair, a stray line end) are skipped. The window, the command-line
// companion and the simulated controller all frame what they receive with this class.
//
// Memory stays bounded: the unfinished line never holds more than kCapacity bytes. A line that
// grows past that cannot be a report; it is dropped up to its line end and comes out as one line
// marked overlong, so the caller can say that the answer could not be read.
class ReportFramer {
  public:
    static constexpr std::size_t kCapacity = 1024;
    // No report is shorter: the controller's nine settings with their commas.
    static constexpr std::size_t kShortestReport = 49;

    struct Line {
        std::string text;
        bool overlong = false; // the line outgrew kCapacity; `text` is empty
    };

    void append(std::string_view bytes);
    // The oldest whole line not yet taken.
    std::optional<Line> nextLine();

    // Bytes of the unfinished line held now (0 while a line is being skipped).
    std::size_t held() const { return m_skipping ? 0 : m_partial.size(); }
    // A line is being skipped up to its line end: it outgrew kCapacity, or it began before
    // dropUnfinished.
    bool skipping() const { return m_skipping; }

    // For a controller that never ends its report with a line end: the unfinished line as it
    // stands, when it holds at least `minimum` bytes and its last field is closed by a comma, so
    // that no field can have been cut. Looked at once the line has gone quiet; the line stays.
    std::optional<std::string_view> closedUnfinished(std::size_t minimum) const;
    // The same line, taken out: what follows starts a new line.
    std::optional<std::string> takeClosedUnfinished(std::size_t minimum);
    // The rule for a report that comes without a line end, to be asked once the line has gone
    // quiet: the unfinished line is taken out when, on its own, it is a whole report. It began
    // at a line start that was seen, holds at least kShortestReport bytes, its last field is
    // closed by a comma, it has exactly a report's ten fields and every setting reads. Text
    // that keeps coming (a flood) never passes: it outgrows the ten fields, then the buffer.
    std::optional<std::string> takeQuietReport();

    // Forgets the lines not yet taken and the unfinished one. The rest of that unfinished line
    // is still to come and has lost its start, so it is skipped, without a word, up to its line
    // end: only what follows a line end can begin a report.
    void dropUnfinished();

    void clear();

  private:
    std::deque<Line> m_lines;
    std::string m_partial;
    bool m_skipping = false;
    bool m_skippingSilently = false; // the skipped line is stale, not an answer to report
};
