#pragma once

#include <QString>

// The language a program speaks. Each program carries one catalogue a language (built in from
// translations/); only the one in use is loaded.
namespace language {

// Loads and installs the catalogue of `chosen` (a tag such as "de" or "pt_BR", from --lang), or,
// when `chosen` is empty, of the first of the user's languages (LANGUAGE, LC_ALL, LC_MESSAGES and
// LANG on Linux, the display language on Windows) that has one, stopping at English or C, which
// need none. Texts said through words::Say take the same catalogue. Returns the language in use,
// "en" when no catalogue is; `found` is false when `chosen` names a language without one.
QString Use(const QString& chosen, bool* found = nullptr);

// The languages with a catalogue, English first: "en", "de", ...
QStringList Available();

// Has words::Say look its texts up as Qt's translate() does, through the translators installed
// (what Use does with a catalogue): for a translator installed by other means, a test's own.
void SayThroughQt();

} // namespace language
