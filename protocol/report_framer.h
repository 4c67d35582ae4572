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

    struct Line {
        std::string text;
        bool overlong = false; // the line outgrew kCapacity; `text` is empty
    };

    void append(std::string_view bytes);
    // The oldest whole line not yet taken.
    std::optional<Line> nextLine();

    // Bytes of the unfinished line held now (0 while an overlong line is being skipped).
    std::size_t held() const { return m_skipping ? 0 : m_partial.size(); }

    // For a controller that never ends its report with a line end: the unfinished line as it
    // stands, when it holds at least `minimum` bytes and its last field is closed by a comma, so
    // that no field can have been cut. Looked at once the line has gone quiet; the line stays.
    std::optional<std::string_view> closedUnfinished(std::size_t minimum) const;
    // The same line, taken out: what follows starts a new line.
    std::optional<std::string> takeClosedUnfinished(std::size_t minimum);

    void clear();

  private:
    std::deque<Line> m_lines;
    std::string m_partial;
    bool m_skipping = false;
};
