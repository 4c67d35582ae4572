#include "catalogue.h"

#include <cstdlib>
#include <utility>

namespace words {

namespace {

// The language's own part of a tag, and its region: "pt_BR" and "pt-BR" give "pt" and "BR".
std::pair<std::string_view, std::string_view> split(std::string_view tag) {
    const std::size_t cut = tag.find_first_of("_-");
    if (cut == std::string_view::npos) {
        return {tag, {}};
    }
    return {tag.substr(0, cut), tag.substr(cut + 1, 2)};
}

enum class Rule { OneOther, ZeroOneOther, One, Polish, Russian };

// Qt's numerus rules (those lrelease writes into a catalogue) for the languages translated.
Rule ruleOf(std::string_view tag) {
    const auto [language, region] = split(tag);
    if (language == "fr" || (language == "pt" && region == "BR")) {
        return Rule::ZeroOneOther; // 0 and 1 take the singular
    }
    if (language == "zh" || language == "ja" || language == "ko") {
        return Rule::One;
    }
    if (language == "pl") {
        return Rule::Polish;
    }
    if (language == "ru" || language == "uk" || language == "be") {
        return Rule::Russian;
    }
    return Rule::OneOther; // en, de, es, it, ...
}

// The key of a text: its context and source, apart as the catalogues keep them.
std::string keyOf(std::string_view context, std::string_view source) {
    std::string key(context);
    key += '\x04';
    key += source;
    return key;
}

Catalogue& inUse() {
    static Catalogue catalogue;
    return catalogue;
}

std::string lookUp(const char* context, const char* source, int count) {
    const std::string* found = inUse().find(context, source, count);
    return found ? *found : std::string(source);
}

} // namespace

int PluralForms(std::string_view language) {
    switch (ruleOf(language)) {
    case Rule::One:
        return 1;
    case Rule::Polish:
    case Rule::Russian:
        return 3;
    default:
        return 2;
    }
}

int PluralForm(std::string_view language, int count) {
    const int n = std::abs(count);
    const int tens = n % 100;
    const int ones = n % 10;
    const bool few = ones >= 2 && ones <= 4 && (tens < 10 || tens > 19);
    switch (ruleOf(language)) {
    case Rule::One:
        return 0;
    case Rule::ZeroOneOther:
        return n <= 1 ? 0 : 1;
    case Rule::Polish:
        return n == 1 ? 0 : few ? 1 : 2;
    case Rule::Russian:
        return ones == 1 && tens != 11 ? 0 : few ? 1 : 2;
    case Rule::OneOther:
        break;
    }
    return n == 1 ? 0 : 1;
}

Catalogue::Catalogue(std::string language) : m_language(std::move(language)) {}

void Catalogue::add(std::string_view context, std::string_view source,
                    std::vector<std::string> forms) {
    for (const std::string& form : forms) {
        if (form.empty()) {
            return;
        }
    }
    if (!forms.empty()) {
        m_texts.insert_or_assign(keyOf(context, source), std::move(forms));
    }
}

const std::string* Catalogue::find(std::string_view context, std::string_view source,
                                   int count) const {
    const auto found = m_texts.find(keyOf(context, source));
    if (found == m_texts.end()) {
        return nullptr;
    }
    const std::vector<std::string>& forms = found->second;
    const std::size_t form =
        count < 0 ? 0 : static_cast<std::size_t>(PluralForm(m_language, count));
    // A counted text with fewer forms than its language has is said in English.
    return form < forms.size() ? &forms[form] : nullptr;
}

void UseCatalogue(Catalogue catalogue) {
    const bool english = catalogue.empty();
    inUse() = std::move(catalogue);
    UseLookup(english ? nullptr : &lookUp);
}

} // namespace words
