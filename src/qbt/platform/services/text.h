#pragma once

#include <qbt/platform/services/export.h>

#include <cstddef>
#include <string>

// Letters, digits and case are those of ASCII throughout, whatever the locale.
namespace QBN {

constexpr bool isDigit(char c) { return c >= '0' && c <= '9'; }
constexpr bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
constexpr bool isSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

QBN_API std::string toLower(const std::string& text);
QBN_API std::string toUpper(const std::string& text);

QBN_API std::string intToStr(int value);
QBN_API std::string longlongToStr(long long value);

/// The decimal number that the text starts with, 0 if there is none. Saturates.
QBN_API long long strToLonglong(const std::string& text);

/// Splits a text as a shell splits fields: a run of white-space delimiters counts as one, two
/// other delimiters in a row enclose an empty token, and an empty text has no token.
class QBN_API getToken {
public:
    /// No flags are defined; pass 0.
    getToken(std::string text, std::string delimiters, int flags);

    /// The next token, or null at the end. Tokens live as long as the tokenizer.
    const char* get(int flags);

private:
    bool atDelimiter() const;
    void skipSpaceDelimiters();

    std::string m_text;
    std::string m_delimiters;
    std::size_t m_position = 0;
};

}  // namespace QBN
