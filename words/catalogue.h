#pragma once

#include "say.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

// A catalogue of one language held in plain C++: what the page loads from its converted copy of
// translations/qtrv_<lang>.ts, and how a count picks one of a counted text's forms in the order
// Qt Linguist keeps them (the order of the .ts files' numerus forms).
namespace words {

// How many forms a counted text has in `language` ("de", "pt_BR", "zh-CN"; English and a
// language not known here: two, one and other).
int PluralForms(std::string_view language);

// Which of those forms `count` takes (0 for the first).
int PluralForm(std::string_view language, int count);

class Catalogue {
  public:
    explicit Catalogue(std::string language = "en");

    bool empty() const { return m_texts.empty(); }

    // A finished translation of `source` in `context`: one form, or one per plural form (a
    // counted text). A form left empty makes the text say its source.
    void add(std::string_view context, std::string_view source, std::vector<std::string> forms);

    // The translation for `count` (-1: a text not counted), or nullptr when there is none.
    const std::string* find(std::string_view context, std::string_view source, int count) const;

  private:
    std::string m_language;
    std::map<std::string, std::vector<std::string>, std::less<>> m_texts;
};

// Makes `catalogue` the one every Say() goes through (words::UseLookup); an empty one, or
// English, says the texts as written.
void UseCatalogue(Catalogue catalogue);

} // namespace words
