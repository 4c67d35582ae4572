#include "box_texts.h"

#include "numbers.h"
#include "tune_settings.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kBoxDigits = 3;

} // namespace

std::string BoxText(double value) {
    return FormatPattern(value, kBoxDigits);
}

BoxTexts SaveBoxTexts(const TuningParameters& params) {
    const std::array<float, 6> values = PercentValues(params);
    BoxTexts texts;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        texts[i] = BoxText(values[i]);
        if (const LimitedText limited = LimitBoxText(texts[i], kSettings[i].range); limited.text) {
            texts[i] = *limited.text;
        }
    }
    return texts;
}

BoxTexts DefaultBoxTexts() {
    const std::array<float, 6> values = PercentValues(kDefaultTune);
    BoxTexts texts;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        texts[i] = FormatPattern(values[i], 1);
    }
    return texts;
}

std::optional<std::string> StepBoxText(std::string_view text, PercentRange range, int step) {
    const auto value = ReadNumber(text);
    if (!value || step == 0) {
        return std::nullopt;
    }
    const double next = step > 0 ? std::floor(*value) + 1 : std::ceil(*value) - 1;
    return BoxText(std::clamp(next, range.lower, range.upper));
}
