#include "report_framer.h"

#include "controller_messages.h"
#include "mod_strings.h"

#include <algorithm>

namespace {

bool isLineEnd(char c) {
    return c == '\r' || c == '\n';
}

} // namespace

void ReportFramer::append(std::string_view bytes) {
    while (!bytes.empty()) {
        const auto end = std::find_if(bytes.begin(), bytes.end(), isLineEnd);
        const std::string_view piece(bytes.begin(), end);
        if (!m_skipping) {
            if (m_partial.size() + piece.size() > kCapacity) {
                m_partial.clear();
                m_skipping = true;
            } else {
                m_partial.append(piece);
            }
        }
        if (end == bytes.end()) {
            return;
        }
        if (m_skipping) {
            if (!m_skippingSilently) {
                m_lines.push_back({{}, true});
            }
            m_skipping = false;
            m_skippingSilently = false;
        } else if (!m_partial.empty()) {
            m_lines.push_back({std::move(m_partial), false});
            m_partial.clear();
        }
        bytes.remove_prefix(static_cast<std::size_t>(end - bytes.begin()) + 1);
    }
}

std::optional<ReportFramer::Line> ReportFramer::nextLine() {
    if (m_lines.empty()) {
        return std::nullopt;
    }
    Line line = std::move(m_lines.front());
    m_lines.pop_front();
    return line;
}

std::optional<std::string_view> ReportFramer::closedUnfinished(std::size_t minimum) const {
    // A comma after the escape character belongs to the field, which may go on.
    const std::size_t size = m_partial.size();
    if (m_skipping || size < minimum || size == 0 || m_partial[size - 1] != ',' ||
        (size >= 2 && m_partial[size - 2] == '\\')) {
        return std::nullopt;
    }
    return std::string_view(m_partial);
}

std::optional<std::string> ReportFramer::takeClosedUnfinished(std::size_t minimum) {
    if (!closedUnfinished(minimum)) {
        return std::nullopt;
    }
    std::string text = std::move(m_partial);
    m_partial.clear();
    return text;
}

std::optional<std::string> ReportFramer::takeQuietReport() {
    constexpr std::size_t kReportFields = 10; // the first field and the nine settings
    const auto text = closedUnfinished(kShortestReport);
    TuningParameters trial;
    if (!text || modStrings::SplitEscaped(*text, ",", "\\", true).size() != kReportFields ||
        !ParseParameterReport(*text, trial)) {
        return std::nullopt; // a field may still be coming, or it is no report: keep it
    }
    return takeClosedUnfinished(kShortestReport);
}

void ReportFramer::dropUnfinished() {
    m_lines.clear();
    if (m_skipping || !m_partial.empty()) {
        m_partial.clear();
        m_skipping = true;
        m_skippingSilently = true;
    }
}

void ReportFramer::clear() {
    m_lines.clear();
    m_partial.clear();
    m_skipping = false;
    m_skippingSilently = false;
}
