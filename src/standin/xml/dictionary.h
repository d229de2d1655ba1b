#pragma once

#include <string>
#include <string_view>

namespace QBN::xml {

inline constexpr std::string_view schemaInstanceUri = "http://www.w3.org/2001/XMLSchema-instance";

/// The XML name of an element that is given by id or by name. Empty for the current element.
class ElementName {
public:
    /// An id outside the dictionary is named "e" and its number.
    ElementName(int id);
    ElementName(const std::string& name) : m_text(name) {}
    ElementName(const ElementName&) = delete;

    std::string_view text() const { return m_text; }

private:
    char m_numbered[12];
    std::string_view m_text;
};

/// The prefix by which printed messages prefer to call a namespace.
std::string_view preferredPrefix(std::string_view uri);

}  // namespace QBN::xml
