#pragma once

#include <string>
#include <string_view>

// File names as the system keeps them: bytes, which need not be valid UTF-8. A name is held as
// UTF-16 text so it can be shown and passed on, and turned back into the very same bytes to open
// the file: each byte that is not part of valid UTF-8 is kept as the lone code unit 0xDC00 plus
// the byte (0xDC80 to 0xDCFF), which valid UTF-8 never yields.

// The name's bytes as UTF-16 text, with the bytes that are not UTF-8 kept as above.
std::u16string DecodeFileName(std::string_view bytes);
// The bytes of a name DecodeFileName gave (or of any text): the same bytes it was made from.
std::string EncodeFileName(std::u16string_view name);
