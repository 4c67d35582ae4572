#include "controller_messages.h"

#include "mod_strings.h"
#include "numbers.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

constexpr int kReportFields = 10;
constexpr int kSaveFields = 11;
constexpr int kSaveDigits = 5;

// A settings number must fit the record's float, or the window would show "inf".
std::optional<float> readSettingsNumber(std::string_view field) {
    const auto value = ReadNumber(field);
    if (!value || std::fabs(*value) > std::numeric_limits<float>::max()) {
        return std::nullopt;
    }
    return static_cast<float>(*value);
}

} // namespace

std::optional<std::string> SaveNumberField(std::string_view boxText) {
    const auto value = ReadNumber(boxText);
    if (!value) {
        return std::nullopt;
    }
    std::string digits = FormatPattern(*value, kSaveDigits);
    if (digits.size() != kSaveDigits || digits.front() == '-') {
        return std::nullopt;
    }
    return digits;
}

std::string SaveSwitchField(bool on) {
    return on ? "00001" : "00000";
}

std::array<float, 6> PercentValues(const TuningParameters& params) {
    return {params.Accel,     params.Decel,     params.Turn,
            params.MaxOutput, params.MinOutput, params.LfbThreshold};
}

std::string ReadRequest() {
    return "R\r";
}

bool ReadSettings(std::span<const std::string> texts, TuningParameters& params) {
    if (texts.size() != 9) {
        return false;
    }
    TuningParameters read = params;
    float* numbers[] = {&read.Accel,     &read.Decel,     &read.Turn,
                        &read.MaxOutput, &read.MinOutput, &read.LfbThreshold};
    bool* switches[] = {&read.TpsReverse, &read.EbrakeCutOff, &read.CalibrateG};
    for (std::size_t i = 0; i < 6; ++i) {
        const auto value = readSettingsNumber(texts[i]);
        if (!value) {
            return false;
        }
        *numbers[i] = *value;
    }
    for (std::size_t i = 0; i < 3; ++i) {
        const auto value = ReadBoolean(texts[6 + i]);
        if (!value) {
            return false;
        }
        *switches[i] = *value;
    }
    params = read;
    return true;
}

bool ParseParameterReport(std::string_view text, TuningParameters& params) {
    const auto fields = modStrings::SplitEscaped(text, ",", "\\", true);
    // Field 0 only has to be there; fields past 9 are never looked at.
    return fields.size() >= kReportFields && ReadSettings(std::span(fields).subspan(1, 9), params);
}

std::string ParameterReport(const TuningParameters& params) {
    std::vector<std::string> fields{"P"};
    for (const float value : PercentValues(params)) {
        fields.push_back(FormatPattern(value, kSaveDigits));
    }
    for (const bool on : {params.TpsReverse, params.EbrakeCutOff, params.CalibrateG}) {
        fields.push_back(SaveSwitchField(on));
    }
    fields.emplace_back(); // the list ends with a comma before the line end
    return modStrings::JoinEscaped(fields, ",", "\\") + '\r';
}

std::optional<TuningParameters> SavedSettings(std::string_view command) {
    while (!command.empty() && (command.back() == '\r' || command.back() == '\n')) {
        command.remove_suffix(1);
    }
    const auto fields = modStrings::SplitEscaped(command, ",", "\\", true);
    // "S" and nine five-digit fields; the empty last field leaves no field of its own.
    if (fields.size() != kSaveFields - 1 || fields.front() != "S") {
        return std::nullopt;
    }
    for (std::size_t i = 1; i < fields.size(); ++i) {
        if (fields[i].size() != kSaveDigits ||
            !std::all_of(fields[i].begin(), fields[i].end(),
                         [](char c) { return c >= '0' && c <= '9'; })) {
            return std::nullopt;
        }
    }
    TuningParameters saved;
    if (!ReadSettings(std::span(fields).subspan(1, 9), saved)) {
        return std::nullopt;
    }
    return saved;
}
