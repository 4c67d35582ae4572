// Typed port texts (--port, the window's port box): what the text means, read by the plain
// reader and resolved against a catalogue as every program resolves it, from UTF-8 bytes and from
// any UTF-16 text the box may hold (lone surrogates too).
#include "fuzz_support.h"
#include "numbers.h"
#include "port_resolver.h"
#include "port_text.h"

#include <QString>

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

using fuzz::require;

namespace {

const PortCatalogue& catalogue() {
    static const PortCatalogue devices(
        {{QStringLiteral("/dev/ttyUSB0"), QStringLiteral("FT232R"), PortDevice::Kind::UsbAdapter},
         {QStringLiteral("/run/user/0/qtrv/sim"), QStringLiteral("virtual"),
          PortDevice::Kind::Virtual},
         {QStringLiteral("/dev/ttyS0"), QStringLiteral("built-in"), PortDevice::Kind::BuiltIn}});
    return devices;
}

bool allDigits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

void checkChoice(std::string_view text) {
    const PortChoice choice = ReadPortChoice(text);
    const std::string_view bare = TrimBlanks(text);
    switch (choice.kind) {
    case PortChoice::Kind::Number: {
        const bool com = bare.size() > 3 && (bare[0] | 0x20) == 'c' && (bare[1] | 0x20) == 'o' &&
                         (bare[2] | 0x20) == 'm';
        require(allDigits(com ? bare.substr(3) : bare), "a port number is written in digits");
        require(choice.number >= 0, "a port number is not negative");
        const PortChoice again = ReadPortChoice(std::to_string(choice.number));
        require(again.kind == PortChoice::Kind::Number && again.number == choice.number,
                "a port number read is read again the same");
        break;
    }
    case PortChoice::Kind::Path:
        require(choice.path == bare && !bare.empty() && bare.front() == '/',
                "a path is the text typed, blanks around removed");
        break;
    case PortChoice::Kind::Invalid:
        require(bare.empty() || bare.front() != '/', "a text starting with / is a path");
        break;
    }
}

void checkResolved(const QString& typed) {
    const PortChoice choice = ReadPortChoice(typed.toStdString());
    const PortTarget target = ResolvePort(catalogue(), typed);
    require(target.valid == (choice.kind != PortChoice::Kind::Invalid),
            "a text is a port when its reading says so");
    if (choice.kind == PortChoice::Kind::Number) {
        require(target.number == choice.number && target.name == QString::number(choice.number),
                "a number names its port");
        require(target.device == catalogue().device(choice.number),
                "a number means the catalogue's device");
    } else if (choice.kind == PortChoice::Kind::Path) {
        require(!target.number && target.device && target.device->path == target.name &&
                    !target.name.isEmpty(),
                "a path means the device it names");
    } else {
        require(!target.number && !target.device, "an invalid text means no device");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    checkChoice(text);
    checkResolved(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    QString units(static_cast<qsizetype>(size / 2), Qt::Uninitialized);
    std::memcpy(units.data(), data, size / 2 * 2);
    checkResolved(units);
    return 0;
}
