#pragma once

#include <qbt/platform/services/export.h>
#include <qbt/platform/services/text.h>

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace QBN {

namespace bashLine {
inline constexpr int assignment = 0;
inline constexpr int syntaxError = -1;
inline constexpr int noAssignment = 1;
}  // namespace bashLine

/// Splits `NAME=value`, where the value is bare or quoted and a `#` comment may follow. Gives one
/// of the `bashLine` codes. Variables are not expanded. A UTF-8 byte-order mark and `export` may
/// stand before the name; an `export` line that is not exactly one assignment holds none.
///
/// Nor does an `export` line whose value refers to its own name, as `export PATH=$PATH:/opt` does.
/// Of the lines without an assignment, only such a one sets `name`.
///
/// For an assignment, `name` and `value` point into `line`, which is changed for that. If given,
/// `valueBegin` and `valueEnd` get the offsets of the value's first and last character in the line
/// as it was, quotes included; an empty bare value ends one before it begins.
QBN_API int parseBashStr(char* line, char** name, char** value, std::size_t* valueBegin,
                         std::size_t* valueEnd);

/// The length of the shell variable name that the text begins with, or 0.
inline std::size_t shellNameLength(std::string_view text) {
    if (text.empty() || isDigit(text.front())) return 0;
    const auto inName = [](char c) { return isLetter(c) || isDigit(c) || c == '_'; };
    return std::ranges::find_if_not(text, inName) - text.begin();
}

/// Whether the text begins with a character that needs a backslash between double quotes: one
/// that would end the value or let a shell run something. `$NAME` and `${NAME}` need none.
inline bool beginsWithShellSpecial(std::string_view text) {
    if (text.starts_with("${")) {
        const std::size_t length = shellNameLength(text.substr(2));
        return length == 0 || !text.substr(2 + length).starts_with('}');
    }
    return text.starts_with('"') || text.starts_with('`') || text.starts_with("$(") ||
           text.starts_with("$[");
}

}  // namespace QBN
