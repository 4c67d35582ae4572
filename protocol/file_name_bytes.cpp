#include "file_name_bytes.h"

namespace {

constexpr char16_t kByteBase = 0xDC00;

void appendUtf8(std::string& bytes, char32_t c) {
    if (c < 0x80) {
        bytes.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        bytes.push_back(static_cast<char>(0xC0 | (c >> 6)));
        bytes.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        bytes.push_back(static_cast<char>(0xE0 | (c >> 12)));
        bytes.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        bytes.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        bytes.push_back(static_cast<char>(0xF0 | (c >> 18)));
        bytes.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        bytes.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        bytes.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

// The length of the UTF-8 sequence a lead byte starts, 0 when it starts none.
std::size_t sequenceLength(unsigned char lead) {
    if (lead < 0x80) {
        return 1;
    }
    if ((lead >> 5) == 0x6) {
        return 2;
    }
    if ((lead >> 4) == 0xE) {
        return 3;
    }
    return (lead >> 3) == 0x1E ? 4 : 0;
}

} // namespace

std::u16string DecodeFileName(std::string_view bytes) {
    static constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000}; // no overlong forms
    std::u16string name;
    for (std::size_t i = 0; i < bytes.size();) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        const std::size_t length = sequenceLength(lead);
        bool valid = length > 0 && i + length <= bytes.size();
        char32_t c = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + k]);
            valid = (next & 0xC0) == 0x80;
            c = (c << 6) | (next & 0x3F);
        }
        valid = valid && c >= kLeast[length] && c <= 0x10FFFF && !(c >= 0xD800 && c <= 0xDFFF);
        if (!valid) {
            name.push_back(static_cast<char16_t>(kByteBase + lead));
            ++i;
            continue;
        }
        if (c >= 0x10000) {
            c -= 0x10000;
            name.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
            name.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
        } else {
            name.push_back(static_cast<char16_t>(c));
        }
        i += length;
    }
    return name;
}

std::string EncodeFileName(std::u16string_view name) {
    std::string bytes;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char16_t unit = name[i];
        const char16_t next = i + 1 < name.size() ? name[i + 1] : 0;
        if (unit >= 0xD800 && unit <= 0xDBFF && next >= 0xDC00 && next <= 0xDFFF) {
            appendUtf8(bytes, 0x10000 + ((unit - 0xD800) << 10) + (next - 0xDC00));
            ++i;
        } else if (unit >= kByteBase + 0x80 && unit <= kByteBase + 0xFF) {
            bytes.push_back(static_cast<char>(unit - kByteBase));
        } else if (unit >= 0xD800 && unit <= 0xDFFF) {
            appendUtf8(bytes, 0xFFFD); // a lone surrogate of another kind names no byte
        } else {
            appendUtf8(bytes, unit);
        }
    }
    return bytes;
}
