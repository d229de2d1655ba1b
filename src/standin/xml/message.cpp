/*
 * Moves a cursor through a pugixml tree, reads and converts element texts, and appends or removes
 * elements. Moving is const, because the cursor, its depth and the open namespace scopes are
 * mutable and change together. Reads and writes address a child by id or name, or the current
 * element if the name is empty. Writes accept what XML may be unable to carry and merely set
 * m_needsCheck, so the failure shows up in print, which then walks the tree before printing.
 */
#include <qbt/platform/services/errors.h>
#include <standin/xml/characters.h>
#include <standin/xml/document.h>
#include <standin/xml/message.h>
#include <standin/xml/tree.h>

#include <utility>

namespace QBN {
namespace xml {
namespace {

// Gives plain strings the signature that read expects of a converter. It cannot fail.
bool parseText(std::string_view text, std::string& value) {
    value = text;
    return true;
}

}  // namespace

Message::Message(const std::string& rootName) {
    m_cursor = m_document.append_child(checked(rootName).c_str());
}

// The cursor starts over at the root without scopes, and m_lastStamped stays empty because it
// would name a node of the other tree. m_attempts restarts as well; declare then passes over the
// prefixes that m_declared already holds.
Message::Message(const Message& other)
    : m_namespaces(other.m_namespaces),
      m_declared(other.m_declared),
      m_needsSurvey(other.m_needsSurvey),
      m_needsCheck(other.m_needsCheck) {
    m_document.reset(other.m_document);
    m_cursor = m_document.document_element();
}

std::unique_ptr<Message> Message::parse(std::string_view text) {
    std::unique_ptr<Message> message(new Message);
    if (!parseDocument(text, message->m_document)) return nullptr;
    message->m_cursor = message->m_document.document_element();
    // The walk over the declarations waits until declare needs a prefix, so a message that is only
    // read does without it.
    message->m_needsSurvey = true;
    return message;
}

const Message* Message::from(const QBNMessageIterator& it) {
    const auto* message = dynamic_cast<const Message*>(&it);
    if (!message) setErrorMessage("the message was not made by newMessage or parseMessage");
    return message;
}

Message* Message::from(QBNMessageIterator& it) {
    // Casting const away is allowed here, since the caller's iterator was not const to begin with.
    return const_cast<Message*>(from(std::as_const(it)));
}

std::string Message::print(XmlLayout layout) const {
    if (m_needsCheck && !checkPrintable(m_document)) return {};
    return printDocument(m_document, layout);
}

// Moving

pugi::xml_node Message::child(const ElementName& name) const {
    return findElement(m_cursor.first_child(), name.text());
}

// Takes the null node of a failed search and then leaves the cursor where it is.
int Message::descend(pugi::xml_node element) const {
    if (!element) return -1;
    m_cursor = element;
    ++m_depth;
    return 0;
}

int Message::advance(const ElementName& name) const {
    // Looked up before the scope ends, so that a failed move leaves both the cursor and its
    // namespace in force.
    const pugi::xml_node sibling = findElement(m_cursor.next_sibling(), name.text());
    if (!sibling) return -1;
    endScope();
    m_cursor = sibling;
    return 0;
}

void Message::endScope() const {
    // Scopes are stacked by depth and setNamespace keeps one for each, so only the last can belong
    // to the current element.
    if (!m_scopes.empty() && m_scopes.back().depth == m_depth) m_scopes.pop_back();
}

int Message::leave() const {
    if (m_depth == 1) return -1;
    // Must come before the depth changes, as it compares the scope's depth with the current one.
    endScope();
    m_cursor = m_cursor.parent();
    --m_depth;
    return 0;
}

int Message::enterFirstChild() const {
    return descend(
        m_cursor.find_child([](pugi::xml_node node) { return node.type() == pugi::node_element; }));
}

// Reading

std::string Message::getName() const { return std::string(QualifiedName(m_cursor.name()).local); }

template <class T>
int Message::read(T& value, const ElementName& name, bool (*convert)(std::string_view, T&)) const {
    const auto text = textOf(name.text().empty() ? m_cursor : child(name), m_buffer);
    return text && convert(*text, value) ? 0 : -1;
}

int Message::readStringAlt(std::string& value, int id) const {
    return read(value, id, parseBase64);
}
int Message::readStringAlt(std::string& value, const std::string& name) const {
    return read(value, name, parseBase64);
}
int Message::readBool(bool& value, int id) const { return read(value, id, parseBool); }
int Message::readBool(bool& value, const std::string& name) const {
    return read(value, name, parseBool);
}
int Message::readInt(int& value, int id) const { return read(value, id, parseNumber); }
int Message::readInt(int& value, const std::string& name) const {
    return read(value, name, parseNumber);
}
int Message::readString(std::string& value, int id) const { return read(value, id, parseText); }
int Message::readString(std::string& value, const std::string& name) const {
    return read(value, name, parseText);
}
int Message::readInt64(long long& value, int id) const { return read(value, id, parseNumber); }

// Changing

pugi::xml_node Message::append(const ElementName& name) {
    // A child of an element at maxDepth would be one level too deep. It is still appended, and
    // print decides.
    if (m_depth >= maxDepth || name.text().empty()) m_needsCheck = true;
    // Place 0 is the entry without a namespace, which gives a bare name.
    return m_cursor.append_child(
        qualify(m_scopes.empty() ? 0 : m_scopes.back().space, name.text()));
}

pugi::xml_attribute Message::appendAttribute(pugi::xml_node element, const char* name) {
    std::size_t count = 0;
    for (auto other = element.first_attribute(); other; other = other.next_attribute()) ++count;
    if (count >= maxAttributes) m_needsCheck = true;
    return element.append_attribute(name);
}

int Message::write(std::string_view text, const ElementName& name) {
    // With a name, this appends a new child even if one of that name exists. Without one, it
    // replaces the current element's own text and keeps its child elements.
    if (!name.text().empty()) {
        appendText(append(name), text);
        return 0;
    }
    for (pugi::xml_node node = m_cursor.first_child(), next; node; node = next) {
        // Fetched first, since removing the node invalidates it.
        next = node.next_sibling();
        if (node.type() != pugi::node_element) m_cursor.remove_child(node);
    }
    appendText(m_cursor, text);
    return 0;
}

// Returns its argument so that it can wrap a name inside a call. Only names given as strings pass
// through here.
const std::string& Message::checked(const std::string& name) {
    if (!isLocalName(name)) m_needsCheck = true;
    return name;
}

std::string_view Message::checkedText(std::string_view text) {
    if (findBadCharacter(text) != text.npos) m_needsCheck = true;
    return text;
}

int Message::writeStringAlt(const std::string& value, int id) {
    // Base64 consists of plain ASCII, so this text skips checkedText, as the printed numbers below
    // do.
    return write(formatBase64(value), id);
}
int Message::writeStringAlt(const std::string& value, const std::string& name) {
    return write(formatBase64(value), checked(name));
}
int Message::writeString(const std::string& value, int id) { return write(checkedText(value), id); }
int Message::writeString(const std::string& value, const std::string& name) {
    return write(checkedText(value), checked(name));
}
int Message::writeInt(int value, const std::string& name) {
    return write(std::to_string(value), checked(name));
}
int Message::writeInt64(long long value, int id) { return write(std::to_string(value), id); }

int Message::setSecondID(int id) {
    constexpr auto name = "second_id";
    // Appending does not look for an attribute of the same name, so a second call would otherwise
    // leave two.
    m_cursor.remove_attribute(name);
    return appendAttribute(m_cursor, name).set_value(id) ? 0 : -1;
}

int Message::remove() {
    const pugi::xml_node removed = m_cursor;
    // A new element may get the memory of the removed one. It would then compare equal to
    // m_lastStamped, and setType would take it for stamped.
    m_lastStamped = {};
    m_prefixes.forget();
    // The cursor has to step to the parent before the node goes. On the root leave fails, so the
    // root stays.
    return leave() == 0 && m_cursor.remove_child(removed) ? 0 : -1;
}

}  // namespace xml

std::unique_ptr<QBNMessageIterator> newMessage(const std::string& rootName) {
    return std::make_unique<xml::Message>(rootName);
}

std::unique_ptr<QBNMessageIterator> parseMessage(std::string_view xml) {
    return xml::Message::parse(xml);
}

std::string printMessage(const QBNMessageIterator& message, XmlLayout layout) {
    const xml::Message* tree = xml::Message::from(message);
    return tree ? tree->print(layout) : std::string();
}

}  // namespace QBN
