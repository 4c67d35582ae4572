#include "numbers.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <vector>

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Length of the longest prefix of `text` shaped as [sign] digits [. digits], or 0 when that
// prefix holds no digit.
std::size_t decimalPrefixLength(std::string_view text) {
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        ++i;
    }
    std::size_t digits = 0;
    while (i < text.size() && isDigit(text[i])) {
        ++i;
        ++digits;
    }
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && isDigit(text[i])) {
            ++i;
            ++digits;
        }
    }
    return digits == 0 ? 0 : i;
}

// Converts a text already checked by decimalPrefixLength: the C library's strtod, which rounds
// correctly in every build (glibc on the desktop, musl in the page), is handed the digits with an
// exponent in place of the point ("12.5" as "125e-1"), so that no locale's decimal separator
// comes into it. Too large for a double is not a number; too small is zero.
std::optional<double> convertDecimal(std::string_view number) {
    bool negative = false;
    if (number.front() == '+' || number.front() == '-') {
        negative = number.front() == '-';
        number.remove_prefix(1);
    }
    std::string digits;
    digits.reserve(number.size() + 24);
    std::size_t fractionDigits = 0;
    bool afterPoint = false;
    for (const char c : number) {
        if (c == '.') {
            afterPoint = true;
        } else {
            digits += c;
            fractionDigits += afterPoint ? 1 : 0;
        }
    }
    digits += "e-" + std::to_string(fractionDigits);
    const double value = std::strtod(digits.c_str(), nullptr);
    if (std::isinf(value)) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

// A number as significant digits and a power of ten: digits * 10^(exponent - digits' count + 1),
// as %e writes it ("1.25e+02": 125 and 2).
struct Scientific {
    std::string digits;
    int exponent = 0;
};

// `value` rounded to `count` significant digits by the C library (correctly, in every build).
// The digits are taken whatever the locale's decimal separator.
Scientific rounded(float value, int count) {
    char text[48];
    std::snprintf(text, sizeof text, "%.*e", count - 1, static_cast<double>(std::fabs(value)));
    Scientific out;
    const char* at = text;
    for (; *at != 'e' && *at != '\0'; ++at) {
        if (isDigit(*at)) {
            out.digits += *at;
        }
    }
    out.exponent = *at == 'e' ? std::atoi(at + 1) : 0;
    return out;
}

// The p-digit number next to `number` upwards (step 1) or downwards (step -1), still of p digits:
// 999 after 1.00e2 downwards is 9.99e1.
Scientific neighbour(Scientific number, int step) {
    std::string& d = number.digits;
    const char from = step > 0 ? '9' : '0';
    std::size_t i = d.size();
    while (i > 0 && d[i - 1] == from) {
        d[--i] = step > 0 ? '0' : '9';
    }
    if (i > 0) {
        d[i - 1] = static_cast<char>(d[i - 1] + step);
    }
    if (step > 0 && i == 0) {
        d.insert(d.begin(), '1'); // 999 + 1: 1000, one digit more, so one place up
        d.pop_back();
        ++number.exponent;
    } else if (step < 0 && d.front() == '0') {
        d.erase(d.begin()); // 100 - 1: 099, so 999 one place down
        d.push_back('9');
        --number.exponent;
    }
    return number;
}

// Whether `number` reads back as `value` (strtof rounds as a float's neighbours split the line).
bool readsBackAs(const Scientific& number, float value) {
    const int power = number.exponent - static_cast<int>(number.digits.size()) + 1;
    const std::string text = number.digits + "e" + std::to_string(power);
    return std::strtof(text.c_str(), nullptr) == std::fabs(value);
}

// The fewest significant digits that read back as `value` and, among those, the nearest to it:
// the nearest of that many digits when it reads back, else the one beside it on the far side,
// where a power of two's interval is wider.
Scientific shortest(float value) {
    for (int count = 1;; ++count) {
        const Scientific nearest = rounded(value, count);
        if (readsBackAs(nearest, value) || count >= 9) {
            return nearest; // 9 digits always read back
        }
        for (const int step : {1, -1}) {
            if (const Scientific beside = neighbour(nearest, step); readsBackAs(beside, value)) {
                return beside;
            }
        }
    }
}

} // namespace

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

