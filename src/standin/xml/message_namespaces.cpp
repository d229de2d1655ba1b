// The members of `Message` that deal with namespaces: stamping, reading a stamp, and copying
// elements between messages whose prefixes differ.

#include <standin/xml/message.h>
#include <standin/xml/tree.h>

#include <algorithm>
#include <utility>

namespace QBN::xml {
namespace {

/// A prefix is repeated in every name that is written with it.
constexpr std::size_t maxReusedPrefixLength = 16;

}  // namespace

std::size_t Message::findNamespace(std::string_view uri) {
    // Each URI has one entry, and the empty URI finds the first one. Callers keep the place rather
    // than a pointer, because the vector may move as it grows. Nothing is declared in the tree
    // yet.
    const auto found = std::ranges::find(m_namespaces, uri, &Namespace::uri);
    if (found != m_namespaces.end()) return found - m_namespaces.begin();
    m_namespaces.push_back({std::string(checkedText(uri)), {}});
    return m_namespaces.size() - 1;
}

void Message::surveyDeclarations() {
    const pugi::xml_node root = m_document.document_element();
    // The root comes first in the walk, so a declaration further down overwrites its entry. If the
    // root binds a to one URI and a child binds a again, a ends up with an empty URI: taken, but
    // not open to reuse.
    m_document.find_node([&](pugi::xml_node node) {
        for (const pugi::xml_attribute attribute : node.attributes()) {
            if (const auto prefix = declaredPrefix(attribute.name()))
                m_declared[std::string(*prefix)] = node == root ? attribute.value() : "";
        }
        // False keeps find_node going until it has seen the whole tree.
        return false;
    });
    m_needsSurvey = false;
    // The parsed namespaces may leave no room for more.
    m_needsCheck = true;
}

/// Finds or makes a declaration on the root that no element below overrides.
std::string Message::declare(std::string_view uri) {
    // Has to precede the search, or a prefix from the parsed text could be declared a second time.
    if (m_needsSurvey) surveyDeclarations();
    const std::string_view preferred = preferredPrefix(uri);
    for (const auto& [prefix, declared] : m_declared) {
        if (prefix.size() > maxReusedPrefixLength) continue;
        // For a namespace that prefers "qbn", an existing "qbn2" on the root is reused, but a
        // prefix "a" is not, even if it has the same URI.
        if (declared == uri && prefix.starts_with(preferred)) return prefix + ':';
    }

    std::string prefix;
    do {
        // The count persists between calls, so the search does not start over. Three namespaces
        // that prefer "ns" get ns, ns2 and ns3, and a number whose prefix is already taken is
        // passed over.
        const int attempt = ++m_attempts[preferred];
        prefix = std::string(preferred) + (attempt > 1 ? std::to_string(attempt) : "");
    } while (!m_declared.try_emplace(prefix, uri).second);

    if (uri.size() > maxUriLength) m_needsCheck = true;
    // The root is about to gain a declaration, so what m_prefixes has kept is dropped.
    m_prefixes.forget();
    appendAttribute(m_document.document_element(), ("xmlns:" + prefix).c_str())
        .set_value(uri.data(), uri.size());
    return prefix + ':';
}

/// Declares the namespace when it is first needed.
const std::string& Message::prefixOf(std::size_t space) {
    // This reference stays valid across declare, which adds nothing to m_namespaces.
    Namespace& entry = m_namespaces[space];
    if (entry.prefix.empty() && !entry.uri.empty()) entry.prefix = declare(entry.uri);
    return entry.prefix;
}

/// The name with the namespace's prefix, valid until the next use of `m_buffer`.
const char* Message::qualify(std::size_t space, std::string_view local) {
    const std::string& prefix = prefixOf(space);
    // The buffer only grows here. "qbn:" and "env" need 4 + 3 characters and a terminator, so a
    // size of 7 is too small and becomes 8. The local name must not lie in m_buffer, whose front
    // is overwritten first.
    if (m_buffer.size() <= prefix.size() + local.size())
        m_buffer.resize(prefix.size() + local.size() + 1);
    *std::ranges::copy(local, std::ranges::copy(prefix, m_buffer.data()).out).out = '\0';
    return m_buffer.data();
}

int Message::setNamespace(std::string_view uri) {
    // Replaces a scope set earlier on the same element. The new one applies to children appended
    // from now on; the element's own name is already written.
    endScope();
    m_scopes.push_back({m_depth, findNamespace(uri)});
    return 0;
}

int Message::setNamespace(int id) {
    const std::string_view uri = QBNDefaultMap::findNSID(id);
    // An empty URI means an unknown id, except for namespaceId::none, which asks for no namespace.
    return uri.empty() && id != namespaceId::none ? -1 : setNamespace(uri);
}

int Message::setType(std::string_view uri, std::string_view typeName) {
    if (typeName.empty()) return -1;
    // The first stamp wins, and later ones report success without a change. Comparing with the
    // last stamped element spares the attribute search when the same element is stamped
    // repeatedly.
    if (std::exchange(m_lastStamped, m_cursor) == m_cursor || m_prefixes.findTypeAttribute(here()))
        return 0;

    // Both are declared first, so that on the root the declarations stand before the stamp.
    const std::size_t space = findNamespace(uri);
    prefixOf(space);
    pugi::xml_attribute stamp =
        appendAttribute(m_cursor, qualify(findNamespace(schemaInstanceUri), "type"));
    // Both qualified names are built in m_buffer. The attribute's name is already copied into the
    // tree by now, so it may be overwritten.
    return stamp.set_value(qualify(space, checkedText(typeName))) ? 0 : -1;
}

int Message::setType(int namespaceId, int typeId) {
    // An unknown type id gives an empty name, which the other overload refuses.
    return setType(QBNDefaultMap::findNSID(namespaceId), QBNDefaultMap::findTypeID(typeId));
}

std::string Message::getTypeKey() const {
    // A missing attribute reads as an empty value, which leads to an empty key.
    const QualifiedName type(trimSpace(m_prefixes.findTypeAttribute(here()).value()));
    const auto uri = type.local.empty() ? std::nullopt : m_prefixes.resolve(here(), type.prefix);
    if (!uri) return {};
    if (uri->empty()) return std::string(type.local);
    // The key is the URI, a colon and the local name, so it does not depend on the prefix that the
    // text happens to use.
    return m_buffer.assign(*uri).append(1, ':').append(type.local);
}

/// A name that stands at that place in the source, as this message spells it.
/// Null if its prefix is undeclared.
const char* Message::requalify(Source& source, Place place, std::string_view name) {
    const QualifiedName parts(name);
    // XML predefines this prefix, so it needs no declaration and keeps its spelling.
    if (parts.prefix == "xml") return m_buffer.assign(name).c_str();
    const auto uri = source.prefixes.resolve(place, parts.prefix);
    if (!uri) return nullptr;
    // Keyed by the address of the URI's text, which saves comparing strings for each name. The
    // source must therefore stay unchanged while its elements are copied.
    const auto [known, isNew] = source.spaces.try_emplace(uri->data());
    if (isNew) known->second = findNamespace(*uri);
    return qualify(known->second, parts.local);
}

void Message::copyAttributes(Source& source, Place place, pugi::xml_node target) {
    const pugi::xml_attribute typeAttribute = source.prefixes.findTypeAttribute(place);
    for (const pugi::xml_attribute attribute : place.element.attributes()) {
        // Declarations are left behind, since the copied names use prefixes declared on this
        // message's root.
        if (declaredPrefix(attribute.name())) continue;
        // An attribute without a prefix is in no namespace, whatever default its element has, so
        // its name is taken over as it stands.
        const bool hasPrefix = !QualifiedName(attribute.name()).prefix.empty();
        // A copy, because translating the value below may reuse m_buffer.
        const std::string name =
            hasPrefix ? requalify(source, place, attribute.name()) : attribute.name();
        // The value of the type attribute is itself a qualified name, so its prefix has to be
        // translated too. If that prefix is undeclared, the value is null and the attribute is
        // dropped.
        const char* value = attribute == typeAttribute
                                ? requalify(source, place, trimSpace(attribute.value()))
                                : attribute.value();
        // Two prefixes of one namespace become one here.
        const bool isRepeated = hasPrefix && target.attribute(name.c_str());
        // If the source binds both a and b to one URI, a:x and b:x get the same name here, and the
        // first one stays.
        if (value && !isRepeated) target.append_attribute(name.c_str()) = value;
    }
}

void Message::copyElement(Source& source, Place place, Place parent) {
    if (parent.depth >= maxDepth) m_needsCheck = true;
    // A name whose prefix is undeclared keeps its spelling from the source.
    const char* name = requalify(source, place, place.element.name());
    Place target{parent.element.append_child(name ? name : place.element.name()), parent.depth + 1};
    copyAttributes(source, place, target.element);
    for (const pugi::xml_node node : place.element.children()) {
        if (node.type() == pugi::node_element) {
            // Elements are rebuilt one by one because each name may need another prefix; other
            // nodes hold no names to translate and are copied whole.
            copyElement(source, {node, place.depth + 1}, target);
        } else {
            target.element.append_copy(node);
        }
    }
}

void Message::copyChildren(const Message& source,
                           const std::function<int(const std::string&)>& rank) {
    using Ranked = std::pair<int, pugi::xml_node>;
    std::vector<Ranked> children;
    for (const pugi::xml_node node : source.m_cursor.children()) {
        if (node.type() != pugi::node_element) continue;
        // Without a rank function all get 0, and the stable sort keeps the source's order. Ranks
        // of 2, 1, 2 put the second child first and leave the other two in their order.
        children.emplace_back(rank ? rank(std::string(QualifiedName(node.name()).local)) : 0, node);
    }
    std::ranges::stable_sort(children, {}, &Ranked::first);

    // Texts are copied without another check, so a doubt about the source carries over to this
    // message.
    m_needsCheck |= source.m_needsCheck;
    // Shared by all the children of this call, so a namespace met in one is already known in the
    // next.
    Source learnt;
    for (const Ranked& child : children)
        copyElement(learnt, {child.second, source.m_depth + 1}, here());
}

}  // namespace QBN::xml
