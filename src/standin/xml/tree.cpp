#include <standin/xml/tree.h>

namespace QBN::xml {
namespace {

/// Called for every sibling on the way, so it avoids measuring the names that do not match.
bool hasLocalName(const char* name, std::string_view local) {
    const char* end = name;
    while (*end != '\0' && *end != ':') ++end;
    const char* own = *end == ':' ? end + 1 : name;
    return *own == local.front() && own == local;
}

}  // namespace

std::optional<std::string_view> declaredPrefix(std::string_view attributeName) {
    constexpr std::string_view withPrefix = "xmlns:";
    if (attributeName.starts_with(withPrefix)) return attributeName.substr(withPrefix.size());
    if (attributeName == "xmlns") return "";
    return std::nullopt;
}

const char* AttributeLimits::check(pugi::xml_node element) {
    std::size_t count = 0;
    for (auto attribute = element.first_attribute(); attribute;
         attribute = attribute.next_attribute()) {
        if (++count > maxAttributes) return "too many attributes";
        if (!declaredPrefix(attribute.name())) continue;
        const std::string_view uri = attribute.value();
        if (uri.size() > maxUriLength) return "too long a namespace name";
        if (!uri.empty()) m_namespaces.insert(uri);
        if (m_namespaces.size() > maxNamespaces) return "too many namespaces";
    }
    return nullptr;
}

pugi::xml_node findElement(pugi::xml_node node, std::string_view localName) {
    // Only elements have names.
    if (localName.empty()) return {};
    for (;; node = node.next_sibling()) {
        // Each question to pugixml is a call, and a node with a name is not the end.
        const char* name = node.name();
        if (*name == '\0' ? !node : hasLocalName(name, localName)) return node;
    }
}

std::optional<std::string_view> textOf(pugi::xml_node element, std::string& joined) {
    if (!element) return std::nullopt;
    const pugi::xml_node first = element.first_child();
    if (first.type() == pugi::node_pcdata && !first.next_sibling()) return first.value();

    joined.clear();
    for (auto piece = first; piece; piece = piece.next_sibling()) {
        if (piece.type() == pugi::node_element) return std::nullopt;
        if (piece.type() == pugi::node_comment) joined += '\0';
        joined += piece.value();
    }
    return joined;
}

void appendText(pugi::xml_node element, std::string_view text) {
    while (!text.empty()) {
        const std::string_view piece = text.substr(0, text.find('\0'));
        if (piece.empty()) {
            element.append_child(pugi::node_comment);
            text.remove_prefix(1);
        } else {
            element.append_child(pugi::node_pcdata).set_value(piece.data(), piece.size());
            text.remove_prefix(piece.size());
        }
    }
}

}  // namespace QBN::xml
