#include "port_text.h"

#include "numbers.h"

#include <cctype>

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Whether the text starts the way a decimal number does: a sign, then a digit or a point and a
// digit.
bool beginsWithNumber(std::string_view text) {
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        text.remove_prefix(1);
    }
    if (!text.empty() && text.front() == '.') {
        text.remove_prefix(1);
    }
    return !text.empty() && isDigit(text.front());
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
    for (std::size_t i = 3; i < text.size(); ++i) {
        if (!isDigit(text[i])) {
            return false;
        }
    }
    return true;
}

PortChoice number(std::optional<std::int16_t> value) {
    if (!value) {
        return {};
    }
    return {PortChoice::Kind::Number, *value, {}};
}

} // namespace

PortChoice ReadPortChoice(std::string_view text) {
    const std::string_view bare = trimmed(text);
    if (!bare.empty() && bare.front() == '/') {
        return {PortChoice::Kind::Path, 0, std::string(bare)};
    }
    if (isComName(bare)) {
        return number(ReadPortNumber(bare.substr(3)));
    }
    if (beginsWithNumber(bare)) {
        return number(ReadPortNumber(bare));
    }
    return {};
}

std::string QuotePortText(std::string_view text, std::size_t limit) {
    // Count characters, not bytes, so a cut never splits a UTF-8 sequence.
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) {
            continue;
        }
        if (characters == limit) {
            return std::string(text.substr(0, i)) + "\u2026";
        }
        ++characters;
    }
    return std::string(text);
}
