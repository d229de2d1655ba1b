#pragma once

#include <standin/xml/tree.h>

#include <pugixml.hpp>

#include <map>
#include <optional>
#include <string_view>
#include <vector>

namespace QBN::xml {

/// An element, and how deep it lies; the root is at depth 1.
struct Place {
    pugi::xml_node element;
    int depth;
};

/// Tells what prefixes stand for in one tree. It keeps the declarations along the path that was
/// asked about last, so that a walk through the tree reads each of them once.
class Prefixes {
public:
    /// The namespace that the prefix stands for there. Nothing if it is undeclared.
    std::optional<std::string_view> resolve(Place place, std::string_view prefix);

    /// The element's `xsi:type` attribute, under whichever prefix.
    pugi::xml_attribute findTypeAttribute(Place place);

    /// To be called before an element is removed or a declaration is added.
    void forget() { leaveTo(0); }

private:
    /// For each prefix, its namespaces from the outermost declaration to the innermost.
    using Uris = std::map<std::string_view, std::vector<std::string_view>, PrefixOrder>;

    struct Step {
        pugi::xml_node element;
        std::size_t outerDeclarations;
    };

    void moveTo(Place place);
    void enter(pugi::xml_node element);
    void leaveTo(std::size_t depth);

    Uris m_uris;
    std::vector<Uris::iterator> m_declarations;  // In document order.
    std::vector<Step> m_path;
    std::vector<pugi::xml_node> m_toEnter;  // Scratch space.
};

}  // namespace QBN::xml
