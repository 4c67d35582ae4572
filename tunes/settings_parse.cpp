// Settings files read in plain C++: strict JSON (nlohmann's parser, driven through
// its event interface so that a key given twice is seen and no exception is ever thrown), every
// key known and given once, every value in its range.
#include "settings_core.h"
#include "settings_texts.h"

#include "numbers.h"
#include "shown_text.h"

#define JSON_NOEXCEPTION
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdio>
#include <set>
#include <vector>

namespace tunes {

using keys::kKeys;
using keys::Quoted;
using keys::QuotedKeyText;

namespace {

ParsedSettings refuse(std::string error) {
    return {std::nullopt, std::move(error)};
}

// A finite number as a message shows it: ten significant digits, with a point whatever the
// locale's decimal separator is (the bytes that are no digit, sign or exponent).
std::string number(double value) {
    char text[48];
    std::snprintf(text, sizeof text, "%.10g", value);
    std::string shown;
    for (const char* at = text; *at != '\0'; ++at) {
        const bool own = (*at >= '0' && *at <= '9') || *at == 'e' || *at == '+' || *at == '-';
        if (own) {
            shown += *at;
        } else if (shown.empty() || shown.back() != '.') {
            shown += '.';
        }
    }
    return shown;
}

// A value at the top level of the file, as far as the checks need it.
struct Value {
    enum class Kind { Null, Boolean, Number, String, Container } kind = Kind::Null;
    double number = 0;
    bool flag = false;
    std::string text;
};

// Collects the top level of one JSON text: whether it is an object, its keys and values in the
// file's order, the first key given twice, or where and why the text is not JSON.
class TopLevel : public nlohmann::json_sax<nlohmann::json> {
  public:
    bool isObject = false;
    std::vector<std::pair<std::string, Value>> entries;
    std::optional<std::string> repeated;
    std::optional<std::size_t> errorAt; // bytes read when the parser stopped
    std::string errorText;

    bool null() override { return scalar({}); }
    bool boolean(bool flag) override { return scalar({Value::Kind::Boolean, 0, flag, {}}); }
    bool number_integer(number_integer_t n) override {
        return scalar({Value::Kind::Number, static_cast<double>(n), false, {}});
    }
    bool number_unsigned(number_unsigned_t n) override {
        return scalar({Value::Kind::Number, static_cast<double>(n), false, {}});
    }
    bool number_float(number_float_t n, const string_t&) override {
        return scalar({Value::Kind::Number, n, false, {}});
    }
    bool string(string_t& text) override { return scalar({Value::Kind::String, 0, false, text}); }
    bool binary(binary_t&) override { return scalar({}); }
    bool start_object(std::size_t) override { return open(true); }
    bool end_object() override { return close(); }
    bool start_array(std::size_t) override { return open(false); }
    bool end_array() override { return close(); }
    bool key(string_t& name) override {
        if (m_depth == 1) {
            if (!m_seen.insert(name).second && !repeated) {
                repeated = name;
            }
            m_key = name;
        }
        return true;
    }
    bool parse_error(std::size_t position, const std::string&,
                     const nlohmann::detail::exception& error) override {
        errorAt = position;
        errorText = error.what();
        return false;
    }

  private:
    bool scalar(Value value) {
        if (m_depth == 1) {
            entries.emplace_back(m_key, std::move(value));
        }
        return true;
    }
    bool open(bool object) {
        if (m_depth == 0) {
            isObject = object;
        } else if (m_depth == 1) {
            entries.emplace_back(m_key, Value{Value::Kind::Container, 0, false, {}});
        }
        ++m_depth;
        return true;
    }
    bool close() {
        --m_depth;
        return true;
    }

    int m_depth = 0;
    std::string m_key;
    std::set<std::string> m_seen;
};

// Line and column (both from 1, the column in characters) of the byte before `offset`, where
// the parser stopped.
std::pair<std::size_t, std::size_t> where(std::string_view json, std::size_t offset) {
    const std::size_t at = std::min(offset > 0 ? offset - 1 : 0, json.size());
    const std::string_view before = json.substr(0, at);
    const auto lineStart = before.rfind('\n');
    const std::string_view line =
        lineStart == std::string_view::npos ? before : before.substr(lineStart + 1);
    std::size_t lines = 1;
    for (char c : before) {
        lines += c == '\n' ? 1 : 0;
    }
    std::size_t column = 1;
    for (char c : line) {
        column += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0; // UTF-8 lead bytes
    }
    return {lines, column};
}

// The parser's reason without its own prefixes, places and quotes of raw input:
// "unexpected string literal; expected '}'", "number overflow parsing '1e999'".
std::string reason(std::string text) {
    if (const auto end = text.find("] ");
        text.starts_with("[json.exception.") && end != std::string::npos) {
        text.erase(0, end + 2);
    }
    if (const auto colon = text.find(": ");
        text.starts_with("parse error") && colon != std::string::npos) {
        text.erase(0, colon + 2);
    }
    if (const auto dash = text.find(" - ");
        text.starts_with("syntax error while parsing") && dash != std::string::npos) {
        text.erase(0, dash + 3);
    }
    // The bytes last read are left out: they may hold anything, "'; " included, so what
    // follows them is found from the end.
    if (const auto lastRead = text.find("; last read: '"); lastRead != std::string::npos) {
        const auto expected = text.rfind("; expected ");
        text.erase(lastRead, expected != std::string::npos && expected > lastRead
                                 ? expected - lastRead
                                 : std::string::npos);
    }
    // The parser's own words are ASCII; a byte of the file still among them is shown as an
    // escape, never as a broken character.
    std::string shown;
    for (const char c : EscapeControls(text)) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            shown.push_back(c);
        } else {
            constexpr char kHex[] = "0123456789abcdef";
            shown += {'\\', 'x', kHex[byte >> 4], kHex[byte & 0xF]};
        }
    }
    return shown;
}

