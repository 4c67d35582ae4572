#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

// The words a user reads: each text written once, in English, as a whole sentence with numbered
// places (%1 ... %9, and %n for a count) so that a translation can put them in its own order.
// The catalogue in use (the programs' Qt translations, the page's converted copy of them) turns
// a text into the user's language; with none, the English text is said as written.
namespace words {

// A text as written, with the place it belongs to (its context in the catalogues). `counted`:
// the text holds %n and has one form for each plural form of the language.
struct Text {
    const char* context;
    const char* source;
    bool counted;
};

// The marks the catalogues' update reads (lupdate, as QT_TRANSLATE_NOOP and QT_TRANSLATE_N_NOOP:
// see CMakeLists.txt). A text is marked where it is written, nowhere else.
#define QTRV_TEXT(context, source) (::words::Text{context, source, false})
#define QTRV_TEXT_N(context, source) (::words::Text{context, source, true})

// Finds a text in the catalogue in use: its translation, the form for `count` when the text is
// counted (count is -1 otherwise), or the source when the catalogue has none.
using Lookup = std::string (*)(const char* context, const char* source, int count);

// The lookup every Say() goes through from now on; nullptr says the English texts.
void UseLookup(Lookup lookup);

// The text in the user's language with its places filled in one pass: %1 by the first of
// `places`, and so on; %n by `count`. A place's own text is never read for places again, and a
// %-sign that names no place stays as it is.
std::string Say(const Text& text, std::initializer_list<std::string_view> places = {});
std::string SayCount(const Text& text, int count,
                     std::initializer_list<std::string_view> places = {});

// Fills the places of a text already in the user's language (what Say does after the lookup).
std::string FillPlaces(std::string_view said, std::span<const std::string_view> places,
                       int count = -1);
inline std::string FillPlaces(std::string_view said, std::initializer_list<std::string_view> places,
                              int count = -1) {
    return FillPlaces(said, std::span(places.begin(), places.size()), count);
}

} // namespace words
