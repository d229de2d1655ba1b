/*
 * Splits formula text into tokens and turns number spellings into ints. A caller passes the same
 * cursor again and again until it gets the end-of-text token or -1; number tokens come back as
 * text, which `parseFormulaNumber` then converts. Both functions keep no state of their own.
 */
#include <qbt/platform/services/text.h>
#include <qbt/qos/operators.h>
#include <qbt/qos/tokenizer.h>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <iterator>
#include <limits>

namespace QBT {
namespace {

/// 0 for an unknown suffix.
int multiplierOf(std::string_view suffix) {
    // A bare number is taken as it is.
    if (suffix.empty()) return 1;
    const std::string unit = toLower(std::string(suffix));
    return unit == "kb" ? 1024 : unit == "mb" ? 1024 * 1024 : 0;
}

}  // namespace

int readFormulaToken(const char** cursor, QBTQVToken* token, std::string* text) {
    const char*& at = *cursor;
    while (isSpace(*at)) ++at;

    if (isLetter(*at) || isDigit(*at)) {
        // The first character decides the type and the rest is taken whole, so "10kb" is one
        // number token, and its suffix is judged later.
        token->type = isLetter(*at) ? QBTQVToken::identifier : QBTQVToken::number;
        const char* begin = at;
        while (isLetter(*at) || isDigit(*at) || *at == '.') ++at;
        text->assign(begin, at);
        return 0;
    }
    if (*at == '\0') {
        *token = {QBTQVToken::operation, operatorRow::endOfText};
        // The cursor now stands behind the terminator, so the caller must not read on after this
        // token.
        ++at;
        return 0;
    }
    for (int row = 0; row < std::ssize(formulaOperators); ++row) {
        const std::string_view spelling = formulaOperators[row].text;
        // Row 0 can't match, since its text begins with a letter and letters were handled above.
        // The comparison stops at the terminator, so a short tail is not overrun.
        if (*at == spelling.front() && std::strncmp(at, spelling.data(), spelling.size()) == 0) {
            *token = {QBTQVToken::operation, row};
            at += spelling.size();
            return 0;
        }
    }
    return -1;
}

std::optional<int> parseFormulaNumber(std::string_view text) {
    const bool isHex = text.starts_with("0x") || text.starts_with("0X");
    const auto format = isHex ? std::chars_format::hex : std::chars_format::general;
    // `from_chars` does not accept a "0x" prefix, so it is skipped here.
    const char* begin = text.data() + (isHex ? 2 : 0);
    const char* end = text.data() + text.size();

    // The range is judged by the number as written, since single precision may round it up.
    constexpr double largest = std::numeric_limits<int>::max();
    double written = 0;
    const auto [suffix, error] = std::from_chars(begin, end, written, format);
    const int multiplier = multiplierOf({suffix, end});
    // "2047mb" is 2146435072 and passes, while "2048mb" is 2147483648 and is refused. The negated
    // form also refuses a value that is not a number.
    if (error != std::errc() || multiplier == 0 || !(written * multiplier < largest + 1))
        return std::nullopt;

    float rounded = 0;
    std::from_chars(begin, end, rounded, format);
    // 2147483647 becomes 2147483648 in single precision, which an int can't hold, so it is cut
    // back. 16777217 comes out as 16777216.
    return static_cast<int>(std::min<double>(rounded * static_cast<float>(multiplier), largest));
}

}  // namespace QBT
