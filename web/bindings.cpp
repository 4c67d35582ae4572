// The web page's way into the C++ rules: the very protocol, settings-file and history-line code
// of the desktop programs, compiled to WebAssembly and named for JavaScript (embind). Nothing
// here decides anything of its own; each function hands on to the shared code.
//
// Interim: the conversation's state (the echo memory and the 150 ms quiet timer) lives in
// web/js/conversation.js until the conversation's rules are shared as plain C++; saveFields()
// puts together what Save sends for box texts and switches until protocol/ has it as one
// function. Both are to be pointed at the shared code then, here alone.
#include "box_texts.h"
#include "controller_messages.h"
#include "history_line.h"
#include "report_framer.h"
#include "save_limits.h"
#include "settings_core.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <array>
#include <string>

using emscripten::val;

namespace {

// Settings travel as objects under the settings files' keys:
// {acceleration, deceleration, turning, max_output, min_output, lfb_threshold, tps_reverse,
//  ebrake_cut_off, calibrate_g}.
val settingsObject(const TuningParameters& settings) {
    val object = val::object();
    for (int i = 0; i < tunes::kSettingsCount; ++i) {
        const tunes::keys::Key& key = tunes::keys::kKeys[i];
        if (key.number) {
            object.set(key.name, settings.*key.number);
        } else {
            object.set(key.name, settings.*key.flag);
        }
    }
    return object;
}

TuningParameters settingsFrom(const val& object) {
    TuningParameters settings;
    for (int i = 0; i < tunes::kSettingsCount; ++i) {
        const tunes::keys::Key& key = tunes::keys::kKeys[i];
        const val value = object[key.name];
        if (key.number) {
            settings.*key.number = value.as<float>();
        } else {
            settings.*key.flag = value.as<bool>();
        }
    }
    return settings;
}

BoxTexts boxTextsFrom(const val& texts) {
    BoxTexts boxes;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        boxes[i] = texts[i].as<std::string>();
    }
    return boxes;
}

val optionalText(const std::optional<std::string>& text) {
    return text ? val(*text) : val::null();
}

// The framer, as the conversation in JavaScript holds it. Bytes come in as Uint8Array.
class Framer {
  public:
    void append(const std::string& bytes) { m_framer.append(bytes); }
    // {text, overlong} for the oldest whole line not taken yet, or null.
    val nextLine() {
        const auto line = m_framer.nextLine();
        if (!line) {
            return val::null();
        }
        val object = val::object();
        object.set("text", line->text);
        object.set("overlong", line->overlong);
        return object;
    }
    val takeQuietReport() { return optionalText(m_framer.takeQuietReport()); }
    void dropUnfinished() { m_framer.dropUnfinished(); }
    void clear() { m_framer.clear(); }
    std::size_t held() const { return m_framer.held(); }
    bool skipping() const { return m_framer.skipping(); }

  private:
    ReportFramer m_framer;
};

// The report's nine settings, or null when it is not a report.
val parseReport(const std::string& text) {
    TuningParameters report;
    return ParseParameterReport(text, report) ? settingsObject(report) : val::null();
}

val saveCommand(const val& boxTexts, const val& settings) {
    return optionalText(SaveCommand(boxTextsFrom(boxTexts), settingsFrom(settings)));
}

val savedSettings(const std::string& command) {
    const auto saved = SavedSettings(command);
    return saved ? settingsObject(*saved) : val::null();
}

// What Save does to the text of box `index` (in the order of BoxTexts): {usable, text}, `text`
// the replacement when the value was outside the box's range, else null.
val limitBoxText(const std::string& text, int index) {
    const LimitedText limited = LimitBoxText(text, kBoxRanges.at(static_cast<std::size_t>(index)));
    val object = val::object();
    object.set("usable", limited.usable);
    object.set("text", optionalText(limited.text));
    return object;
}

// The nine fields Save would send for six box texts and the switches of `settings`: each box's
// text held to its range as a five-digit number (null: not a number), then 00001 or 00000.
val saveFields(const val& boxTexts, const val& settings) {
    const BoxTexts texts = boxTextsFrom(boxTexts);
    const TuningParameters switches = settingsFrom(settings);
    val fields = val::array();
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const LimitedText limited = LimitBoxText(texts[i], kBoxRanges[i]);
        fields.call<void>("push", limited.usable ? optionalText(SaveNumberField(
                                                       limited.text ? *limited.text : texts[i]))
                                                 : val::null());
    }
    for (const bool on : {switches.TpsReverse, switches.EbrakeCutOff, switches.CalibrateG}) {
        fields.call<void>("push", SaveSwitchField(on));
    }
    return fields;
}

