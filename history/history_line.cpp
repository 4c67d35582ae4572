// The history's line format in plain C++, on nlohmann's JSON parser (no exceptions).
#include "history_line.h"

#include "settings_core.h"

#define JSON_NOEXCEPTION
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <limits>
#include <utility>

namespace history {

namespace {

using Json = nlohmann::json;

constexpr std::string_view kFormat = "qtrv-history";
constexpr std::array<std::string_view, 3> kKindNames{"read from QTRV", "saved", "read back"};
constexpr std::int64_t kDayMs = 24 * 60 * 60 * 1000;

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

// A JSON string: quotes, backslashes and control characters escaped, all else as it is.
std::string jsonString(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char escape[8];
                std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
                out += escape;
            } else {
                out += c;
            }
        }
    }
    return out + '"';
}

// The nine settings as a JSON object, keys in alphabetical order.
std::string settingsObject(const TuningParameters& settings) {
    std::array<std::pair<std::string_view, int>, tunes::kSettingsCount> keys;
    for (int i = 0; i < tunes::kSettingsCount; ++i) {
        keys[static_cast<std::size_t>(i)] = {tunes::keys::kKeys[i].name, i};
    }
    std::sort(keys.begin(), keys.end());
    std::string out = "{";
    for (const auto& [key, index] : keys) {
        out += (out.size() > 1 ? "," : "") + jsonString(key) + ':' +
               tunes::SettingValueText(settings, index);
    }
    return out + '}';
}

// All nine settings and nothing else: finite numbers and true/false. Ranges are not checked:
// an entry keeps what the controller reported, whatever it was.
std::optional<TuningParameters> settingsFrom(const Json& value) {
    if (!value.is_object() || value.size() != tunes::kSettingsCount) {
        return std::nullopt;
    }
    std::array<std::string, tunes::kSettingsCount> texts;
    for (int i = 0; i < tunes::kSettingsCount; ++i) {
        const auto field = value.find(tunes::keys::kKeys[i].name);
        if (field == value.end()) {
            return std::nullopt;
        }
        const bool number = tunes::keys::kKeys[i].number != nullptr;
        if (number ? !field->is_number() : !field->is_boolean()) {
            return std::nullopt;
        }
        if (number) {
            const double read = field->get<double>();
            if (!std::isfinite(read)) {
                return std::nullopt;
            }
            char text[40];
            std::snprintf(text, sizeof text, "%.17g", read);
            texts[static_cast<std::size_t>(i)] = text;
        } else {
            texts[static_cast<std::size_t>(i)] = field->get<bool>() ? "1" : "0";
        }
    }
    TuningParameters settings;
    if (!ReadSettings(texts, settings)) {
        return std::nullopt;
    }
    return settings;
}

// A JSON number as the port: a whole number that fits an int, else 0.
int portFrom(const Json& value) {
    const double port = value.get<double>();
    if (port != std::floor(port) || port < std::numeric_limits<int>::min() ||
        port > std::numeric_limits<int>::max()) {
        return 0;
    }
    return static_cast<int>(port);
}

} // namespace

std::string_view KindWords(Kind kind) {
    return kKindNames[static_cast<std::size_t>(kind)];
}

std::string TimeTextUtc(std::int64_t timeMs) {
    const std::int64_t days = (timeMs >= 0 ? timeMs : timeMs - (kDayMs - 1)) / kDayMs;
    const std::int64_t inDay = timeMs - days * kDayMs;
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
    return daysFromCivil(*year, *month, *day) * kDayMs +
           ((*hour * 60 + *minute - offsetMinutes) * 60 + second) * std::int64_t{1000} + ms;
}

std::string EntryLineText(const LineEntry& entry) {
    std::string line = "{";
    if (entry.before) {
        line += "\"before\":" + settingsObject(*entry.before) + ',';
    }
    line += "\"device\":" + jsonString(entry.device) + ",\"format\":" + jsonString(kFormat) +
            ",\"kind\":" + jsonString(KindWords(entry.kind)) +
            ",\"port\":" + std::to_string(entry.port) +
            ",\"program\":" + jsonString(entry.program) +
            ",\"settings\":" + settingsObject(entry.settings) +
            ",\"time\":" + jsonString(TimeTextUtc(entry.timeMs)) + "}\n";
    return line;
}

std::optional<LineEntry> ParseEntryLine(std::string_view line) {
    const Json object = Json::parse(line, nullptr, false);
    if (!object.is_object()) {
        return std::nullopt; // also a line that is not JSON at all
    }
    const auto field = [&object](const char* name) -> const Json* {
        const auto found = object.find(name);
        return found == object.end() ? nullptr : &*found;
    };
    const Json* format = field("format");
    if (!format || !format->is_string() || format->get_ref<const std::string&>() != kFormat) {
        return std::nullopt;
    }
    const Json* time = field("time");
    const Json* program = field("program");
    const Json* device = field("device");
    const Json* port = field("port");
    const Json* kind = field("kind");
    const Json* settings = field("settings");
    if (!time || !time->is_string() || !program || !program->is_string() || !device ||
        !device->is_string() || device->get_ref<const std::string&>().empty() || !port ||
        !port->is_number() || !kind || !kind->is_string() || !settings) {
        return std::nullopt;
    }
    const auto timeMs = ReadTimeText(time->get_ref<const std::string&>());
    const auto kindAt =
        std::find(kKindNames.begin(), kKindNames.end(), kind->get_ref<const std::string&>());
    const auto read = settingsFrom(*settings);
    if (!timeMs || kindAt == kKindNames.end() || !read) {
        return std::nullopt;
    }
    LineEntry entry;
    entry.timeMs = *timeMs;
    entry.program = program->get<std::string>();
    entry.device = device->get<std::string>();
    entry.port = portFrom(*port);
    entry.kind = static_cast<Kind>(kindAt - kKindNames.begin());
    entry.settings = *read;
    if (const Json* before = field("before")) {
        entry.before = settingsFrom(*before);
        if (!entry.before) {
            return std::nullopt;
        }
    }
    return entry;
}

} // namespace history
