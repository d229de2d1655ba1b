#include <qbt/config/quoting.h>
#include <qbt/platform/services/bash_line.h>

namespace QBT {

bool isShellName(std::string_view text) {
    return !text.empty() && QBN::shellNameLength(text) == text.size();
}

bool isWritableValue(std::string_view value) {
    using namespace std::string_view_literals;
    const auto holdsAnyOf = [value](std::string_view bytes) {
        return value.find_first_of(bytes) != value.npos;
    };
    // bash uses two bytes as marks of its own, and near them loses track of what is escaped.
    const bool confusesBash = holdsAnyOf("\x01\x7F") && holdsAnyOf("\\$`\"");
    return !holdsAnyOf("\n\r\0"sv) && !confusesBash;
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
