// The history's times in plain C++: milliseconds since 1970 in UTC, written and read as ISO 8601.
#include "history_line.h"

#include <cstdio>

namespace history {

namespace {

constexpr std::int64_t kDayMs = 24 * 60 * 60 * 1000;
// The times a line can hold, as four-digit years are written: 0000-01-01T00:00:00.000Z to
// 9999-12-31T23:59:59.999Z.
constexpr std::int64_t kFirstMs = -62167219200000;
constexpr std::int64_t kLastMs = 253402300799999;

// Days since 1970-01-01 of a date in the proleptic Gregorian calendar (Howard Hinnant's
// algorithm), and back.
std::int64_t daysFromCivil(std::int64_t y, int m, int d) {
    y -= m <= 2 ? 1 : 0;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

struct Civil {
    std::int64_t year;
    int month;
    int day;
};

Civil civilFromDays(std::int64_t z) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    return {yoe + era * 400 + (m <= 2 ? 1 : 0), m, d};
}

bool isLeap(std::int64_t y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int daysInMonth(std::int64_t y, int m) {
    constexpr std::array<int, 12> days{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && isLeap(y) ? 29 : days[static_cast<std::size_t>(m - 1)];
}

// Reads exactly `count` digits at `at`, moving past them.
std::optional<int> digits(std::string_view text, std::size_t& at, std::size_t count) {
    if (at + count > text.size()) {
        return std::nullopt;
    }
    int value = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const char c = text[at + i];
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
    }
    at += count;
    return value;
}

bool skip(std::string_view text, std::size_t& at, char c) {
    if (at < text.size() && text[at] == c) {
        ++at;
        return true;
    }
    return false;
}

} // namespace

std::string TimeTextUtc(std::int64_t timeMs) {
    // Whole days before, the rest within the day; any time at all, without overflow.
    std::int64_t days = timeMs / kDayMs;
    std::int64_t inDay = timeMs % kDayMs;
    if (inDay < 0) {
        inDay += kDayMs;
        --days;
    }
    const Civil date = civilFromDays(days);
    char text[48];
    std::snprintf(text, sizeof text, "%04lld-%02d-%02dT%02d:%02d:%02d.%03dZ",
                  static_cast<long long>(date.year), date.month, date.day,
                  static_cast<int>(inDay / 3600000), static_cast<int>(inDay / 60000 % 60),
                  static_cast<int>(inDay / 1000 % 60), static_cast<int>(inDay % 1000));
    return text;
}

std::optional<std::int64_t> ReadTimeText(std::string_view text) {
    std::size_t at = 0;
    const auto year = digits(text, at, 4);
    const bool dash1 = skip(text, at, '-');
    const auto month = digits(text, at, 2);
    const bool dash2 = skip(text, at, '-');
    const auto day = digits(text, at, 2);
    const bool t = skip(text, at, 'T');
    const auto hour = digits(text, at, 2);
    const bool colon = skip(text, at, ':');
    const auto minute = digits(text, at, 2);
    if (!year || !dash1 || !month || !dash2 || !day || !t || !hour || !colon || !minute ||
        *month < 1 || *month > 12 || *day < 1 || *day > daysInMonth(*year, *month) || *hour > 23 ||
        *minute > 59) {
        return std::nullopt;
    }
    int second = 0;
    int ms = 0;
    if (skip(text, at, ':')) {
        const auto read = digits(text, at, 2);
        if (!read || *read > 59) {
            return std::nullopt;
        }
        second = *read;
        if (skip(text, at, '.')) {
            // Milliseconds from the first three digits; more digits are finer than kept.
            int scale = 100;
            const std::size_t start = at;
            while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
                ms += (text[at] - '0') * scale;
                scale /= 10;
                ++at;
            }
            if (at == start) {
                return std::nullopt;
            }
        }
    }
    int offsetMinutes = 0;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        const int sign = text[at++] == '-' ? -1 : 1;
        const auto hours = digits(text, at, 2);
        skip(text, at, ':');
        const auto minutes = digits(text, at, 2);
        if (!hours || !minutes || *hours > 23 || *minutes > 59) {
            return std::nullopt;
        }
        offsetMinutes = sign * (*hours * 60 + *minutes);
    } else {
        skip(text, at, 'Z');
    }
    if (at != text.size()) {
        return std::nullopt;
    }
    const std::int64_t timeMs =
        daysFromCivil(*year, *month, *day) * kDayMs +
        ((*hour * 60 + *minute - offsetMinutes) * 60 + second) * std::int64_t{1000} + ms;
    // A zone can move a time past the years the line can hold ("0000-01-01T00:00+01:00"):
    // written again, it could not be read.
    if (timeMs < kFirstMs || timeMs > kLastMs) {
        return std::nullopt;
    }
    return timeMs;
}

} // namespace history
