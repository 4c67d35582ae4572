// qtrv-sim's command line: the input split at NULs into arguments, taken in as the program takes
// its own, and read by the simulator's reading of them. What it accepts is a plain port name,
// nine settings, and delays within their limits.
#include "fuzz_support.h"
#include "program_arguments.h"
#include "sim_options.h"

#include <cstdint>
#include <string>
#include <string_view>

using fuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::CommandLine line({reinterpret_cast<const char*>(data), size}, "qtrv-sim");
    QCommandLineParser parser;
    const SimCommandLine read =
        ReadSimCommandLine(parser, ProgramArguments(line.argc(), line.argv()));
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
