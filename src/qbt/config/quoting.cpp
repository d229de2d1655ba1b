#include <qbt/config/quoting.h>
#include <qbt/platform/services/bash_line.h>

namespace QBT {

bool isShellName(std::string_view text) {
    return !text.empty() && QBN::shellNameLength(text) == text.size();
}

bool isWritableValue(std::string_view value) {
    return std::ranges::none_of(value, [](char c) { return c == '\n' || c == '\r' || c == '\0'; });
}

std::string quoteValue(std::string_view value) {
    std::string quoted = "\"";
    std::size_t backslashes = 0;
    for (; !value.empty(); value.remove_prefix(1)) {
        // Doubles the run of backslashes before a special character, and adds the one for it.
        if (QBN::beginsWithShellSpecial(value)) quoted.append(backslashes + 1, '\\');
        quoted += value.front();
        backslashes = value.front() == '\\' ? backslashes + 1 : 0;
    }
    quoted.append(backslashes, '\\');
    quoted += '"';
    return quoted;
}

}  // namespace QBT
