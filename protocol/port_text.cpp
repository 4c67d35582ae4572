#include "port_text.h"

#include "numbers.h"

#include <algorithm>
#include <cctype>

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Digits and nothing else: "1x", "1.4" or "1e0" are typos, not port 1.
bool isWholeNumber(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), isDigit);
}

bool isComName(std::string_view text) {
    if (text.size() < 4) {
        return false;
    }
    for (std::size_t i = 0; i < 3; ++i) {
        if (std::toupper(static_cast<unsigned char>(text[i])) != "COM"[i]) {
            return false;
        }
    }
    return isWholeNumber(text.substr(3));
}

PortChoice number(std::optional<std::int16_t> value) {
    if (!value) {
        return {};
    }
    return {PortChoice::Kind::Number, *value, {}};
}

} // namespace

PortChoice ReadPortChoice(std::string_view text) {
    const std::string_view bare = TrimBlanks(text);
    if (!bare.empty() && bare.front() == '/') {
        return {PortChoice::Kind::Path, 0, std::string(bare)};
    }
    if (isComName(bare)) {
        return number(ReadPortNumber(bare.substr(3)));
    }
    if (isWholeNumber(bare)) {
        return number(ReadPortNumber(bare));
    }
    return {};
}
