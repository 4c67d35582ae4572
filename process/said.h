#pragma once

#include "say.h"

#include <QString>

#include <string_view>

// A text of words/ (words/messages.h, or any other QTRV_TEXT) in the user's language as a
// QString, its places filled: Said(texts::kCannotOpen, port, reason).
template <typename... Places> QString Said(const words::Text& text, const Places&... places) {
    // Each place's bytes live until the whole sentence is made.
    return QString::fromStdString(
        words::Say(text, {std::string_view(QString(places).toStdString())...}));
}

// A counted text (%n) in the user's language, its places filled.
template <typename... Places>
QString SaidCount(const words::Text& text, int count, const Places&... places) {
    return QString::fromStdString(
        words::SayCount(text, count, {std::string_view(QString(places).toStdString())...}));
}
