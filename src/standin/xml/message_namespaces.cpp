// The members of `Message` that deal with namespaces: stamping, reading a stamp, and copying
// elements between messages whose prefixes differ.

#include <standin/xml/message.h>
#include <standin/xml/tree.h>

#include <algorithm>
#include <utility>

namespace QBN::xml {

std::size_t Message::findNamespace(std::string_view uri) {
    const auto found = std::ranges::find(m_namespaces, uri, &Namespace::uri);
    if (found != m_namespaces.end()) return found - m_namespaces.begin();
    m_namespaces.push_back({std::string(checkedText(uri)), {}});
    return m_namespaces.size() - 1;
}

/// Finds or makes a declaration on the root that no element below overrides.
std::string Message::declare(std::string_view uri) {
    pugi::xml_node root = m_document.document_element();
    for (int attempt = 1;; ++attempt) {
        const auto prefix =
            std::string(preferredPrefix(uri)) + (attempt > 1 ? std::to_string(attempt) : "");
        const std::string name = "xmlns:" + prefix;
        const auto declares = [&](pugi::xml_node node) { return node.attribute(name.c_str()); };

        const pugi::xml_attribute existing = declares(root);
        if ((existing && existing.value() != uri) || root.find_node(declares)) continue;
        if (!existing) root.append_attribute(name.c_str()).set_value(uri.data(), uri.size());
        return prefix + ':';
    }
}

/// Declares the namespace when it is first needed.
const std::string& Message::prefixOf(std::size_t space) {
    Namespace& entry = m_namespaces[space];
    if (entry.prefix.empty() && !entry.uri.empty()) entry.prefix = declare(entry.uri);
    return entry.prefix;
}

/// The name with the namespace's prefix, valid until the next use of `m_buffer`.
const char* Message::qualify(std::size_t space, std::string_view local) {
    const std::string& prefix = prefixOf(space);
    if (m_buffer.size() <= prefix.size() + local.size())
        m_buffer.resize(prefix.size() + local.size() + 1);
    *std::ranges::copy(local, std::ranges::copy(prefix, m_buffer.data()).out).out = '\0';
    return m_buffer.data();
}

int Message::setNamespace(std::string_view uri) {
    endScope();
    m_scopes.push_back({m_depth, findNamespace(uri)});
    return 0;
}

int Message::setNamespace(int id) {
    const std::string_view uri = QBNDefaultMap::findNSID(id);
    return uri.empty() && id != namespaceId::none ? -1 : setNamespace(uri);
}

int Message::setType(std::string_view uri, std::string_view typeName) {
    if (typeName.empty()) return -1;
    if (std::exchange(m_lastStamped, m_cursor) == m_cursor || findTypeAttribute(m_cursor)) return 0;

    // Both are declared first, so that on the root the declarations stand before the stamp.
    const std::size_t space = findNamespace(uri);
    prefixOf(space);
    pugi::xml_attribute stamp =
        m_cursor.append_attribute(qualify(findNamespace(schemaInstanceUri), "type"));
    return stamp.set_value(qualify(space, checkedText(typeName))) ? 0 : -1;
}

int Message::setType(int namespaceId, int typeId) {
    return setType(QBNDefaultMap::findNSID(namespaceId), QBNDefaultMap::findTypeID(typeId));
}

std::string Message::getTypeKey() const {
    const QualifiedName type(trimSpace(findTypeAttribute(m_cursor).value()));
    const auto uri = type.local.empty() ? std::nullopt : resolvePrefix(m_cursor, type.prefix);
    if (!uri) return {};
    if (uri->empty()) return std::string(type.local);
    return m_buffer.assign(*uri).append(1, ':').append(type.local);
}

/// A name that stands at `source` in another message, as this message spells it.
/// Null if its prefix is undeclared.
const char* Message::requalify(pugi::xml_node source, std::string_view name) {
    const QualifiedName parts(name);
    if (parts.prefix == "xml") return m_buffer.assign(name).c_str();
    const auto uri = resolvePrefix(source, parts.prefix);
    return uri ? qualify(findNamespace(*uri), parts.local) : nullptr;
}

void Message::copyAttributes(pugi::xml_node source, pugi::xml_node target) {
    const pugi::xml_attribute typeAttribute = findTypeAttribute(source);
    for (const pugi::xml_attribute attribute : source.attributes()) {
        if (declaredPrefix(attribute.name())) continue;
        const bool hasPrefix = !QualifiedName(attribute.name()).prefix.empty();
        const std::string name = hasPrefix ? requalify(source, attribute.name()) : attribute.name();
        const char* value = attribute == typeAttribute
                                ? requalify(source, trimSpace(attribute.value()))
                                : attribute.value();
        if (value && !target.attribute(name.c_str())) target.append_attribute(name.c_str()) = value;
    }
}

void Message::copyElement(pugi::xml_node source, pugi::xml_node parent, int depth) {
    if (depth > maxDepth) m_needsCheck = true;
    const char* name = requalify(source, source.name());
    pugi::xml_node target = parent.append_child(name ? name : source.name());
    copyAttributes(source, target);
    for (const pugi::xml_node node : source.children()) {
        if (node.type() == pugi::node_element) {
            copyElement(node, target, depth + 1);
        } else {
            target.append_copy(node);
        }
    }
}

void Message::copyChildren(const Message& source,
                           const std::function<int(const std::string&)>& rank) {
    using Ranked = std::pair<int, pugi::xml_node>;
    std::vector<Ranked> children;
    for (const pugi::xml_node node : source.m_cursor.children()) {
        if (node.type() != pugi::node_element) continue;
        children.emplace_back(rank ? rank(std::string(QualifiedName(node.name()).local)) : 0, node);
    }
    std::ranges::stable_sort(children, {}, &Ranked::first);

    m_needsCheck |= source.m_needsCheck;
    for (const Ranked& child : children) copyElement(child.second, m_cursor, m_depth + 1);
}

}  // namespace QBN::xml
