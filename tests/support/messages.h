#pragma once

#include <standin/xml.h>

#include <memory>
#include <string>

// Literal XML in the tests leaves out the declarations of the usual prefixes: xsi, qbt (types),
// upd (updates), rel (relocator), qbn and qbv (the base library).
namespace support {

/// Parses the text with the usual prefixes declared on its root. Throws if it is not acceptable.
std::unique_ptr<QBN::QBNMessageIterator> messageOf(std::string xml);

/// Prints the message without the declarations of the usual prefixes.
std::string textOf(const QBN::QBNMessageIterator& message);

/// Throws if the text is not acceptable.
boost::shared_ptr<QBN::QBNVocMap> vocabularyOf(const std::string& xml);

}  // namespace support
