// The page's words for JavaScript: a text named in page_texts.cpp said in the language in use
// with its places filled (the C++ Say of every program), and the catalogue in use, fed from the
// page's converted copy of translations/qtrv_<lang>.ts.
#include "catalogue.h"
#include "page_texts.h"
#include "say.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>
#include <nlohmann/json.hpp>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

using emscripten::val;

namespace {

constexpr std::size_t kMostPlaces = 9;

// The text named `name` in the language in use, its places filled by the strings of `places`
// and %n by `count` (-1 for a text not counted); null when no text has that name or there are
// more places than a text can have.
val sayText(const std::string& name, const val& places, int count) {
    const words::Text* text = FindText(name);
    const auto given = emscripten::vecFromJSArray<std::string>(places);
    if (!text || given.size() > kMostPlaces || (count >= 0) != text->counted) {
        return val::null();
    }
    // The lookup and %n first (a count's digits hold no place), then the places in one pass.
    const std::string said = count >= 0 ? words::SayCount(*text, count) : words::Say(*text);
    const std::vector<std::string_view> views(given.begin(), given.end());
    return val(words::FillPlaces(said, views));
}

// Every name, for the page's tests.
val textNames() {
    val names = val::array();
    for (const std::span<const NamedText> texts : {PageTexts(), SharedTexts()}) {
        for (const NamedText& named : texts) {
            names.call<void>("push", std::string(named.name));
        }
    }
    return names;
}

// The text named `name` as written: {context, source, counted}, or null.
val textOf(const std::string& name) {
    const words::Text* text = FindText(name);
    if (!text) {
        return val::null();
    }
    val object = val::object();
    object.set("context", std::string(text->context));
    object.set("source", std::string(text->source));
    object.set("counted", text->counted);
    return object;
}

// Makes the catalogue `json` ({context: {source: translation or [forms]}}) of `language` the
// one in use; an empty `json` says English. False when it does not read.
bool useCatalogue(const std::string& language, const std::string& json) {
    words::Catalogue catalogue(language);
    if (!json.empty()) {
        const nlohmann::json read = nlohmann::json::parse(json, nullptr, false);
        if (!read.is_object()) {
            return false;
        }
        for (const auto& [context, sources] : read.items()) {
            if (!sources.is_object()) {
                return false;
            }
            for (const auto& [source, said] : sources.items()) {
                std::vector<std::string> forms;
                for (const auto& form : said.is_array() ? said : nlohmann::json::array({said})) {
                    if (!form.is_string()) {
                        return false;
                    }
                    forms.push_back(form.get<std::string>());
                }
                catalogue.add(context, source, std::move(forms));
            }
        }
    }
    words::UseCatalogue(std::move(catalogue));
    return true;
}

} // namespace

EMSCRIPTEN_BINDINGS(qtrv_words) {
    emscripten::function("sayText", &sayText);
    emscripten::function("textNames", &textNames);
    emscripten::function("textOf", &textOf);
    emscripten::function("useCatalogue", &useCatalogue);
}
