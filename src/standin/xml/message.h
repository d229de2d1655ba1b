#pragma once

#include <qbt/platform/services/message_iterator.h>
#include <standin/xml.h>
#include <standin/xml/dictionary.h>
#include <standin/xml/prefixes.h>
#include <standin/xml/values.h>

#include <pugixml.hpp>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace QBN::xml {

/// A message tree together with its cursor. Children are matched by their local name, and the
/// namespaces of what is written are declared on the root element.
class Message final : public QBNMessageIterator {
public:
    explicit Message(const std::string& rootName);

    /// The same tree, with the cursor on its root.
    Message(const Message& other);

    /// Null, with an error text, if the text is not acceptable.
    static std::unique_ptr<Message> parse(std::string_view text);

    /// The iterator as a message of this kind; null, with an error text, if it is of another.
    static const Message* from(const QBNMessageIterator& it);
    static Message* from(QBNMessageIterator& it);

    std::string print(XmlLayout layout) const;

    /// Appends copies of the child elements of `source`'s current element. They keep their
    /// namespaces and types, and are stably sorted by the rank of their names if `rank` is given.
    void copyChildren(const Message& source,
                      const std::function<int(const std::string&)>& rank = {});

    int leave() const override;
    int enterChild(int id) const override { return descend(child(id)); }
    int enterChild(const std::string& name) const override { return descend(child(name)); }
    int findChild(int id) const override { return child(id) ? 0 : -1; }
    int findChild(const std::string& name) const override { return child(name) ? 0 : -1; }
    int setSecondID(int id) override;
    int setNamespace(int id) override;
    int setNamespace(std::string_view uri) override;
    int setType(int namespaceId, int typeId) override;
    int setType(std::string_view uri, std::string_view typeName) override;
    int addChild(int id) override { return descend(append(id)); }
    int addChild(const std::string& name) override { return descend(append(checked(name))); }
    int addEmptyChild(int id) override { return append(id) ? 0 : -1; }
    int addEmptyChild(const std::string& name) override { return append(checked(name)) ? 0 : -1; }
    int enterFirstChild(int id) const override { return enterChild(id); }
    int enterFirstChild() const override;
    int enterFirstChild(const std::string& name) const override { return enterChild(name); }
    int nextSibling(int id) const override { return advance(id); }
    int nextSibling(const std::string& name) const override { return advance(name); }
    std::string getName() const override;
    std::string getTypeKey() const override;
    int remove() override;

    int readStringAlt(std::string& value, int id) const override;
    int readStringAlt(std::string& value, const std::string& name) const override;
    int readBool(bool& value, int id) const override;
    int readInt(int& value, int id) const override;
    int readString(std::string& value, int id) const override;
    int readBool(bool& value, const std::string& name) const override;
    int readInt(int& value, const std::string& name) const override;
    int readString(std::string& value, const std::string& name) const override;
    int readInt64(long long& value, int id) const override;
    int readInt64Alt(long long& value, int id) const override { return readInt64(value, id); }

    int writeStringAlt(const std::string& value, int id) override;
    int writeStringAlt(const std::string& value, const std::string& name) override;
    int writeInt(int value, int id) override { return writeInt64(value, id); }
    int writeString(const std::string& value, int id) override;
    int writeInt(int value, const std::string& name) override;
    int writeString(const std::string& value, const std::string& name) override;
    int writeInt64(long long value, int id) override;
    int writeInt64Alt(long long value, int id) override { return writeInt64(value, id); }

private:
    struct Namespace {
        std::string uri;
        std::string prefix;  // With its colon. Empty until the namespace is first needed.
    };

    /// A `setNamespace` that is in force while the cursor is on or below its element.
    struct Scope {
        int depth;
        std::size_t space;  // Its place in `m_namespaces`.
    };

    /// What one `copyChildren` has learnt about its source.
    struct Source {
        Prefixes prefixes;
        /// Places in `m_namespaces`, by where a declaration's text lies in the source.
        std::map<const char*, std::size_t> spaces;
    };

    Message() = default;

    Place here() const { return {m_cursor, m_depth}; }
    pugi::xml_node child(const ElementName& name) const;
    int descend(pugi::xml_node element) const;
    int advance(const ElementName& name) const;
    void endScope() const;
    template <class T>
    int read(T& value, const ElementName& name, bool (*convert)(std::string_view, T&)) const;

    pugi::xml_node append(const ElementName& name);
    int write(std::string_view text, const ElementName& name);
    const std::string& checked(const std::string& name);
    std::string_view checkedText(std::string_view text);

    pugi::xml_attribute appendAttribute(pugi::xml_node element, const char* name);

    std::size_t findNamespace(std::string_view uri);
    void surveyDeclarations();
    std::string declare(std::string_view uri);
    const std::string& prefixOf(std::size_t space);
    const char* qualify(std::size_t space, std::string_view local);
    const char* requalify(Source& source, Place place, std::string_view name);
    void copyElement(Source& source, Place place, Place parent);
    void copyAttributes(Source& source, Place place, pugi::xml_node target);

    pugi::xml_document m_document;
    mutable pugi::xml_node m_cursor;
    mutable int m_depth = 1;
    mutable std::vector<Scope> m_scopes;
    std::vector<Namespace> m_namespaces{{}};  // The first is the default: no namespace.
    mutable Prefixes m_prefixes;

    /// Every prefix that the tree declares, with the namespace that it has throughout. That is
    /// empty for one which is declared below the root.
    std::map<std::string, std::string> m_declared;
    /// Whether the tree was parsed, and `m_declared` has yet to learn of it.
    bool m_needsSurvey = false;
    /// How many numbers behind each preferred prefix have been tried.
    std::map<std::string_view, int> m_attempts;

    /// Whether anything was written that XML may be unable to carry. Spares `print` a walk.
    bool m_needsCheck = false;
    /// The element stamped last, which a derived record stamps again for each of its bases.
    pugi::xml_node m_lastStamped;
    /// Scratch space for one name or text.
    mutable std::string m_buffer;
};

}  // namespace QBN::xml