std::optional<double> ReadNumber(std::string_view text) {
    text = TrimBlanks(text);
    const std::size_t length = decimalPrefixLength(text);
    if (length == 0 || length != text.size()) {
        return std::nullopt;
    }
    return convertDecimal(text);
}

std::optional<bool> ReadBoolean(std::string_view text) {
    text = TrimBlanks(text);
    auto equalsWord = [text](std::string_view word) {
        return std::equal(text.begin(), text.end(), word.begin(), word.end(), [](char a, char b) {
            return (a >= 'A' && a <= 'Z' ? a - 'A' + 'a' : a) == b;
        });
    };
    if (equalsWord("true")) {
        return true;
    }
    if (equalsWord("false")) {
        return false;
    }
    if (const auto number = ReadNumber(text)) {
        return *number != 0.0;
    }
    return std::nullopt;
}

double RoundWhole(double value) {
    return std::round(value); // halves away from zero
}

std::string FormatPattern(double value, int minDigits) {
    const double rounded = RoundWhole(value);
    const bool negative = rounded < 0.0;
    // A double has at most 309 integer digits; %.0f writes them exactly.
    std::vector<char> digits(std::numeric_limits<double>::max_exponent10 + 4);
    const int written = std::snprintf(digits.data(), digits.size(), "%.0f", std::fabs(rounded));
    std::string magnitude(digits.data(), static_cast<std::size_t>(std::max(written, 0)));
    if (static_cast<int>(magnitude.size()) < minDigits) {
        magnitude.insert(0, static_cast<std::size_t>(minDigits) - magnitude.size(), '0');
    }
    if (negative) {
        magnitude.insert(magnitude.begin(), '-');
    }
    return magnitude;
}

std::optional<std::int16_t> ReadPortNumber(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    const std::size_t length = decimalPrefixLength(text);
    if (length == 0) {
        return std::int16_t{0};
    }
    const auto value = convertDecimal(text.substr(0, length));
    if (!value) {
        return std::nullopt;
    }
    const double whole = std::nearbyint(*value); // default rounding: halves to even
    if (whole < std::numeric_limits<std::int16_t>::min() ||
        whole > std::numeric_limits<std::int16_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int16_t>(whole);
}

std::string ShortestText(float value) {
    const std::string sign = std::signbit(value) ? "-" : "";
    if (std::isnan(value) || std::isinf(value)) {
        return sign + (std::isnan(value) ? "nan" : "inf");
    }
    if (value == 0.0F) {
        return sign + "0";
    }
    const auto [digits, exponent] = shortest(value);
    const int count = static_cast<int>(digits.size());
    std::string fixed;
    if (exponent >= count - 1) {
        // A whole number is written plainly with all its digits, as %.0f writes it: 67108872,
        // not the shortest digits padded with zeros (67108870).
        char whole[64];
        std::snprintf(whole, sizeof whole, "%.0f", static_cast<double>(std::fabs(value)));
        fixed = whole;
    } else if (exponent >= 0) {
        fixed = digits.substr(0, static_cast<std::size_t>(exponent + 1)) + '.' +
                digits.substr(static_cast<std::size_t>(exponent + 1));
    } else {
        fixed = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    }
    const int magnitude = exponent < 0 ? -exponent : exponent;
    const std::string scientific =
        digits.substr(0, 1) + (count > 1 ? "." + digits.substr(1) : std::string()) + "e" +
        (exponent < 0 ? "-" : "+") + (magnitude < 10 ? "0" : "") + std::to_string(magnitude);
    return sign + (fixed.size() <= scientific.size() ? fixed : scientific); // a tie: fixed
}
