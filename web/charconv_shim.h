#pragma once

// The two floating-point conversions of <charconv> that the shared C++ code uses and that the
// C++ library of Debian's emscripten (3.1.6) lacks: reading a plain decimal (chars_format::fixed)
// and the shortest text that reads back as the same float. Given to the WebAssembly build only
// (-include), with the meaning the standard gives them; the desktop build uses its library's own.
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>

namespace std {

inline from_chars_result from_chars(const char* first, const char* last, double& value,
                                    chars_format) {
    // Digits, then optionally a point and digits; at least one digit in all.
    const char* at = first;
    bool anyDigit = false;
    while (at < last && *at >= '0' && *at <= '9') {
        ++at;
        anyDigit = true;
    }
    if (at < last && *at == '.') {
        const char* afterPoint = at + 1;
        const char* end = afterPoint;
        while (end < last && *end >= '0' && *end <= '9') {
            ++end;
        }
        if (anyDigit || end > afterPoint) {
            anyDigit = anyDigit || end > afterPoint;
            at = end;
        }
    }
    if (!anyDigit) {
        return {first, errc::invalid_argument};
    }
    const string text(first, at);
    errno = 0;
    const double read = strtod(text.c_str(), nullptr);
    if (errno == ERANGE) {
        return {at, errc::result_out_of_range}; // value is left as it was
    }
    value = read;
    return {at, errc{}};
}

inline to_chars_result to_chars(char* first, char* last, float value) {
    char text[64];
    if (value == 0) {
        snprintf(text, sizeof text, "%s", signbit(value) ? "-0" : "0");
    } else {
        // The fewest significant digits that read back as the same float.
        char scientific[32];
        int precision = 1;
        for (; precision < 9; ++precision) {
            snprintf(scientific, sizeof scientific, "%.*e", precision - 1,
                     static_cast<double>(value));
            if (strtof(scientific, nullptr) == value) {
                break;
            }
        }
        snprintf(scientific, sizeof scientific, "%.*e", precision - 1, static_cast<double>(value));
        // "-d.ddde+XX": the digits and the exponent.
        const char* p = scientific;
        string sign;
        if (*p == '-') {
            sign = "-";
            ++p;
        }
        string digits;
        while (*p != 'e') {
            if (*p != '.') {
                digits += *p;
            }
            ++p;
        }
        const int exponent = atoi(p + 1);
        const int n = static_cast<int>(digits.size());
        string fixed;
        if (exponent >= n - 1) {
            fixed = digits + string(static_cast<size_t>(exponent - (n - 1)), '0');
        } else if (exponent >= 0) {
            fixed = digits.substr(0, static_cast<size_t>(exponent + 1)) + '.' +
                    digits.substr(static_cast<size_t>(exponent + 1));
        } else {
            fixed = "0." + string(static_cast<size_t>(-exponent - 1), '0') + digits;
        }
        char exponentText[8];
        snprintf(exponentText, sizeof exponentText, "e%c%02d", exponent < 0 ? '-' : '+',
                 exponent < 0 ? -exponent : exponent);
        const string sci =
            digits.substr(0, 1) + (n > 1 ? "." + digits.substr(1) : string()) + exponentText;
        // The shorter of the two; a tie goes to the fixed form.
        snprintf(text, sizeof text, "%s%s", sign.c_str(),
                 (fixed.size() <= sci.size() ? fixed : sci).c_str());
    }
    const size_t size = strlen(text);
    if (static_cast<size_t>(last - first) < size) {
        return {last, errc::value_too_large};
    }
    memcpy(first, text, size);
    return {first + size, errc{}};
}

} // namespace std
