#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// What the user typed into the port box (or gave as --port): a port number, "COMn" as Windows
// users and the controller's manual write it, or the path of a device.
struct PortChoice {
    enum class Kind {
        Number,  // `number` holds the port number
        Path,    // `path` holds the device path as typed, blanks around removed
        Invalid, // none of these
    };
    Kind kind = Kind::Invalid;
    std::int16_t number = 0;
    std::string path;
};

// Blanks around are allowed. Digits and nothing else are a port number ("3"); "COM3" in any letter
// case is port 3; a text starting with "/" is a device path. Anything else is Invalid, so that a
// typo never picks another port: "3 (USB)", "2.5", "1x", "1e0", "1O", numbers beyond a 16-bit
// port number.
PortChoice ReadPortChoice(std::string_view text);
