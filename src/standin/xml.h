#pragma once

#include <qbt/platform/records/vocabulary.h>
#include <qbt/platform/services/message_iterator.h>

#include <boost/shared_ptr.hpp>

#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>

// Messages and vocabularies as UTF-8 XML. On failure `getErrorMessage()` tells why.
namespace QBN {

/// An empty message, with the iterator on its root element.
QBN_API std::unique_ptr<QBNMessageIterator> newMessage(const std::string& rootName = "message");

/// The message in the text, with the iterator on its root element. Null if the text is malformed,
/// has a DOCTYPE, or exceeds a limit: 256 levels, 256 attributes on an element, 256 different
/// namespaces, or 1024 bytes in the name of one. Nothing is fetched or expanded.
QBN_API std::unique_ptr<QBNMessageIterator> parseMessage(std::string_view xml);

enum class XmlLayout { compact, indented };

/// The whole message as text that `parseMessage` reads back the same, wherever the iterator is.
/// Empty if the message holds what XML cannot carry, such as a control character in a plain string,
/// or exceeds those limits. All namespaces that were written are attributes of the root.
QBN_API std::string printMessage(const QBNMessageIterator& message,
                                 XmlLayout layout = XmlLayout::compact);

/// Reads a `vocabulary` element holding nested `category` elements, each with a `name` attribute
/// and any number of `parameter` children. Null on failure.
QBN_API boost::shared_ptr<QBNVocMap> loadVocabulary(std::istream& in);

}  // namespace QBN
