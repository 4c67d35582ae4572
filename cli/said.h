#pragma once

#include "say.h"

#include <QString>

#include <string_view>

// A text the window, qtrvctl and the page all say (words/messages.h), in the user's language with
// its places filled: Said(texts::kCannotOpen, port, reason).
template <typename... Places> QString Said(const words::Text& text, const Places&... places) {
    // Each place's bytes live until the whole sentence is made.
    return QString::fromStdString(
        words::Say(text, {std::string_view(QString(places).toStdString())...}));
}
