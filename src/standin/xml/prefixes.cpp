#include <standin/xml/dictionary.h>
#include <standin/xml/prefixes.h>
#include <standin/xml/tree.h>

namespace QBN::xml {

std::optional<std::string_view> Prefixes::resolve(Place place, std::string_view prefix) {
    if (prefix == "xml") return "http://www.w3.org/XML/1998/namespace";
    moveTo(place);
    if (const auto found = m_uris.find(prefix); found != m_uris.end()) return found->second.back();
    if (prefix.empty()) return "";
    return std::nullopt;
}

pugi::xml_attribute Prefixes::findTypeAttribute(Place place) {
    for (auto attribute = place.element.first_attribute(); attribute;
         attribute = attribute.next_attribute()) {
        const QualifiedName name(attribute.name());
        if (name.local == "type" && !name.prefix.empty() &&
            resolve(place, name.prefix) == schemaInstanceUri) {
            return attribute;
        }
    }
    return {};
}

void Prefixes::moveTo(Place place) {
    std::size_t depth = place.depth;
    m_toEnter.clear();
    for (auto element = place.element;
         depth > m_path.size() || (depth > 0 && m_path[depth - 1].element != element);
         element = element.parent(), --depth) {
        m_toEnter.push_back(element);
    }
    leaveTo(depth);
    for (; !m_toEnter.empty(); m_toEnter.pop_back()) enter(m_toEnter.back());
}

void Prefixes::enter(pugi::xml_node element) {
    m_path.push_back({element, m_declarations.size()});
    for (auto attribute = element.first_attribute(); attribute;
         attribute = attribute.next_attribute()) {
        if (const auto prefix = declaredPrefix(attribute.name())) {
            const auto entry = m_uris.try_emplace(*prefix).first;
            entry->second.emplace_back(attribute.value());
            m_declarations.push_back(entry);
        }
    }
}

void Prefixes::leaveTo(std::size_t depth) {
    if (depth >= m_path.size()) return;
    for (; m_declarations.size() > m_path[depth].outerDeclarations; m_declarations.pop_back()) {
        const auto entry = m_declarations.back();
        entry->second.pop_back();
        if (entry->second.empty()) m_uris.erase(entry);
    }
    m_path.resize(depth);
}

}  // namespace QBN::xml
