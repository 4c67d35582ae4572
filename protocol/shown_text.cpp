#include "shown_text.h"

namespace {

const char kHex[] = "0123456789abcdef";

std::string hexEscape(char prefix, unsigned value, int digits) {
    std::string escape{'\\', prefix};
    for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4) {
        escape.push_back(kHex[(value >> shift) & 0xF]);
    }
    return escape;
}

} // namespace

std::string EscapeControls(std::string_view text) {
    std::string shown;
    shown.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
        if (byte == '\t') {
            shown += "\\t";
        } else if (byte == '\n') {
            shown += "\\n";
        } else if (byte == '\r') {
            shown += "\\r";
        } else if (byte < 0x20 || byte == 0x7f) {
            shown += hexEscape('x', byte, 2);
        } else if (byte == 0xc2 && next >= 0x80 && next <= 0x9f) {
            shown += hexEscape('u', next, 4); // U+0080 to U+009F, encoded as C2 80 to C2 9F
            ++i;
        } else {
            shown.push_back(text[i]);
        }
    }
    return shown;
}

std::string QuoteText(std::string_view text, std::size_t limit) {
    // Count characters, not bytes, so a cut never splits a UTF-8 sequence.
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) {
            continue;
        }
        if (characters == limit) {
            return EscapeControls(text.substr(0, i)) + "\u2026";
        }
        ++characters;
    }
    return EscapeControls(text);
}
