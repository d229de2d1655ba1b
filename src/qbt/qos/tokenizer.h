#pragma once

#include <qbt/qos/formula.h>

#include <optional>
#include <string>
#include <string_view>

namespace QBT {

/// Reads one token and moves the cursor behind it; -1 at a character that begins none.
/// An identifier or number comes as its `text`. The end of the formula counts as an operator.
int readFormulaToken(const char** cursor, QBTQVToken* token, std::string* text);

/// The value of a floating-point number with an optional "kb" or "mb", in single precision and cut
/// toward zero. Nothing if it is malformed or needs more than 32 bits.
std::optional<int> parseFormulaNumber(std::string_view text);

}  // namespace QBT
