#pragma once

#include "say.h"

#include <QString>

#include <string>

// A text of words/ in the user's language as the widgets show it, its places filled with
// QStrings (see words::Say).
inline QString Said(const words::Text& text) {
    return QString::fromStdString(words::Say(text));
}

inline QString Said(const words::Text& text, const QString& first) {
    const std::string one = first.toStdString();
    return QString::fromStdString(words::Say(text, {one}));
}

inline QString Said(const words::Text& text, const QString& first, const QString& second) {
    const std::string one = first.toStdString();
    const std::string two = second.toStdString();
    return QString::fromStdString(words::Say(text, {one, two}));
}

inline QString Said(const words::Text& text, const QString& first, const QString& second,
                    const QString& third) {
    const std::string one = first.toStdString();
    const std::string two = second.toStdString();
    const std::string three = third.toStdString();
    return QString::fromStdString(words::Say(text, {one, two, three}));
}

// A counted text (%n) in the user's language.
inline QString SaidCount(const words::Text& text, int count) {
    return QString::fromStdString(words::SayCount(text, count));
}
