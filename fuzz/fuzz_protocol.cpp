// Property checks over any input: splitting, joining then splitting, report parsing, the save
// command and framing received bytes into lines. A broken property aborts, which libFuzzer reports
// as a finding.
#include "controller_messages.h"
#include "mod_strings.h"
#include "numbers.h"
#include "report_framer.h"
#include "save_fields.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

void require(bool holds, const char* what) {
    if (!holds) {
        std::fprintf(stderr, "property broken: %s\n", what);
        std::abort();
    }
}

void checkSplit(std::string_view text) {
    const auto trimmed = modStrings::SplitEscaped(text, ",", "\\", true);
    require(!trimmed.empty(), "split gives at least one field");
    for (const auto& field : trimmed) {
        require(field.empty() || (field.front() != ' ' && field.back() != ' '),
                "trimmed fields have no spaces at their ends");
    }
    const auto raw = modStrings::SplitEscaped(text, ",", "\\", false);
    require(raw.size() == trimmed.size(), "trimming never changes the number of fields");
}

// Elements cut from the input at line ends, kept only when the round trip is promised:
// not empty, no escape at the end but for the last, no spaces at either end, no NUL.
std::vector<std::string> roundTripList(std::string_view text) {
    std::vector<std::string> list;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        std::string element(text.substr(start, end - start));
        const bool usable = !element.empty() && element.front() != ' ' && element.back() != ' ' &&
                            element.back() != '\\' && element.find('\0') == std::string::npos;
        if (usable) {
            list.push_back(element);
        }
        start = end + 1;
    }
    return list;
}

void checkRoundTrip(std::string_view text) {
    const auto list = roundTripList(text);
    if (list.empty()) {
        return;
    }
    auto joinedList = list;
    const std::string joined = modStrings::JoinEscaped(joinedList, ",", "\\");
    require(modStrings::SplitEscaped(joined, ",", "\\", true) == list,
            "join then split gives the list back");
}

void checkReport(std::string_view text) {
    const TuningParameters before{1, 2, 3, 4, 5, 6, true, false, true};
    TuningParameters record = before;
    if (!ParseParameterReport(text, record)) {
        require(record == before, "a failed parse leaves the record untouched");
        return;
    }
    const auto fields = modStrings::SplitEscaped(text, ",", "\\", true);
    require(fields.size() >= 10, "a parsed report has ten fields");
    const float numbers[] = {record.Accel,     record.Decel,     record.Turn,
                             record.MaxOutput, record.MinOutput, record.LfbThreshold};
    for (int i = 0; i < 6; ++i) {
        require(static_cast<float>(*ReadNumber(fields[static_cast<std::size_t>(1 + i)])) ==
                    numbers[i],
                "every number of a parsed report is taken");
    }
    require(*ReadBoolean(fields[7]) == record.TpsReverse &&
                *ReadBoolean(fields[8]) == record.EbrakeCutOff &&
                *ReadBoolean(fields[9]) == record.CalibrateG,
            "every switch of a parsed report is taken");
}

bool isWellFormedSaveCommand(const std::string& command) {
    if (command.size() != 57 || command.compare(0, 2, "S,") != 0 || command.back() != '\r') {
        return false;
    }
    for (std::size_t field = 0; field < 9; ++field) {
        const std::size_t at = 2 + field * 6;
        for (std::size_t i = 0; i < 5; ++i) {
            if (command[at + i] < '0' || command[at + i] > '9') {
                return false;
            }
        }
        if (command[at + 5] != ',') {
            return false;
        }
    }
    return true;
}

void checkSaveCommand(std::string_view text) {
    BoxTexts boxes;
    std::size_t start = 0;
    for (auto& box : boxes) {
        const std::size_t end = std::min(text.find(';', start), text.size());
        box = std::string(text.substr(std::min(start, text.size()), end - std::min(start, end)));
        start = end + 1;
    }
    const auto command = SaveCommand(boxes, TuningParameters{0, 0, 0, 0, 0, 0, true, false, true});
    if (command) {
        require(isWellFormedSaveCommand(*command), "a save command is always well formed");
    }
}

// Every line, overlong ones as "\n" (a line never holds a line end), then what is held.
std::vector<std::string> frameAll(ReportFramer& framer, std::vector<std::string> lines) {
    while (auto line = framer.nextLine()) {
        require(line->overlong ? line->text.empty() : !line->text.empty(),
                "a line holds text unless it was overlong");
        require(line->text.size() <= ReportFramer::kCapacity, "a line fits the buffer");
        lines.push_back(line->overlong ? "\n" : std::move(line->text));
    }
    return lines;
}

// The same bytes framed whole and in pieces of 1 to 64 bytes, cut where the input's own bytes
// say, give the same lines; what is held never outgrows the buffer.
void checkFraming(std::string_view text) {
    ReportFramer whole;
    whole.append(text);
    const auto expected = frameAll(whole, {});
    ReportFramer pieces;
    std::vector<std::string> lines;
    std::size_t at = 0;
    for (std::size_t i = 0; at < text.size(); ++i) {
        const auto cut = std::min<std::size_t>(
            text.size() - at, 1 + static_cast<unsigned char>(text[i % text.size()]) % 64);
        pieces.append(text.substr(at, cut));
        at += cut;
        require(pieces.held() <= ReportFramer::kCapacity, "the unfinished line fits the buffer");
        lines = frameAll(pieces, std::move(lines));
    }
    require(lines == expected, "pieces give the same lines as the whole");
    require(pieces.held() == whole.held(), "pieces leave the same unfinished line");
    const auto closed = pieces.takeClosedUnfinished(49);
    require(!closed || (closed->size() >= 49 && closed->back() == ','),
            "a quiet line is taken only when closed by a comma");
    require(!closed || pieces.held() == 0, "a taken line is no longer held");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    checkSplit(text);
    checkRoundTrip(text);
    checkReport(text);
    checkSaveCommand(text);
    checkFraming(text);
    return 0;
}
