/*
 * Converts text between cases and numbers, and splits it into tokens. getToken owns its text and
 * cuts it up in place, each get moving the position past one token and the delimiter behind it.
 */
#include <qbt/platform/services/text.h>

#include <cstdlib>
#include <utility>

namespace QBN {
namespace {

std::string shiftLetters(std::string text, char from, char to) {
    for (char& c : text) {
        if (c >= from && c <= from + ('z' - 'a')) c = static_cast<char>(c - from + to);
    }
    return text;
}

}  // namespace

std::string toLower(const std::string& text) { return shiftLetters(text, 'A', 'a'); }
std::string toUpper(const std::string& text) { return shiftLetters(text, 'a', 'A'); }

std::string intToStr(int value) { return std::to_string(value); }
std::string longlongToStr(long long value) { return std::to_string(value); }
long long strToLonglong(const std::string& text) { return std::strtoll(text.c_str(), nullptr, 10); }

getToken::getToken(std::string text, std::string delimiters, int /*flags*/)
    : m_text(std::move(text)), m_delimiters(std::move(delimiters)) {
    skipSpaceDelimiters();
}

const char* getToken::get(int /*flags*/) {
    if (m_position == m_text.size()) return nullptr;

    const std::size_t begin = m_position;
    while (m_position < m_text.size() && !atDelimiter()) ++m_position;
    const std::size_t end = m_position;

    // White space around a delimiter goes with it, but other delimiters in a row enclose an empty
    // token. With blank and comma as delimiters, "a , b" gives a and b, while "a,,b" gives a, an
    // empty token and b.
    skipSpaceDelimiters();
    if (atDelimiter()) {
        ++m_position;
        skipSpaceDelimiters();
    }
    // Written last, since it overwrites the delimiter that the steps above test.
    m_text[end] = '\0';
    return &m_text[begin];
}

bool getToken::atDelimiter() const {
    if (m_position == m_text.size()) return false;
    for (const char delimiter : m_delimiters) {
        if (m_text[m_position] == delimiter) return true;
    }
    return false;
}

void getToken::skipSpaceDelimiters() {
    while (atDelimiter() && isSpace(m_text[m_position])) ++m_position;
}

}  // namespace QBN
