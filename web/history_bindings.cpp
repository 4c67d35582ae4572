// The page's way into the history's line format: the very code the desktop programs write and
// read history.jsonl with, named for JavaScript (embind).
#include "bindings_values.h"
#include "history_line.h"
#include "tune_settings.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>

using emscripten::val;

namespace {

// The kind its English words name, as lines keep it; read from QTRV for words of no kind.
history::Kind kindNamed(const std::string& words) {
    for (const history::Kind kind :
         {history::Kind::Read, history::Kind::Saved, history::Kind::ReadBack}) {
        if (history::KindWords(kind) == words) {
            return kind;
        }
    }
    return history::Kind::Read;
}

// History entries: {timeMs, program, device, port, kind ("read from QTRV", "saved",
// "read back"), settings, before (a save only), checkBeforeRiding (a save that changed a switch
// to check before riding: the switches' keys)}.
std::string entryLine(const val& entry) {
    history::LineEntry line;
    line.timeMs = static_cast<std::int64_t>(entry["timeMs"].as<double>());
    line.program = entry["program"].as<std::string>();
    line.device = entry["device"].as<std::string>();
    line.port = entry["port"].as<int>();
    line.kind = kindNamed(entry["kind"].as<std::string>());
    line.settings = settingsFrom(entry["settings"]);
    if (const val before = entry["before"]; !before.isUndefined() && !before.isNull()) {
        line.before = settingsFrom(before);
    }
    if (const val checks = entry["checkBeforeRiding"]; !checks.isUndefined() && !checks.isNull()) {
        for (const std::string& key : emscripten::vecFromJSArray<std::string>(checks)) {
            for (int i = kPercentCount; i < kSettingsCount; ++i) {
                if (key == kSettings[static_cast<std::size_t>(i)].key) {
                    line.ridingChecks.push_back(i);
                }
            }
        }
    }
    return history::EntryLineText(line);
}

// What happened, as the user reads it in their language: "saved" and the like.
std::string sayKind(const std::string& words) {
    return history::SayKind(kindNamed(words));
}

val parseEntryLine(const std::string& text) {
    const auto line = history::ParseEntryLine(text);
    if (!line) {
        return val::null();
    }
    val entry = val::object();
    entry.set("timeMs", static_cast<double>(line->timeMs));
    entry.set("time", history::TimeTextUtc(line->timeMs));
    entry.set("program", line->program);
    entry.set("device", line->device);
    entry.set("port", line->port);
    entry.set("kind", std::string(history::KindWords(line->kind)));
    entry.set("settings", settingsObject(line->settings));
    if (line->before) {
        entry.set("before", settingsObject(*line->before));
    }
    if (!line->ridingChecks.empty()) {
        val checks = val::array();
        for (const int index : line->ridingChecks) {
            checks.call<void>("push", std::string(kSettings[static_cast<std::size_t>(index)].key));
        }
        entry.set("checkBeforeRiding", checks);
    }
    return entry;
}

} // namespace

EMSCRIPTEN_BINDINGS(qtrv_history) {
    emscripten::function("entryLine", &entryLine);
    emscripten::function("parseEntryLine", &parseEntryLine);
    emscripten::function("sayKind", &sayKind);
}
