#pragma once

#include <qbt/binding/cursor.h>

#include <map>
#include <string>

// An enumeration travels as a wrapper element with one empty child, named by the value's text.
namespace QBN {

using EnumNames = std::map<int, const char*>;

/// Reads from the wrapper that the iterator is on. An empty wrapper or an unknown name gives -1
/// and leaves the value alone.
inline int readEnumElement(int& value, const QBNMessageIterator& it, const EnumNames& names) {
    const auto child = ScopedChild::first(it);
    if (!child) return -1;
    const std::string name = it.getName();
    for (const auto& [candidate, text] : names) {
        if (name == text) {
            value = candidate;
            return 0;
        }
    }
    return -1;
}

/// Writes into the wrapper that the iterator is on. A value without a text gives -1.
inline int writeEnumElement(int value, QBNMessageIterator& it, const EnumNames& names) {
    const auto found = names.find(value);
    return found == names.end() ? -1 : it.addEmptyChild(found->second);
}

/// Reads from the wrapper child with that key, if there is one. A required wrapper must be there.
template <class Key>
int readEnumField(const QBNMessageIterator& it, int& field, const Key& key, const EnumNames& names,
                  bool required) {
    if (const ScopedChild wrapper{it, key}) return readEnumElement(field, it, names);
    return required ? -1 : 0;
}

/// Appends the wrapper child, which stays empty if the value has no text.
template <class Key>
int writeEnumField(QBNMessageIterator& it, int field, const Key& key, const EnumNames& names) {
    const ScopedNewChild wrapper{it, key};
    return writeEnumElement(field, it, names);
}

/// For an optional wrapper, whose absence stands for the value 0.
template <class Key>
int writeEnumUnlessZero(QBNMessageIterator& it, int field, const Key& key, const EnumNames& names) {
    return field == 0 ? 0 : writeEnumField(it, field, key, names);
}

}  // namespace QBN
