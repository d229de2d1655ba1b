#pragma once

#include <pugixml.hpp>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <string_view>

// Names and texts in a pugixml tree.
//
// pugixml keeps C strings, so a NUL in a text is kept as a comment node between the pieces.
// A tree has no other comments: `parseDocument` drops them.
namespace QBN::xml {

/// The deepest that an element may lie; the root is at depth 1.
inline constexpr int maxDepth = 256;

// These keep the work on a message in proportion to its size.
inline constexpr std::size_t maxAttributes = 256;  ///< Of one element, with its declarations.
inline constexpr std::size_t maxNamespaces = 256;  ///< Different ones in a tree.
inline constexpr std::size_t maxUriLength = 1024;

struct QualifiedName {
    std::string_view prefix;
    std::string_view local;

    explicit QualifiedName(std::string_view text) : local(text) {
        const auto colon = std::ranges::find(text, ':');
        if (colon == text.begin() || colon == text.end()) return;
        prefix = {text.begin(), colon};
        local = {colon + 1, text.end()};
    }
};

/// Prefixes are short and looked up for every name, so they are compared without a call.
struct PrefixOrder {
    bool operator()(std::string_view first, std::string_view second) const {
        if (first.size() != second.size()) return first.size() < second.size();
        const auto [left, right] = std::ranges::mismatch(first, second);
        return left != first.end() && *left < *right;
    }
};

/// The prefix that an attribute of this name declares, empty for the default namespace.
std::optional<std::string_view> declaredPrefix(std::string_view attributeName);

/// Holds the attributes of one tree against the limits.
class AttributeLimits {
public:
    /// What is too much once this element is counted in, or null.
    const char* check(pugi::xml_node element);

private:
    std::set<std::string_view> m_namespaces;
};

/// The first element with the local name among `node` and its later siblings.
pugi::xml_node findElement(pugi::xml_node node, std::string_view localName);

/// The text of an element; nothing if the element is null or has child elements.
/// The view is into the tree, or into `joined` when the text lies in several pieces.
std::optional<std::string_view> textOf(pugi::xml_node element, std::string& joined);

void appendText(pugi::xml_node element, std::string_view text);

}  // namespace QBN::xml
