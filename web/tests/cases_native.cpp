// The table of cases (web/tests/cases.json) against the native build of the shared C++ code:
// framing of reports in pieces, garbage, floods, echoes, the quiet rule, save commands, box limits,
// settings files and history lines. cases_wasm.mjs puts the same table to the WebAssembly
// build; both must give the answers the table holds.
#include "conversation_rules.h"
#include "history_line.h"
#include "save_fields.h"
#include "save_limits.h"
#include "settings_core.h"
#include "tune_settings.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <fstream>
#include <iostream>

using Json = nlohmann::json;

namespace {

Json settingsJson(const TuningParameters& settings) {
    Json object = Json::object();
    for (const tunes::keys::Key& key : tunes::keys::kKeys) {
        if (key.number) {
            object[key.key] = static_cast<double>(settings.*key.number);
        } else {
            object[key.key] = settings.*key.flag;
        }
    }
    return object;
}

Json optionalText(const std::optional<std::string>& text) {
    return text ? Json(*text) : Json(nullptr);
}

// What one line heard was, as the table writes it.
Json heardJson(const ConversationRules::Heard& heard) {
    switch (heard.kind) {
    case ConversationRules::Heard::Kind::Report:
        return {{"report", settingsJson(heard.report)}};
    case ConversationRules::Heard::Kind::Echo:
        return {{"echo", heard.line}};
    case ConversationRules::Heard::Kind::Unreadable:
        break;
    }
    return heard.line.empty() ? Json{{"overlong", true}} : Json{{"unreadable", heard.line}};
}

Json frame(const Json& steps) {
    ConversationRules rules(ConversationRules::Waking::EachArrival);
    rules.start();
    Json events = Json::array();
    for (const Json& step : steps) {
        const std::string what = step[0];
        if (what == "append") {
            rules.received(step[1].get<std::string>());
            while (const auto heard = rules.next()) {
                events.push_back(heardJson(*heard));
            }
        } else if (what == "request") {
            rules.requestReport({});
        } else if (what == "quiet") {
            const auto heard = rules.quiet();
            events.push_back(
                {{"quiet", heard && heard->kind == ConversationRules::Heard::Kind::Report
                               ? settingsJson(heard->report)
                               : Json(nullptr)}});
        }
    }
    return events;
}

Json save(const Json& test) {
    BoxTexts boxes;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        boxes[i] = test["boxes"][i].get<std::string>();
    }
    TuningParameters switches;
    switches.TpsReverse = test["switches"][0];
    switches.EbrakeCutOff = test["switches"][1];
    switches.CalibrateG = test["switches"][2];
    return {{"command", optionalText(SaveCommand(boxes, switches))}};
}

Json limit(const Json& test) {
    const LimitedText limited = LimitBoxText(test["text"].get<std::string>(),
                                             kSettings.at(test["box"].get<std::size_t>()).range);
    return {{"usable", limited.usable}, {"text", optionalText(limited.text)}};
}

Json settings(const Json& test) {
    const tunes::ParsedSettings parsed = tunes::ParseSettingsText(test["text"].get<std::string>());
    if (!parsed.patch) {
        return {{"error", parsed.error}};
    }
    Json given = Json::array();
    for (int i = 0; i < tunes::kSettingsCount; ++i) {
        given.push_back(parsed.patch->given.test(static_cast<std::size_t>(i)));
    }
    return {{"settings", settingsJson(parsed.patch->values)}, {"given", given}};
}

Json entry(const Json& test) {
    const auto line = history::ParseEntryLine(test["line"].get<std::string>());
    if (!line) {
        return nullptr;
    }
    Json answer = {{"time", history::TimeTextUtc(line->timeMs)},
                   {"device", line->device},
                   {"port", line->port},
                   {"kind", std::string(history::KindWords(line->kind))},
                   {"program", line->program},
                   {"settings", settingsJson(line->settings)},
                   {"line", history::EntryLineText(*line)}};
    if (line->before) {
        answer["before"] = settingsJson(*line->before);
    }
    if (!line->ridingChecks.empty()) {
        Json checks = Json::array();
        for (const int index : line->ridingChecks) {
            checks.push_back(tunes::keys::kKeys[index].key);
        }
        answer["checkBeforeRiding"] = checks;
    }
    return answer;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: cases_native CASES.json\n");
        return 2;
    }
    std::ifstream file(argv[1]);
    const Json cases = Json::parse(file);
    int passed = 0;
    int failed = 0;
    for (const Json& test : cases) {
        const std::string kind = test["kind"];
        const Json answer = kind == "frame"      ? frame(test["steps"])
                            : kind == "save"     ? save(test)
                            : kind == "limit"    ? limit(test)
                            : kind == "settings" ? settings(test)
                                                 : entry(test);
        if (answer == test["expect"]) {
            ++passed;
        } else {
            ++failed;
            std::cout << "FAIL " << kind << ": " << test["name"].get<std::string>()
                      << "\n  got      " << answer.dump() << "\n  expected "
                      << test["expect"].dump() << "\n";
        }
    }
    std::cout << "native: " << passed << " passed, " << failed << " failed\n";
    return failed == 0 ? 0 : 1;
}
