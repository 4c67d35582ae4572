// Settings files: any text read by the plain reader and by the Qt programs' file reader, which
// must agree and keep every rule (all values in range, whole and finite); an assignment read as
// qtrvctl reads KEY=VALUE; and any tune written by the writer, which the reader takes back as it
// was written, or refuses naming the value out of range.
#include "fuzz_support.h"
#include "numbers.h"
#include "settings_core.h"
#include "settings_file.h"
#include "tune_settings.h"

#include <QFile>
#include <QString>

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

using fuzz::require;

namespace {

// Every value a patch gives keeps the rules a file is held to.
void checkPatch(const tunes::SettingsPatch& patch) {
    for (int i = 0; i < tunes::kSettingsCount; ++i) {
        const SettingInfo& setting = kSettings[static_cast<std::size_t>(i)];
        if (!setting.number || !patch.given.test(static_cast<std::size_t>(i))) {
            continue;
        }
        const float value = patch.values.*setting.number;
        require(std::isfinite(value), "a value read is finite");
        require(value == std::round(value), "a value read is whole");
        require(value >= setting.range.lower && value <= setting.range.upper,
                "a value read is in its range");
    }
}

bool samePatch(const std::optional<tunes::SettingsPatch>& a,
               const std::optional<tunes::SettingsPatch>& b) {
    if (!a || !b) {
        return !a && !b;
    }
    return a->given == b->given && fuzz::SameBits(a->values, b->values);
}

// The text as a file, read by the reader the programs use for files.
void checkFile(std::string_view text, const tunes::ParsedSettings& parsed) {
    const QString path = QString::fromStdString(fuzz::TemporaryFolder() + "/read.json");
    QFile file(path);
    require(file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                file.write(text.data(), static_cast<qint64>(text.size())) ==
                    static_cast<qint64>(text.size()),
            "the temporary file is written");
    file.close();
    const tunes::PatchResult read = tunes::ReadSettingsFile(path);
    require(samePatch(read.patch, parsed.patch), "the file reader agrees with the text reader");
    require(read.error.toStdString() == parsed.error, "the file reader says the same");
}

void checkText(std::string_view text) {
    const tunes::ParsedSettings parsed = tunes::ParseSettingsText(text);
    require(parsed.patch.has_value() == parsed.error.empty(), "a refusal says why");
    if (parsed.patch) {
        checkPatch(*parsed.patch);
        require(text.size() <= tunes::kMaxFileBytes, "a text over the limit is refused");
    }
    checkFile(text, parsed);
    // Read again from the full form of what it gave: the same.
    if (parsed.patch && parsed.patch->given.all()) {
        const auto again = tunes::ParseSettingsText(tunes::SettingsFileText(parsed.patch->values));
        require(samePatch(again.patch, parsed.patch), "a tune read, written and read is the same");
    }
}

void checkAssignment(std::string_view text) {
    const tunes::ParsedSettings parsed = tunes::ParseAssignmentText(text);
    require(parsed.patch.has_value() == parsed.error.empty(), "a refused assignment says why");
    if (parsed.patch) {
        checkPatch(*parsed.patch);
        require(parsed.patch->given.count() == 1, "an assignment gives one setting");
    }
}

// Any tune the input builds, written by the writer and read back by the reader.
void checkRoundTrip(fuzz::Bytes& bytes) {
    const TuningParameters tune = fuzz::MakeTune(bytes);
    const std::string text = tunes::SettingsFileText(tune);
    const std::string unwritable = tunes::UnwritableSetting(tune);
    int outside = -1; // the first number out of its range
    for (int i = 0; i < tunes::kSettingsCount; ++i) {
        const SettingInfo& setting = kSettings[static_cast<std::size_t>(i)];
        if (!setting.number) {
            continue;
        }
        const float value = tune.*setting.number;
        if (!std::isfinite(value)) {
            require(text.empty() && !unwritable.empty(),
                    "a tune that is not finite is not written");
            return;
        }
        if (outside < 0 && (value < setting.range.lower || value > setting.range.upper)) {
            outside = i;
        }
    }
    require(!text.empty() && unwritable.empty(), "a finite tune is written");
    const tunes::ParsedSettings parsed = tunes::ParseSettingsText(text);
    if (outside >= 0) {
        require(!parsed.patch, "a value out of its range is refused");
        require(parsed.error.starts_with(tunes::keys::QuotedKeyText(outside) + " is "),
                "the refusal names the value out of range");
        return;
    }
    require(parsed.patch && parsed.patch->given.all(), "a tune written is read whole");
    for (const SettingInfo& setting : kSettings) {
        const bool same = setting.flag ? parsed.patch->values.*setting.flag == tune.*setting.flag
                                       : parsed.patch->values.*setting.number ==
                                             static_cast<float>(RoundWhole(tune.*setting.number));
        require(same, "a tune written is read back as written, rounded as Save rounds");
    }
    // The Qt programs' writer and reader: the same file. The writer syncs the disk: one tune in
    // eight only.
    if (bytes.byte() % 8 != 0) {
        return;
    }
    const QString path = QString::fromStdString(fuzz::TemporaryFolder() + "/written.json");
    require(tunes::WriteSettingsFile(path, tune).isEmpty(), "the writer writes the file");
    const tunes::PatchResult read = tunes::ReadSettingsFile(path);
    require(samePatch(read.patch, parsed.patch), "the file written is read back the same");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    checkText(text);
    checkAssignment(text.substr(0, text.find('\n')));
    fuzz::Bytes bytes(text);
    checkRoundTrip(bytes);
    return 0;
}
