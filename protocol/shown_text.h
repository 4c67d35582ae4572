#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Texts from outside (a device name, a key in a file, an argument) as messages and logs show
// them: a control character is written as an escape, so that a name can never start a line of
// its own, hide what follows it, or pass unseen.

// `text` (UTF-8) with each control character escaped: "\t", "\n", "\r", and "\xNN" for the other
// C0 characters and DEL; the C1 characters (U+0080 to U+009F) as "\u0085". All else stays.
std::string EscapeControls(std::string_view text);

// The text as a message quotes it: whole up to `limit` characters, else cut with an ellipsis,
// and its control characters escaped.
std::string QuoteText(std::string_view text, std::size_t limit = 40);
