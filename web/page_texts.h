#pragma once

#include "say.h"

#include <span>
#include <string_view>

// The texts the page says by name (JavaScript says them as core.say('kName', [places])): its
// own, written in page_texts.cpp, and those it shares with the window and qtrvctl
// (words/messages.h).
struct NamedText {
    const char* name;
    words::Text text;
};

// The texts only the page says.
std::span<const NamedText> PageTexts();

// The texts of words/messages.h the page says.
std::span<const NamedText> SharedTexts();

// The text named `name`, or nullptr when there is none.
const words::Text* FindText(std::string_view name);
