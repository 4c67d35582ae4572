#include "tune_settings.h"

#include "numbers.h"

const char* SwitchWord(int index, bool on) {
    const SettingInfo& setting = kSettings[static_cast<std::size_t>(index)];
    return on ? setting.set : setting.unset;
}

std::string SaySwitchWord(int index, bool on) {
    const SettingInfo& setting = kSettings[static_cast<std::size_t>(index)];
    return words::Say(on ? setting.saidSet : setting.saidUnset);
}

std::string SayCaption(int index) {
    return words::Say(kSettings[static_cast<std::size_t>(index)].saidCaption);
}

std::string SwitchCaption(int index, bool on) {
    //: A switch button: %1 the switch's caption, %2 its word now ("TPS = Normal").
    return words::Say(QTRV_TEXT("Settings", "%1 = %2"),
                      {SayCaption(index), SaySwitchWord(index, on)});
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
