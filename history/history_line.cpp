// The history's line format in plain C++, on nlohmann's JSON parser (no exceptions).
#include "history_line.h"

#include "riding_checks.h"
#include "say.h"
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
// What happened, as the lines keep it in English and as a user reads it.
constexpr std::array<words::Text, 3> kKindTexts{
    //: A history entry's kind: a report taken in.
    QTRV_TEXT("History", "read from QTRV"),
    //: A history entry's kind: a save that went out.
    QTRV_TEXT("History", "saved"),
    //: A history entry's kind: the report read after a save to check it.
    QTRV_TEXT("History", "read back"),
};
constexpr std::array<std::string_view, 3> kKindNames{kKindTexts[0].source, kKindTexts[1].source,
                                                     kKindTexts[2].source};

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
        keys[static_cast<std::size_t>(i)] = {tunes::keys::kKeys[i].key, i};
    }
    std::sort(keys.begin(), keys.end());
    std::string out = "{";
    for (const auto& [key, index] : keys) {
        out += (out.size() > 1 ? "," : "") + jsonString(key) + ':' +
               tunes::SettingValueText(settings, index);
    }
    return out + '}';
}

// All nine settings and nothing else: finite numbers that fit a float, and true/false. Ranges are
// not checked: an entry keeps what the controller reported, whatever it was. Numbers are taken
// as numbers, however the line writes them: the writer's shortest form writes the tiny and the
// huge ones with an exponent ("1e-08").
std::optional<TuningParameters> settingsFrom(const Json& value) {
    if (!value.is_object() || value.size() != tunes::kSettingsCount) {
        return std::nullopt;
    }
    TuningParameters settings;
    for (int i = 0; i < tunes::kSettingsCount; ++i) {
        const tunes::keys::Key& key = tunes::keys::kKeys[i];
        const auto field = value.find(key.key);
        if (field == value.end()) {
            return std::nullopt;
        }
        if (key.number) {
            if (!field->is_number()) {
                return std::nullopt;
            }
            const double read = field->get<double>();
            if (!std::isfinite(read) || std::fabs(read) > std::numeric_limits<float>::max()) {
                return std::nullopt;
            }
            settings.*key.number = static_cast<float>(read);
        } else {
            if (!field->is_boolean()) {
                return std::nullopt;
            }
            settings.*key.flag = field->get<bool>();
        }
    }
    return settings;
}

// The switches' keys as a JSON list, in the record's order.
std::string checksList(const std::vector<int>& checks) {
    std::string out = "[";
    for (const int index : checks) {
        out += (out.size() > 1 ? "," : "") + jsonString(tunes::keys::kKeys[index].key);
    }
    return out + ']';
}

// A list of texts; the switches' keys among them as indexes, other texts passed over.
std::optional<std::vector<int>> checksFrom(const Json& value) {
    if (!value.is_array()) {
        return std::nullopt;
    }
    std::vector<int> checks;
    for (const Json& item : value) {
        if (!item.is_string()) {
            return std::nullopt;
        }
        for (int i = kPercentCount; i < tunes::kSettingsCount; ++i) {
            if (item.get_ref<const std::string&>() == tunes::keys::kKeys[i].key) {
                checks.push_back(i);
            }
        }
    }
    return checks;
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

std::string SayKind(Kind kind) {
    return words::Say(kKindTexts[static_cast<std::size_t>(kind)]);
}

std::vector<int> SaveRidingChecks(const LineEntry& entry) {
    std::vector<int> checks;
    if (entry.kind == Kind::Saved && entry.before) {
        for (const RidingCheck& check : RidingChecks(*entry.before, entry.settings)) {
            checks.push_back(check.index);
        }
    }
    return checks;
}

std::string EntryLineText(const LineEntry& entry) {
    std::string line = "{";
    if (entry.before) {
        line += "\"before\":" + settingsObject(*entry.before) + ',';
    }
    if (!entry.ridingChecks.empty()) {
        line += "\"check_before_riding\":" + checksList(entry.ridingChecks) + ',';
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
    if (const Json* checks = field("check_before_riding")) {
        const auto read = checksFrom(*checks);
        if (!read) {
            return std::nullopt;
        }
        entry.ridingChecks = *read;
    }
    return entry;
}

} // namespace history
