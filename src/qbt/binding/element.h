#pragma once

#include <qbt/binding/cursor.h>
#include <qbt/platform/services/errors.h>

#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>

// Moves one value into or out of one element.
//
// A reader is a functor `int(const QBNMessageIterator&, T&)` and a writer is a functor
// `int(QBNMessageIterator&, const T&)`. Both work on the current element, leave the cursor there,
// and return 0 on success. A writer runs as a copy, so its call operator need not be const.
// The id 0 and the empty name stand for the current element itself.
namespace QBN {

using ElementId = std::uint32_t;

/// How a descriptor keeps a key that is given as `Key`.
template <class Key>
using StoredKey = std::conditional_t<std::is_convertible_v<Key, ElementId>, ElementId, std::string>;

// Values for the descriptors' `required` arguments.
inline constexpr bool isRequired = true;
inline constexpr bool isOptional = false;

/// The base of every writer. A writer that hides none of these stamps nothing on its element.
struct QBNWriterBase {
    static int getNSID() { return namespaceId::none; }
    static const char* getStrNSID() { return ""; }
    static int getTypeID() { return typeId::none; }
    static const char* getStrTypeID() { return ""; }
};

/// A writer's namespace and type, checked. A number wins over the matching text.
template <class Writer>
struct WriterIdentity {
    int namespaceNumber = Writer::getNSID();
    int typeNumber = Writer::getTypeID();
    const char* namespaceText = QBN_ASSERT(Writer::getStrNSID()) ? Writer::getStrNSID() : "";
    const char* typeText = QBN_ASSERT(Writer::getStrTypeID()) ? Writer::getStrTypeID() : "";
};

/// Stamps the current element with the writer's namespace and type, and runs the writer.
template <class T, class Writer>
int writeTyped(QBNMessageIterator& it, const T& value, Writer writer) {
    const WriterIdentity<Writer> identity;
    const bool namespaceByText = identity.namespaceNumber == 0 && *identity.namespaceText != '\0';
    const QBNNamespaceGuard<int> byNumber(it, identity.namespaceNumber);
    const QBNNamespaceGuard<const char*> byText(it,
                                                namespaceByText ? identity.namespaceText : nullptr);

    if (identity.typeNumber > typeId::lastReserved) {
        it.setType(identity.namespaceNumber, identity.typeNumber);
    } else if (*identity.typeText != '\0') {
        it.setType(identity.namespaceText, identity.typeText);
    }
    return writer(it, value);
}

/// The keys that name no child.
struct ElementKeys {
    static ElementId invalidID() { return 0; }
    static bool isInvalid(ElementId id) { return id == invalidID(); }
    static std::string defaultName() { return {}; }
    static bool isDefault(const std::string& name) { return name.empty(); }

    static bool namesChild(ElementId id) { return !isInvalid(id); }
    static bool namesChild(const std::string& name) { return !isDefault(name); }
};

/// Runs a reader on one child. An absent child gives -1 if it is required, else 0.
template <class Reader, class Key>
class BasicElementReader : public ElementKeys {
public:
    BasicElementReader(Reader reader, Key key, bool required)
        : m_reader(std::move(reader)), m_key(std::move(key)), m_optional(!required) {}

    template <class T>
    int operator()(const QBNMessageIterator& it, T& value) const {
        QBN_ASSERT(namesChild(m_key));
        if (const ScopedChild child{it, m_key}) return m_reader(it, value);
        return m_optional ? 0 : -1;
    }

private:
    Reader m_reader;
    Key m_key;
    bool m_optional;
};

/// Appends one child and runs a writer on it. A failed write leaves the child in place.
template <class Writer, class Key>
class BasicElementWriter : public ElementKeys {
public:
    BasicElementWriter(Writer writer, Key key)
        : m_writer(std::move(writer)), m_key(std::move(key)) {}

    template <class T>
    int operator()(QBNMessageIterator& it, const T& value) const {
        QBN_ASSERT(namesChild(m_key));
        const ScopedNewChild child{it, m_key};
        return writeTyped(it, value, m_writer);
    }

private:
    Writer m_writer;
    Key m_key;
};

template <class Reader>
using QBNElementReader = BasicElementReader<Reader, ElementId>;
template <class Reader>
using QBNNamedElementReader = BasicElementReader<Reader, std::string>;
template <class Writer>
using QBNElementWriter = BasicElementWriter<Writer, ElementId>;
template <class Writer>
using QBNNamedElementWriter = BasicElementWriter<Writer, std::string>;

template <class Reader>
QBNElementReader<Reader> makeElementReader(Reader reader, ElementId id, bool required) {
    return {std::move(reader), id, required};
}

template <class Writer>
QBNElementWriter<Writer> makeElementWriter(Writer writer, ElementId id) {
    return {std::move(writer), id};
}

/// Reads the value from the child with that id or name. An absent child gives -1.
template <class T, class Reader, class Key>
int readElement(const QBNMessageIterator& it, T& value, Reader reader, const Key& key) {
    if (!ElementKeys::namesChild(key)) return reader(it, value);
    return BasicElementReader<Reader, StoredKey<Key>>(std::move(reader), key, isRequired)(it,
                                                                                          value);
}

/// Writes the value as a new last child, which replaces the first child with that id or name.
template <class T, class Writer, class Key>
int writeElement(QBNMessageIterator& it, const T& value, Writer writer, const Key& key) {
    if (!ElementKeys::namesChild(key)) return writeTyped(it, value, std::move(writer));
    removeChild(it, key);
    return BasicElementWriter<Writer, StoredKey<Key>>(std::move(writer), key)(it, value);
}

/// `readElement` with the record's own reader.
template <class T, class Key>
int readChild(const QBNMessageIterator& it, T& value, const Key& key) {
    return readElement(it, value, typename T::Reader(), key);
}

/// `writeElement` with the record's own writer.
template <class T, class Key>
int writeChild(QBNMessageIterator& it, const T& value, const Key& key) {
    return writeElement(it, value, typename T::Writer(), key);
}

template <class T, class Reader>
int readElementByName(const QBNMessageIterator& it, T& value, Reader reader,
                      const std::string& name) {
    return readElement(it, value, std::move(reader), name);
}

template <class T, class Writer>
int writeElementByName(QBNMessageIterator& it, const T& value, Writer writer,
                       const std::string& name) {
    return writeElement(it, value, std::move(writer), name);
}

template <class T>
int readChildByName(const QBNMessageIterator& it, T& value, const std::string& name) {
    return readChild(it, value, name);
}

template <class T>
int writeChildByName(QBNMessageIterator& it, const T& value, const std::string& name) {
    return writeChild(it, value, name);
}

/// Reads the `Base` part of a derived record from the record's own element.
template <class Base>
int readBase(const QBNMessageIterator& it, std::type_identity_t<Base>& record) {
    return readChild(it, record, element::current);
}

/// Writes the `Base` part of a derived record on the record's own element.
template <class Base>
int writeBase(QBNMessageIterator& it, const std::type_identity_t<Base>& record) {
    return writeChild(it, record, element::current);
}

}  // namespace QBN
