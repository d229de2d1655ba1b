#include <qbt/platform/services/bash_line.h>

#include <cstring>
#include <optional>
#include <string>

namespace QBN {
namespace {

constexpr auto npos = std::string_view::npos;
constexpr auto byteOrderMark = "\xEF\xBB\xBF";

/// Where a value's text ends in the line, and how long the value is once it has been moved to
/// the start of that text.
struct Value {
    std::size_t textLength;
    std::size_t length;
};

bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view skipBlanks(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    return text;
}

/// Takes the word off the front of the text, with the blanks behind it, if it stands there.
bool skipWord(std::string_view& text, std::string_view word) {
    if (!text.starts_with(word)) return false;
    text = skipBlanks(text.substr(word.size()));
    return true;
}

// Each of these takes the rest of the line, from the value on, and leaves the value at `out`,
// which is the start of `text`.

std::optional<Value> takeBare(std::string_view text) {
    const std::size_t length = std::min(text.find_first_of(" \t\"';&|<>"), text.size());
    return Value{length, length};
}

std::optional<Value> takeSingleQuoted(std::string_view text, char* out) {
    const std::size_t close = text.find('\'', 1);
    if (close == npos) return std::nullopt;
    std::memmove(out, text.data() + 1, close - 1);
    return Value{close + 1, close - 1};
}

std::optional<Value> takeDoubleQuoted(std::string_view text, char* out) {
    const std::size_t lastQuote = text.rfind('"');
    std::size_t length = 0;
    std::size_t backslashes = 0;
    for (std::size_t i = 1; i < text.size(); ++i) {
        const char c = text[i];
        const bool escaped = backslashes % 2 != 0;
        // Older files end a path with "\" and no thought of escapes.
        if (escaped && i == lastQuote) return Value{i + 1, length};

        if (backslashes > 0 && beginsWithShellSpecial(text.substr(i)))
            length -= (backslashes + 1) / 2;
        if (c == '"' && !escaped) return Value{i + 1, length};
        backslashes = c == '\\' ? backslashes + 1 : 0;
        out[length++] = c;
    }
    return std::nullopt;
}

/// The variable whose expansion the text begins with, or nothing.
std::string_view leadingVariable(std::string_view text) {
    for (const std::string_view lead : {"${#", "${!", "${", "$"}) {
        if (!text.starts_with(lead)) continue;
        text.remove_prefix(lead.size());
        return text.substr(0, shellNameLength(text));
    }
    return {};
}

/// Whether a value's text, as it stands in the line, expands the name in any letter case.
bool refersTo(std::string_view text, const std::string& name) {
    if (text.starts_with('\'')) return false;
    const std::string key = toLower(name);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::string_view rest = text.substr(i);
        if (text[i] == '$' && toLower(std::string(leadingVariable(rest))) == key) return true;
        if (rest.starts_with('\\') || rest.starts_with("$$")) ++i;
    }
    return false;
}

}  // namespace

int parseBashStr(char* line, char** name, char** value, std::size_t* valueBegin,
                 std::size_t* valueEnd) {
    std::string_view rest = skipBlanks(line);
    if (rest.ends_with('\r')) rest.remove_suffix(1);
    skipWord(rest, byteOrderMark);
    // `export` takes other arguments too, so its line may be right without being one assignment.
    const bool isExport = skipWord(rest, "export ") || skipWord(rest, "export\t");
    const int malformed = isExport ? bashLine::noAssignment : bashLine::syntaxError;

    const std::size_t nameOffset = rest.data() - line;
    const std::size_t nameLength = shellNameLength(rest);
    if (nameLength == 0 || !rest.substr(nameLength).starts_with('=')) return bashLine::noAssignment;
    rest.remove_prefix(nameLength + 1);

    const std::size_t offset = rest.data() - line;
    char* const start = line + offset;
    const std::string exported(isExport ? rest : "");  // Taking the value undoes its escapes.
    const auto taken = rest.starts_with('"')    ? takeDoubleQuoted(rest, start)
                       : rest.starts_with('\'') ? takeSingleQuoted(rest, start)
                                                : takeBare(rest);
    if (!taken) return malformed;
    rest = skipBlanks(rest.substr(taken->textLength));
    if (!rest.empty() && !rest.starts_with('#')) return malformed;

    start[-1] = '\0';
    *name = line + nameOffset;
    if (isExport && refersTo(exported.substr(0, taken->textLength), *name))
        return bashLine::noAssignment;

    start[taken->length] = '\0';
    *value = start;
    if (valueBegin) *valueBegin = offset;
    if (valueEnd) *valueEnd = offset + taken->textLength - 1;
    return bashLine::assignment;
}

}  // namespace QBN
