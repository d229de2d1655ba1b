#pragma once

#include <string>
#include <string_view>

namespace QBT {

bool isShellName(std::string_view text);

/// Whether the value can stand on one line of a text file, and be quoted safely.
bool isWritableValue(std::string_view value);

/// The value in double quotes, such that `parseBashStr` reads it back and a shell runs nothing.
/// As little as possible is escaped, so that `$VEID` and Windows paths stand as they are.
std::string quoteValue(std::string_view value);

}  // namespace QBT
