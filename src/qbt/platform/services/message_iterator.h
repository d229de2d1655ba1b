#pragma once

#include <qbt/platform/services/export.h>
#include <qbt/platform/services/ids.h>

#include <string>
#include <string_view>

namespace QBN {

/// A cursor over one XML message. It stands on a current element, whose children are named by
/// element id or by name.
///
/// Operations return 0 when done or found. Moving counts as reading, so it works through a const
/// reference; one thread at a time may use an iterator, const or not.
class QBN_API QBNMessageIterator {
public:
    virtual ~QBNMessageIterator() = default;

    /// Moves to the parent.
    virtual int leave() const = 0;

    /// Moves to that child. The cursor stays when there is none.
    virtual int enterChild(int id) const = 0;
    virtual int enterChild(const std::string& name) const = 0;

    /// Tests for that child without moving.
    virtual int findChild(int id) const = 0;
    virtual int findChild(const std::string& name) const = 0;

    /// Gives the current element a second element id.
    virtual int setSecondID(int id) = 0;

    /// Sets the namespace of what is written next, until the current element is left.
    /// Id 0 restores the default.
    virtual int setNamespace(int id) = 0;
    virtual int setNamespace(std::string_view uri) = 0;

    /// Stamps the current element with a type. The first stamp on an element stays.
    virtual int setType(int namespaceId, int typeId) = 0;
    virtual int setType(std::string_view namespaceUri, std::string_view typeName) = 0;

    /// Appends a child and enters it.
    virtual int addChild(int id) = 0;
    virtual int addChild(const std::string& name) = 0;

    /// Appends an empty child without moving.
    virtual int addEmptyChild(int id) = 0;
    virtual int addEmptyChild(const std::string& name) = 0;

    /// Moves to the first such child; without an argument, to the first child of any name.
    virtual int enterFirstChild(int id) const = 0;
    virtual int enterFirstChild() const = 0;
    virtual int enterFirstChild(const std::string& name) const = 0;

    /// Moves to the next such sibling. The cursor stays at the end.
    virtual int nextSibling(int id) const = 0;
    virtual int nextSibling(const std::string& name) const = 0;

    /// The current element's name, without a prefix.
    virtual std::string getName() const = 0;

    /// The current element's type as "namespace:name", or the name alone for a type outside any
    /// namespace. Empty for an element without a type.
    virtual std::string getTypeKey() const = 0;

    /// Deletes the current element and moves to its parent.
    virtual int remove() = 0;

    // Reads take a child's value, or with id 0 the current element's. A read of an absent or bad
    // value fails and leaves `value` alone. The Alt strings can carry any bytes.
    virtual int readStringAlt(std::string& value, int id) const = 0;
    virtual int readStringAlt(std::string& value, const std::string& name) const = 0;
    virtual int readBool(bool& value, int id) const = 0;
    virtual int readInt(int& value, int id) const = 0;
    virtual int readString(std::string& value, int id) const = 0;
    virtual int readBool(bool& value, const std::string& name) const = 0;
    virtual int readInt(int& value, const std::string& name) const = 0;
    virtual int readString(std::string& value, const std::string& name) const = 0;
    virtual int readInt64(long long& value, int id) const = 0;
    virtual int readInt64Alt(long long& value, int id) const = 0;

    // Writes append a child with the value, or with id 0 set the current element's.
    // Booleans are written as the integers 0 and 1.
    virtual int writeStringAlt(const std::string& value, int id) = 0;
    virtual int writeStringAlt(const std::string& value, const std::string& name) = 0;
    virtual int writeInt(int value, int id) = 0;
    virtual int writeString(const std::string& value, int id) = 0;
    virtual int writeInt(int value, const std::string& name) = 0;
    virtual int writeString(const std::string& value, const std::string& name) = 0;
    virtual int writeInt64(long long value, int id) = 0;
    virtual int writeInt64Alt(long long value, int id) = 0;
};

}  // namespace QBN
