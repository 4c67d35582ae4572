#include "box_texts.h"

#include "numbers.h"
#include "tune_settings.h"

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
