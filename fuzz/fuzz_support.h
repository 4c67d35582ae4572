#pragma once

// What the fuzz targets share: a broken property aborts (libFuzzer reports it as a finding with
// the input), tunes built from the input's bytes, and a temporary folder of their own.
#include "controller_messages.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

[[noreturn]] void broken(const char* what);

inline void require(bool holds, const char* what) {
    if (!holds) {
        broken(what);
    }
}

// The input split at NULs into the arguments after `program`'s name, as main() gets them.
class CommandLine {
  public:
    CommandLine(std::string_view input, const char* program);
    int argc() const { return static_cast<int>(m_argv.size()); }
    const char* const* argv() const { return m_argv.data(); }

  private:
    std::vector<std::string> m_texts;
    std::vector<const char*> m_argv;
};

// Takes bytes from the front of an input; zeros once it is used up.
class Bytes {
  public:
    explicit Bytes(std::string_view data) : m_data(data) {}
    std::uint8_t byte();
    std::uint32_t word();
    // The rest of the input, `limit` bytes at most.
    std::string_view text(std::size_t limit);
    std::size_t left() const { return m_data.size() - m_at; }

  private:
    std::string_view m_data;
    std::size_t m_at = 0;
};

// A tune from the input: each number is, as the input chooses, any float at all (infinities and
// NaN too), a whole number within its range, a whole number of 16 bits, or eighths of one (to
// reach halves and fractions); the switches any of the eight.
TuningParameters MakeTune(Bytes& bytes);

// Equal setting by setting, as the bits are: NaN equals NaN, -0 differs from 0.
bool SameBits(const TuningParameters& a, const TuningParameters& b);

// A folder under the system's temporary folder, made on first use for this process and removed
// at its end: the only place a target writes.
const std::string& TemporaryFolder();

} // namespace fuzz
