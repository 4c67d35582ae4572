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

// A text beginning with a number is read as the port box has always read it ("3", "3 (USB)",
// "2.5" is port 2); "COM3" in any letter case, blanks around allowed, is port 3; a text starting
// with "/" is a device path. Anything else, and numbers beyond a 16-bit port number, is Invalid.
PortChoice ReadPortChoice(std::string_view text);

// The text as a message quotes it: whole up to `limit` characters, else cut with an ellipsis.
std::string QuotePortText(std::string_view text, std::size_t limit = 40);
