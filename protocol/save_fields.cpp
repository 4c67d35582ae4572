#include "save_fields.h"

#include "box_texts.h"
#include "mod_strings.h"
#include "tune_settings.h"

#include <vector>

SaveFields SaveFieldsFor(const BoxTexts& texts, const TuningParameters& switches) {
    SaveFields fields;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        fields[i] = SaveNumberField(texts[i]);
    }
    fields[6] = SaveSwitchField(switches.TpsReverse);
    fields[7] = SaveSwitchField(switches.EbrakeCutOff);
    fields[8] = SaveSwitchField(switches.CalibrateG);
    return fields;
}

std::optional<std::string> LimitedSaveField(std::string_view typed, int box) {
    const LimitedText limited = LimitBoxText(typed, kSettings[static_cast<std::size_t>(box)].range);
    if (!limited.usable) {
        return std::nullopt;
    }
    return SaveNumberField(limited.text ? std::string_view(*limited.text) : typed);
}

SaveFields LimitedSaveFields(const BoxTexts& typed, const TuningParameters& switches) {
    SaveFields fields = SaveFieldsFor({}, switches);
    for (std::size_t i = 0; i < typed.size(); ++i) {
        fields[i] = LimitedSaveField(typed[i], static_cast<int>(i));
    }
    return fields;
}

SaveFields SaveFieldsOf(const TuningParameters& settings) {
    return SaveFieldsFor(SaveBoxTexts(settings), settings);
}

std::optional<Save> MakeSave(const SaveFields& fields) {
    std::vector<std::string> list{"S"};
    for (const auto& field : fields) {
        if (!field) {
            return std::nullopt;
        }
        list.push_back(*field);
    }
    Save save;
    if (!ReadSettings(std::span(list).subspan(1), save.settings)) {
        return std::nullopt;
    }
    list.emplace_back(); // the command ends with an empty field
    save.command = modStrings::JoinEscaped(list, ",", "\\") + '\r';
    return save;
}

std::optional<std::string> SaveCommand(const BoxTexts& boxTexts, const TuningParameters& params) {
    const auto save = MakeSave(SaveFieldsFor(boxTexts, params));
    return save ? std::optional(save->command) : std::nullopt;
}
