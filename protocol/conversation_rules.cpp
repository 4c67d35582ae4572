#include "conversation_rules.h"

#include <algorithm>

namespace {

// The distinct commands remembered for telling an echo: a read request and the latest saves.
constexpr std::size_t kRememberedCommands = 16;

std::string withoutLineEnd(std::string text) {
    while (!text.empty() && (text.back() == '\r' || text.back() == '\n')) {
        text.pop_back();
    }
    return text;
}

} // namespace

void ConversationRules::start() {
    m_framer.clear();
    m_sent.clear();
}

std::string ConversationRules::requestReport(std::string_view early) {
    // Frame what came early, so that a line begun before the request is known, then drop it all.
    m_framer.append(early);
    m_framer.dropUnfinished();
    return sent(ReadRequest());
}

const std::string& ConversationRules::sent(const std::string& command) {
    std::string line = withoutLineEnd(command);
    if (std::find(m_sent.begin(), m_sent.end(), line) == m_sent.end()) {
        if (m_sent.size() == kRememberedCommands) {
            m_sent.erase(m_sent.begin() + 1); // the read request, sent first, always stays
        }
        m_sent.push_back(std::move(line));
    }
    return command;
}

void ConversationRules::received(std::string_view bytes) {
    m_framer.append(bytes);
}

std::optional<ConversationRules::Heard> ConversationRules::next() {
    auto line = m_framer.nextLine();
    if (!line) {
        return std::nullopt;
    }
    if (line->overlong) {
        return Heard{Heard::Kind::Unreadable, {}};
    }
    return hear(std::move(line->text));
}

std::optional<ConversationRules::Heard> ConversationRules::quiet() {
    auto text = m_framer.takeQuietReport();
    if (!text) {
        return std::nullopt;
    }
    return hear(std::move(*text));
}

ConversationRules::Heard ConversationRules::hear(std::string text) const {
    if (std::find(m_sent.begin(), m_sent.end(), text) != m_sent.end()) {
        return {Heard::Kind::Echo, std::move(text)};
    }
    Heard heard{Heard::Kind::Unreadable, std::move(text)};
    if (ParseParameterReport(heard.line, heard.report)) {
        heard.kind = Heard::Kind::Report;
    }
    return heard;
}

int ConversationRules::threshold() const {
    // While a line is skipped every arrival is read, so that its line end is seen.
    const auto held = static_cast<int>(m_framer.held()); // at most the framer's capacity
    const bool eachArrival = m_waking == Waking::EachArrival || m_framer.skipping();
    return eachArrival ? 1 : std::max(1, kReceiveThreshold - held);
}