// The six box texts a report's settings fill the boxes with.
val boxTexts(const val& settings) {
    const std::array<float, 6> values = PercentValues(settingsFrom(settings));
    val texts = val::array();
    for (const float value : values) {
        texts.call<void>("push", BoxText(value));
    }
    return texts;
}

val boxRanges() {
    val ranges = val::array();
    for (const PercentRange& range : kBoxRanges) {
        val object = val::object();
        object.set("lower", range.lower);
        object.set("upper", range.upper);
        ranges.call<void>("push", object);
    }
    return ranges;
}

val settingsKeys() {
    val keys = val::array();
    for (const tunes::keys::Key& key : tunes::keys::kKeys) {
        keys.call<void>("push", std::string(key.name));
    }
    return keys;
}

// A settings file's text: {settings, given: [nine booleans]} or {error}.
val parseSettings(const std::string& text) {
    const tunes::ParsedSettings parsed = tunes::ParseSettingsText(text);
    val result = val::object();
    if (!parsed.patch) {
        result.set("error", parsed.error);
        return result;
    }
    val given = val::array();
    for (int i = 0; i < tunes::kSettingsCount; ++i) {
        given.call<void>("push", parsed.patch->given.test(static_cast<std::size_t>(i)));
    }
    result.set("settings", settingsObject(parsed.patch->values));
    result.set("given", given);
    return result;
}

std::string settingsFileText(const val& settings) {
    return tunes::SettingsFileText(settingsFrom(settings));
}

std::string settingValueText(const val& settings, int index) {
    return tunes::SettingValueText(settingsFrom(settings), index);
}

// History entries: {timeMs, program, device, port, kind ("read from QTRV", "saved",
// "read back"), settings, before (a save only)}.
std::string entryLine(const val& entry) {
    history::LineEntry line;
    line.timeMs = static_cast<std::int64_t>(entry["timeMs"].as<double>());
    line.program = entry["program"].as<std::string>();
    line.device = entry["device"].as<std::string>();
    line.port = entry["port"].as<int>();
    const std::string kind = entry["kind"].as<std::string>();
    for (const history::Kind k :
         {history::Kind::Read, history::Kind::Saved, history::Kind::ReadBack}) {
        if (history::KindWords(k) == kind) {
            line.kind = k;
        }
    }
    line.settings = settingsFrom(entry["settings"]);
    if (const val before = entry["before"]; !before.isUndefined() && !before.isNull()) {
        line.before = settingsFrom(before);
    }
    return history::EntryLineText(line);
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
    return entry;
}

std::string timeText(double timeMs) {
    return history::TimeTextUtc(static_cast<std::int64_t>(timeMs));
}

} // namespace

EMSCRIPTEN_BINDINGS(qtrv) {
    using namespace emscripten;
    class_<Framer>("ReportFramer")
        .constructor<>()
        .function("append", &Framer::append)
        .function("nextLine", &Framer::nextLine)
        .function("takeQuietReport", &Framer::takeQuietReport)
        .function("dropUnfinished", &Framer::dropUnfinished)
        .function("clear", &Framer::clear)
        .function("held", &Framer::held)
        .function("skipping", &Framer::skipping);
    constant("kShortestReport", static_cast<int>(ReportFramer::kShortestReport));
    function("readRequest", &ReadRequest);
    function("parseReport", &parseReport);
    function("saveCommand", &saveCommand);
    function("savedSettings", &savedSettings);
    function("limitBoxText", &limitBoxText);
    function("saveFields", &saveFields);
    function("saveSwitchField", &SaveSwitchField);
    function("boxText", &BoxText);
    function("boxTexts", &boxTexts);
    function("boxRanges", &boxRanges);
    function("settingsKeys", &settingsKeys);
    function("parseSettings", &parseSettings);
    function("settingsFileText", &settingsFileText);
    function("settingValueText", &settingValueText);
    function("entryLine", &entryLine);
    function("parseEntryLine", &parseEntryLine);
    function("timeText", &timeText);
    constant("kMaxSettingsFileBytes", static_cast<int>(tunes::kMaxFileBytes));
}
