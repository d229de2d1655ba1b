#pragma once

#include <qbt/binding/element.h>
#include <qbt/binding/optional_property.h>

#include <string>
#include <type_traits>

// One call for one field of a record. The field's type picks the iterator's operation, and the
// `Alt` forms pick the second string and 64-bit families. A `key` is an element id or name.
//
// An optional field is set exactly when its read succeeds, and is written only when it is set.
namespace QBN {

template <class T, class Key>
int readField(const QBNMessageIterator& it, T& field, const Key& key) {
    if constexpr (std::is_same_v<T, std::string>) {
        return it.readString(field, key);
    } else if constexpr (std::is_same_v<T, bool>) {
        return it.readBool(field, key);
    } else if constexpr (std::is_same_v<T, int>) {
        return it.readInt(field, key);
    } else if constexpr (std::is_same_v<T, long long>) {
        return it.readInt64(field, key);
    } else {
        return readChild(it, field, key);
    }
}

template <class T, class Key>
int writeField(QBNMessageIterator& it, const T& field, const Key& key) {
    if constexpr (std::is_same_v<T, std::string>) {
        return it.writeString(field, key);
    } else if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, int>) {
        return it.writeInt(field, key);
    } else if constexpr (std::is_same_v<T, long long>) {
        return it.writeInt64(field, key);
    } else {
        return writeChild(it, field, key);
    }
}

template <class T, class Key>
int readAltField(const QBNMessageIterator& it, T& field, const Key& key) {
    if constexpr (std::is_same_v<T, std::string>) {
        return it.readStringAlt(field, key);
    } else {
        return it.readInt64Alt(field, key);
    }
}

template <class T, class Key>
int writeAltField(QBNMessageIterator& it, const T& field, const Key& key) {
    if constexpr (std::is_same_v<T, std::string>) {
        return it.writeStringAlt(field, key);
    } else {
        return it.writeInt64Alt(field, key);
    }
}

/// Marks the field as set if its value was read with status 0, else as unset. Passes the status on.
template <class T>
int setIfRead(QBNOptionalProperty<T>& field, int status) {
    field.setSet(status == 0);
    return status;
}

template <class T, class Key>
int readField(const QBNMessageIterator& it, QBNOptionalProperty<T>& field, const Key& key) {
    return setIfRead(field, readField(it, field.value(), key));
}

template <class T, class Key>
int readAltField(const QBNMessageIterator& it, QBNOptionalProperty<T>& field, const Key& key) {
    return setIfRead(field, readAltField(it, field.value(), key));
}

template <class T, class Key>
int writeField(QBNMessageIterator& it, const QBNOptionalProperty<T>& field, const Key& key) {
    return field.isSet() ? writeField(it, field.value(), key) : 0;
}

template <class T, class Key>
int writeAltField(QBNMessageIterator& it, const QBNOptionalProperty<T>& field, const Key& key) {
    return field.isSet() ? writeAltField(it, field.value(), key) : 0;
}

template <class Key>
int writeUnlessEmpty(QBNMessageIterator& it, const std::string& field, const Key& key) {
    return field.empty() ? 0 : writeField(it, field, key);
}

template <class Key>
int writeAltUnlessEmpty(QBNMessageIterator& it, const std::string& field, const Key& key) {
    return field.empty() ? 0 : writeAltField(it, field, key);
}

/// Writes a flag that travels as an empty child, present when true. `hasChild` reads it.
template <class Key>
int writeFlag(QBNMessageIterator& it, bool flag, const Key& key) {
    return flag ? it.addEmptyChild(key) : 0;
}

}  // namespace QBN
