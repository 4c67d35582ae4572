// qtrv-sim's command line: the input split at NULs into arguments, taken in as the program takes
// its own, and read by the simulator's reading of them. What it accepts is a plain port name,
// nine settings, and delays within their limits.
#include "fuzz_support.h"
#include "program_arguments.h"
#include "sim_options.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

using fuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> texts{"qtrv-sim"};
    for (std::size_t start = 0; start <= input.size();) {
        const std::size_t end = std::min(input.find('\0', start), input.size());
        texts.emplace_back(input.substr(start, end - start));
        start = end + 1;
    }
    std::vector<const char*> argv;
    for (const std::string& text : texts) {
        argv.push_back(text.c_str());
    }
    QCommandLineParser parser;
    const SimCommandLine read =
        ReadSimCommandLine(parser, ProgramArguments(static_cast<int>(argv.size()), argv.data()));
    if (read.outcome == SimCommandLine::Outcome::Fault) {
        require(!read.fault.isEmpty(), "a refused command line says why");
        return 0;
    }
    if (read.outcome != SimCommandLine::Outcome::Run) {
        return 0;
    }
    const QString& name = read.options.name;
    require(!name.isEmpty() && name.size() <= 64 && !name.contains(QLatin1Char('/')) &&
                name != QLatin1String("..") && name != QLatin1String("."),
            "a port name is a plain name");
    require(read.options.hangupAfterMs >= 0 && read.options.hangupAfterMs <= 24 * 3600 * 1000,
            "the hang-up is within a day");
    require(read.options.pieceDelayMs >= 0 && read.options.pieceDelayMs <= 60 * 1000,
            "the piece delay is within a minute");
    return 0;
}
