#pragma once

#include <string>

// A catalogue for tests: every text it is asked for, «IN CAPITALS», so that a test sees which
// texts went through the catalogue in use (words::UseLookup(&test_words::Capitals)) and which
// kept their English.
namespace test_words {

inline std::string Capitals(const char*, const char* source, int) {
    std::string said = "\u00AB";
    for (const char* at = source; *at != '\0'; ++at) {
        said += *at >= 'a' && *at <= 'z' ? static_cast<char>(*at - 'a' + 'A') : *at;
    }
    return said + "\u00BB";
}

} // namespace test_words