// Takes a number for setting `index`: finite, within the range, rounded as Save rounds it.
std::string takeNumber(int index, double value, SettingsPatch& patch) {
    const keys::Key& key = kKeys[index];
    if (!std::isfinite(value)) {
        return words::Say(texts::kNotFinite, {QuotedKeyText(index)});
    }
    if (value < key.range.lower || value > key.range.upper) {
        return words::Say(texts::kOutOfRange, {QuotedKeyText(index), number(value),
                                               number(key.range.lower), number(key.range.upper)});
    }
    patch.values.*key.number = static_cast<float>(RoundWhole(value));
    patch.given.set(static_cast<std::size_t>(index));
    return {};
}

std::string takeSwitch(int index, bool value, SettingsPatch& patch) {
    patch.values.*kKeys[index].flag = value;
    patch.given.set(static_cast<std::size_t>(index));
    return {};
}

std::string takeValue(int index, const Value& value, SettingsPatch& patch) {
    if (kKeys[index].number) {
        if (value.kind != Value::Kind::Number) {
            return words::Say(texts::kMustBeNumber, {QuotedKeyText(index)});
        }
        return takeNumber(index, value.number, patch);
    }
    if (value.kind != Value::Kind::Boolean) {
        return words::Say(texts::kMustBeSwitch, {QuotedKeyText(index)});
    }
    return takeSwitch(index, value.flag, patch);
}

std::string checkHeader(std::string_view key, const Value& value) {
    if (key == keys::kFormatKey &&
        (value.kind != Value::Kind::String || value.text != keys::kFormat)) {
        return words::Say(texts::kWrongFormat, {Quoted(keys::kFormatKey), Quoted(keys::kFormat)});
    }
    if (key == keys::kVersionKey &&
        !(value.kind == Value::Kind::Number && value.number == keys::kVersion)) {
        return words::Say(texts::kWrongVersion,
                          {Quoted(keys::kVersionKey), std::to_string(keys::kVersion)});
    }
    return {};
}

} // namespace

ParsedSettings ParseSettingsText(std::string_view json) {
    if (json.size() > kMaxFileBytes) {
        return refuse(words::Say(texts::kTooLarge, {std::to_string(kMaxFileBytes / 1024)}));
    }
    TopLevel top;
    nlohmann::json::sax_parse(json, &top, nlohmann::json::input_format_t::json, true);
    if (top.errorAt) {
        const auto [line, column] = where(json, *top.errorAt);
        return refuse(words::Say(texts::kNotJson, {std::to_string(line), std::to_string(column),
                                                   reason(top.errorText)}));
    }
    if (!top.isObject) {
        return refuse(words::Say(texts::kNotAnObject));
    }
    if (top.repeated) {
        return refuse(words::Say(texts::kKeyTwice, {Quoted(*top.repeated)}));
    }
    SettingsPatch patch;
    for (const auto& [key, value] : top.entries) {
        std::string problem;
        if (key == keys::kFormatKey || key == keys::kVersionKey) {
            problem = checkHeader(key, value);
        } else if (const int index = KeyIndex(key); index >= 0) {
            problem = takeValue(index, value, patch);
        } else {
            problem = words::Say(texts::kUnknownKey, {Quoted(key)});
        }
        if (!problem.empty()) {
            return refuse(problem);
        }
    }
    return {patch, {}};
}

ParsedSettings ParseAssignmentText(std::string_view text) {
    const auto equals = text.find('=');
    const std::string_view key = text.substr(0, equals);
    const std::string_view value =
        equals == std::string_view::npos ? std::string_view() : text.substr(equals + 1);
    const int index = KeyIndex(key);
    if (equals == std::string_view::npos || index < 0) {
        return refuse(words::Say(texts::kUnknownKey, {Quoted(key)}));
    }
    SettingsPatch patch;
    std::string problem;
    if (kKeys[index].number) {
        const auto read = ReadNumber(value);
        problem = read ? takeNumber(index, *read, patch)
                       : words::Say(texts::kMustBeNumberNot, {QuotedKeyText(index), Quoted(value)});
    } else if (value == "true" || value == "false") {
        problem = takeSwitch(index, value == "true", patch);
    } else {
        problem = words::Say(texts::kMustBeSwitchNot, {QuotedKeyText(index), Quoted(value)});
    }
    if (!problem.empty()) {
        return refuse(problem);
    }
    return {patch, {}};
}

} // namespace tunes
