#pragma once

#include <standin/xml.h>

#include <pugixml.hpp>

#include <string>
#include <string_view>

// Text to tree and back. A function that returns false has stored an error text.
namespace QBN::xml {

/// Accepts well-formed XML only. Comments, processing instructions and the white space between
/// elements are dropped.
bool parseDocument(std::string_view text, pugi::xml_document& document);

/// Whether XML can carry the tree's names and texts, and it keeps within the limits.
bool checkPrintable(const pugi::xml_document& document);

/// Requires a printable tree.
std::string printDocument(const pugi::xml_document& document, XmlLayout layout);

}  // namespace QBN::xml
