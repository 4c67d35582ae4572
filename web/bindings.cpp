// The web page's way into the C++ rules: the very protocol, settings-file and history-line code
// of the desktop programs, compiled to WebAssembly and named for JavaScript (embind). Nothing
// here decides anything of its own; each function hands on to the shared code.
#include "bindings_values.h"
#include "box_texts.h"
#include "controller_messages.h"
#include "conversation_rules.h"
#include "riding_checks.h"
#include "save_fields.h"
#include "save_limits.h"
#include "settings_core.h"
#include "tune_settings.h"
#include "unsent_changes.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <array>
#include <string>

using emscripten::val;

val settingsObject(const TuningParameters& settings) {
    val object = val::object();
    for (int i = 0; i < tunes::kSettingsCount; ++i) {
        const tunes::keys::Key& key = tunes::keys::kKeys[i];
        if (key.number) {
            object.set(key.key, settings.*key.number);
        } else {
            object.set(key.key, settings.*key.flag);
        }
    }
    return object;
}

TuningParameters settingsFrom(const val& object) {
    TuningParameters settings;
    for (int i = 0; i < tunes::kSettingsCount; ++i) {
        const tunes::keys::Key& key = tunes::keys::kKeys[i];
        const val value = object[key.key];
        if (key.number) {
            settings.*key.number = value.as<float>();
        } else {
            settings.*key.flag = value.as<bool>();
        }
    }
    return settings;
}

namespace {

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

val heardObject(const std::optional<ConversationRules::Heard>& heard) {
    if (!heard) {
        return val::null();
    }
    static const char* const kinds[] = {"report", "unreadable", "echo"};
    val object = val::object();
    object.set("kind", std::string(kinds[static_cast<int>(heard->kind)]));
    object.set("line", heard->line);
    if (heard->kind == ConversationRules::Heard::Kind::Report) {
        object.set("settings", settingsObject(heard->report));
    }
    return object;
}

// The conversation's rules, as the page's conversation holds them: it gives them the bytes the
// port hands over and times the quiet gap. Each piece is framed at once, so the reader is woken
// at every arrival.
class Conversation {
  public:
    void start() { m_rules.start(); }
    std::string requestReport() { return m_rules.requestReport({}); }
    std::string sent(const std::string& command) { return m_rules.sent(command); }
    void received(const std::string& bytes) { m_rules.received(bytes); }
    // {kind: "report" | "unreadable" | "echo", line, settings (a report)}, or null.
    val next() { return heardObject(m_rules.next()); }
    val quiet() { return heardObject(m_rules.quiet()); }
    bool waitsForQuiet() const { return m_rules.waitsForQuiet(); }
    void clear() { m_rules.clear(); }

  private:
    ConversationRules m_rules{ConversationRules::Waking::EachArrival};
};

val fieldsArray(const SaveFields& fields) {
    val array = val::array();
    for (const auto& field : fields) {
        array.call<void>("push", optionalText(field));
    }
    return array;
}

SaveFields fieldsFrom(const val& array) {
    SaveFields fields;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const val field = array[i];
        if (!field.isNull() && !field.isUndefined()) {
            fields[i] = field.as<std::string>();
        }
    }
    return fields;
}

val saveCommand(const val& boxTexts, const val& settings) {
    return optionalText(SaveCommand(boxTextsFrom(boxTexts), settingsFrom(settings)));
}

// What Save does to the text of box `index` (in the order of BoxTexts): {usable, text}, `text`
// the replacement when the value was outside the box's range, else null.
val limitBoxText(const std::string& text, int index) {
    const LimitedText limited =
        LimitBoxText(text, kSettings.at(static_cast<std::size_t>(index)).range);
    val object = val::object();
    object.set("usable", limited.usable);
    object.set("text", optionalText(limited.text));
    return object;
}

// Box `index`'s text after a step of its - or + button, or null when it holds no number.
val stepBoxText(const std::string& text, int index, int step) {
    return optionalText(
        StepBoxText(text, kSettings.at(static_cast<std::size_t>(index)).range, step));
}

// The nine fields Save would send for six box texts as typed and the switches of `settings`
// (null: a box that holds no number).
val saveFields(const val& boxTexts, const val& settings) {
    return fieldsArray(LimitedSaveFields(boxTextsFrom(boxTexts), settingsFrom(settings)));
}

// The same when the boxes show `settings` as a report or a loaded tune fills them.
val fieldsOf(const val& settings) {
    return fieldsArray(SaveFieldsOf(settingsFrom(settings)));
}

// The save for nine fields: {command, settings}, or null when a field is no number.
val makeSave(const val& fields) {
    const auto save = MakeSave(fieldsFrom(fields));
    if (!save) {
        return val::null();
    }
    val object = val::object();
    object.set("command", save->command);
    object.set("settings", settingsObject(save->settings));
    return object;
}

// The unsent changes in words, a line each: the fields the controller holds, those Save would
// send, the six box texts.
std::string describeUnsent(const val& held, const val& now, const val& typed) {
    return DescribeUnsent(fieldsFrom(held), fieldsFrom(now), boxTextsFrom(typed));
}

val defaultBoxTexts() {
    val texts = val::array();
    for (const std::string& text : DefaultBoxTexts()) {
        texts.call<void>("push", text);
    }
    return texts;
}

std::string settingCaption(int index) {
    return SayCaption(index);
}

std::string switchWord(int index, bool on) {
    return SaySwitchWord(index, on);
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

val settingsKeys() {
    val keys = val::array();
    for (const tunes::keys::Key& key : tunes::keys::kKeys) {
        keys.call<void>("push", std::string(key.key));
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

// What a save of `sent` changes from `held` that is to be checked before riding, as the sentence
// said after "Save was successful!"; empty when nothing.
std::string ridingCheckSentence(const val& held, const val& sent) {
    return RidingCheckSentence(settingsFrom(held), settingsFrom(sent));
}

} // namespace

EMSCRIPTEN_BINDINGS(qtrv) {
    using namespace emscripten;
    class_<Conversation>("ConversationRules")
        .constructor<>()
        .function("start", &Conversation::start)
        .function("requestReport", &Conversation::requestReport)
        .function("sent", &Conversation::sent)
        .function("received", &Conversation::received)
        .function("next", &Conversation::next)
        .function("quiet", &Conversation::quiet)
        .function("waitsForQuiet", &Conversation::waitsForQuiet)
        .function("clear", &Conversation::clear);
    constant("kQuietGapMs", static_cast<int>(ConversationRules::kQuietGap.count()));
    function("saveCommand", &saveCommand);
    function("limitBoxText", &limitBoxText);
    function("stepBoxText", &stepBoxText);
    function("saveFields", &saveFields);
    function("fieldsOf", &fieldsOf);
    function("makeSave", &makeSave);
    function("describeUnsent", &describeUnsent);
    function("defaultBoxTexts", &defaultBoxTexts);
    function("settingCaption", &settingCaption);
    function("switchWord", &switchWord);
    function("switchCaption", &SwitchCaption);
    function("saveSwitchField", &SaveSwitchField);
    function("boxTexts", &boxTexts);
    function("settingsKeys", &settingsKeys);
    function("parseSettings", &parseSettings);
    function("settingsFileText", &settingsFileText);
    function("settingValueText", &settingValueText);
    function("needsRidingCheck", &NeedsRidingCheck);
    function("ridingCheckSentence", &ridingCheckSentence);
    constant("kMaxSettingsFileBytes", static_cast<int>(tunes::kMaxFileBytes));
}
