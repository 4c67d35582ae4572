#include "tune_settings.h"

#include "numbers.h"

const char* SwitchWord(int index, bool on) {
    const SettingInfo& setting = kSettings[static_cast<std::size_t>(index)];
    return on ? setting.set : setting.unset;
}

std::string SwitchCaption(int index, bool on) {
    return std::string(kSettings[static_cast<std::size_t>(index)].caption) + " = " +
           SwitchWord(index, on);
}

std::string SettingsList(const TuningParameters& params) {
    std::string list;
    for (const SettingInfo& setting : kSettings) {
        if (!list.empty()) {
            list += ',';
        }
        list += setting.number ? FormatPattern(params.*setting.number, 1)
                               : std::string(params.*setting.flag ? "1" : "0");
    }
    return list;
}
