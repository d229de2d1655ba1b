#pragma once

#include <qbt/platform/services/text.h>

#include <charconv>
#include <string>
#include <string_view>

// The text forms of values. A parser that fails returns false and leaves `value` alone.
namespace QBN::xml {

std::string_view trimSpace(std::string_view text);

/// A number that fills the whole text and fits the type.
template <class Number>
bool parseDigits(std::string_view text, Number& value, int base = 10) {
    Number parsed{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, parsed, base);
    if (error != std::errc() || stop != end) return false;
    value = parsed;
    return true;
}

/// A decimal with an optional sign.
template <class Number>
bool parseDecimal(std::string_view text, Number& value) {
    if (text.size() > 1 && text[0] == '+' && isDigit(text[1])) text.remove_prefix(1);
    return parseDigits(text, value);
}

/// A decimal in an element, where white space may surround it.
template <class Number>
bool parseNumber(std::string_view text, Number& value) {
    return parseDecimal(trimSpace(text), value);
}

/// "1", "true", "0" or "false".
bool parseBool(std::string_view text, bool& value);

/// White space is ignored; the padding is required.
bool parseBase64(std::string_view text, std::string& value);
std::string formatBase64(std::string_view bytes);

}  // namespace QBN::xml
