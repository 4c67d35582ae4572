/*
 * Shared helpers for the fuzz targets, built on the input's bytes and the tune settings table.
 * broken() writes the failed property to standard error and the sanitizer summary, then aborts.
 * Bytes hands out the input front to back. MakeTune draws five bytes per number setting and then
 * one byte for the switches, and SameBits compares tunes bit for bit. TemporaryFolder makes one
 * scratch folder per process on first use, and CommandLine turns the input into an argv that it
 * owns.
 */
#include "fuzz_support.h"

#include <algorithm>

#include "tune_settings.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include <sanitizer/common_interface_defs.h>
#include <unistd.h>

namespace fuzz {

void broken(const char* what) {
    std::fprintf(stderr, "property broken: %s\n", what);
    // Also where the sanitizers report, which stays open when the fuzzer closes standard error
    // to keep a target's own messages quiet (-close_fd_mask).
    const std::string summary = std::string("property broken: ") + what;
    __sanitizer_report_error_summary(summary.c_str());
    std::abort();
}

std::uint8_t Bytes::byte() {
    // Once m_at reaches the end, this returns 0 without advancing, so m_at never passes the
    // input's size.
    return m_at < m_data.size() ? static_cast<std::uint8_t>(m_data[m_at++]) : 0;
}

std::uint32_t Bytes::word() {
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i) {
        // Big-endian: bytes 01 02 03 04 give 0x01020304, and with only 01 02 left the result is
        // 0x01020000.
        value = value << 8 | byte();
    }
    return value;
}

std::string_view Bytes::text(std::size_t limit) {
    // substr clamps to what remains, giving an empty view at the end, so m_at stays within the
    // data.
    const std::string_view rest = m_data.substr(m_at, limit);
    m_at += rest.size();
    return rest;
}

TuningParameters MakeTune(Bytes& bytes) {
    TuningParameters tune;
    for (const SettingInfo& setting : kSettings) {
        // Flag settings are skipped here and are set from the single switch byte after the loop.
        if (setting.flag) {
            continue;
        }
        const std::uint8_t how = bytes.byte();
        const std::uint32_t word = bytes.word();
        float& value = tune.*setting.number;
        // Case 1 maps the word into the setting's range: with lower 10 and upper 20, word 25 gives
        // 10 + 25 % 11 = 13.
        switch (how % 4) {
        case 0:
            std::memcpy(&value, &word, sizeof value);
            break;
        case 1:
            value = static_cast<float>(
                setting.range.lower +
                word % static_cast<std::uint32_t>(setting.range.upper - setting.range.lower + 1));
            break;
        case 2:
            // Only the low 16 bits count, as a signed value: 0x0000FFFF gives -1, and case 3 turns
            // 12 into 1.5.
            value = static_cast<float>(static_cast<std::int16_t>(word));
            break;
        default:
            value = static_cast<float>(static_cast<std::int16_t>(word)) / 8.0f;
        }
    }
    // Bits 0, 1 and 2 set the three switches, and higher bits are ignored.
    const std::uint8_t switches = bytes.byte();
    tune.TpsReverse = (switches & 1) != 0;
    tune.EbrakeCutOff = (switches & 2) != 0;
    tune.CalibrateG = (switches & 4) != 0;
    return tune;
}

bool SameBits(const TuningParameters& a, const TuningParameters& b) {
    for (const SettingInfo& setting : kSettings) {
        // memcmp rather than == so that identical NaN bits compare equal and -0 differs from 0.
        if (setting.flag
                ? a.*setting.flag != b.*setting.flag
                : std::memcmp(&(a.*setting.number), &(b.*setting.number), sizeof(float)) != 0) {
            return false;
        }
    }
    return true;
}

namespace {

struct Folder {
    std::string path;
    Folder() {
        std::error_code error;
        std::string pattern =
            (std::filesystem::temp_directory_path(error) / "qtrv-fuzz-XXXXXX").string();
        // mkdtemp rewrites the XXXXXX in place, so the pattern string ends up holding the folder's
        // real name.
        if (error || mkdtemp(pattern.data()) == nullptr) {
            broken("a temporary folder can be made");
        }
        path = pattern;
    }
    ~Folder() {
        std::error_code error;
        // This is the error_code overload, so a failed removal during exit is ignored instead of
        // throwing.
        std::filesystem::remove_all(path, error);
    }
};

} // namespace

const std::string& TemporaryFolder() {
    // A function-local static, so it is made on the first call and removed when the program ends.
    static const Folder folder;
    return folder.path;
}

CommandLine::CommandLine(std::string_view input, const char* program) : m_texts{program} {
    // The condition uses <= so a trailing piece is always taken: "a\0b" gives "a","b", "" gives
    // "", and "a\0" gives "a","".
    for (std::size_t start = 0; start <= input.size();) {
        const std::size_t end = std::min(input.find('\0', start), input.size());
        m_texts.emplace_back(input.substr(start, end - start));
        start = end + 1;
    }
    // The pointers are taken only after m_texts stops growing, because a reallocation could move
    // the strings and invalidate earlier c_str() pointers.
    for (const std::string& text : m_texts) {
        m_argv.push_back(text.c_str());
    }
}

} // namespace fuzz
