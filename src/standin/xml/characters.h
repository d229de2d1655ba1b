#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The rules of XML 1.0 for characters, names and references, which pugixml does not enforce.
namespace QBN::xml {

/// The offset of the first byte that is not part of a UTF-8 character allowed in XML, or `npos`.
std::size_t findBadCharacter(std::string_view text);

/// Whether the text is a name without a colon.
bool isLocalName(std::string_view text);

/// Appends the text with its references replaced by their characters. False at a reference that
/// is cut short, names an entity other than XML's five, or stands for a character not allowed.
bool expandReferences(std::string_view text, std::string& expanded);

}  // namespace QBN::xml
