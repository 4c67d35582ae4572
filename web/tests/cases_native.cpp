// The table of cases (web/tests/cases.json) against the native build of the shared C++ code:
// framing of reports in pieces, garbage, floods, echoes, the quiet rule, save commands, box limits,
// settings files and history lines. cases_wasm.mjs puts the same table to the WebAssembly
// build; both must give the answers the table holds.
// With --seeds, it writes instead a table of the fuzz targets' seeds for settings files and
// history lines, answered by the native build, for cases_wasm.mjs to put to the WebAssembly build.
#include "conversation_rules.h"
#include "history_line.h"
#include "save_fields.h"
#include "save_limits.h"
#include "settings_core.h"
#include "tune_settings.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string_view>
#include <vector>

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

std::string fileText(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Whether `text` can travel as a JavaScript string as it is (valid UTF-8): the page reads files
// as text.
bool isUtf8(const std::string& text) {
    try {
        (void)Json(text).dump();
        return true;
    } catch (const Json::type_error&) {
        return false;
    }
}

// The seeds of settings files (each file whole) and history files (each line), with the native
// build's answers, as a table of cases.
int seedCases(const std::filesystem::path& settingsSeeds,
              const std::filesystem::path& historySeeds) {
    Json cases = Json::array();
    std::vector<std::filesystem::path> files;
    for (const auto& folder : {settingsSeeds, historySeeds}) {
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());
    for (const auto& path : files) {
        const std::string text = fileText(path);
        const std::string name =
            path.parent_path().filename().string() + "/" + path.filename().string();
        if (path.parent_path() == settingsSeeds) {
            if (isUtf8(text)) {
                Json test = {{"name", name}, {"kind", "settings"}, {"text", text}};
                test["expect"] = settings(test);
                cases.push_back(test);
            }
            continue;
        }
        std::size_t number = 0;
        for (std::size_t start = 0; start < text.size(); ++number) {
            const std::size_t end = std::min(text.find('\n', start), text.size());
            const std::string line = text.substr(start, end - start);
            start = end + 1;
            if (isUtf8(line)) {
                Json test = {{"name", name + ", line " + std::to_string(number + 1)},
                             {"kind", "entry"},
                             {"line", line}};
                test["expect"] = entry(test);
                cases.push_back(test);
            }
        }
    }
    std::cout << cases.dump(1) << "\n";
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc == 4 && std::string_view(argv[1]) == "--seeds") {
        return seedCases(argv[2], argv[3]);
    }
    if (argc != 2) {
        std::fprintf(stderr, "usage: cases_native CASES.json\n"
                             "       cases_native --seeds SETTINGS_SEEDS HISTORY_SEEDS\n");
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
