#pragma once

#include <qbt/binding/lists.h>

#include <utility>

// A map is a list of entries. Of two entries with one key, the first that is read stays.
namespace QBN {

/// Reads an entry's key from a child of the entry, then runs the value reader on the entry itself.
template <class KeyReader, class ValueReader>
struct QBNKeyedPairReader {
    QBNElementReader<KeyReader> key;
    ValueReader value;

    template <class K, class V>
    int operator()(const QBNMessageIterator& it, std::pair<K, V>& entry) const {
        return key(it, entry.first) == 0 && value(it, entry.second) == 0 ? 0 : -1;
    }
};

/// Runs the key writer and then the value writer on the entry element itself.
template <class KeyWriter, class ValueWriter>
struct QBNKeyedPairWriter : QBNWriterBase {
    KeyWriter key;
    ValueWriter value;

    template <class K, class V>
    int operator()(QBNMessageIterator& it, const std::pair<K, V>& entry) const {
        return KeyWriter(key)(it, entry.first) == 0 && ValueWriter(value)(it, entry.second) == 0
                   ? 0
                   : -1;
    }
};

// An entry whose key and value each have a child of their own.
template <class KeyReader, class ValueReader>
using QBNPairReader = QBNKeyedPairReader<KeyReader, QBNElementReader<ValueReader>>;
template <class KeyWriter, class ValueWriter>
using QBNPairWriter =
    QBNKeyedPairWriter<QBNElementWriter<KeyWriter>, QBNElementWriter<ValueWriter>>;

/// The key writer of entries whose value carries the key.
struct QBNSkipWriter : QBNWriterBase {
    template <class T>
    int operator()(QBNMessageIterator&, const T&) const {
        return 0;
    }
};

template <class KeyReader, class ValueReader>
auto makeKeyedMapReader(ElementId entryId, bool required, QBNElementReader<KeyReader> key,
                        ValueReader value) {
    return makeListReader(QBNKeyedPairReader<KeyReader, ValueReader>{key, value}, entryId,
                          required);
}

template <class KeyWriter, class ValueWriter>
auto makeKeyedMapWriter(ElementId entryId, KeyWriter key, ValueWriter value) {
    return makeListWriter(QBNKeyedPairWriter<KeyWriter, ValueWriter>{{}, key, value}, entryId);
}

template <class KeyReader, class ValueReader>
auto makeMapReader(ElementId entryId, bool required, QBNElementReader<KeyReader> key,
                   QBNElementReader<ValueReader> value) {
    return makeListReader(QBNPairReader<KeyReader, ValueReader>{key, value}, entryId, required);
}

template <class KeyWriter, class ValueWriter>
auto makeMapWriter(ElementId entryId, QBNElementWriter<KeyWriter> key,
                   QBNElementWriter<ValueWriter> value) {
    return makeListWriter(QBNPairWriter<KeyWriter, ValueWriter>{{}, key, value}, entryId);
}

template <class KeyReader, class ValueReader>
auto makeMapReader(ElementId entryId, bool required, KeyReader keyReader, ElementId keyId,
                   ValueReader valueReader, ElementId valueId, bool valueRequired) {
    return makeMapReader(entryId, required, makeElementReader(keyReader, keyId, isRequired),
                         makeElementReader(valueReader, valueId, valueRequired));
}

template <class KeyWriter, class ValueWriter>
auto makeMapWriter(ElementId entryId, KeyWriter keyWriter, ElementId keyId, ValueWriter valueWriter,
                   ElementId valueId) {
    return makeMapWriter(entryId, makeElementWriter(keyWriter, keyId),
                         makeElementWriter(valueWriter, valueId));
}

/// The agent's usual form of name/value pairs: any number of entries, each with an id and a value.
inline auto makeTextMapReader() {
    return makeMapReader(element::entry, isOptional, QBNValueReader(), element::id,
                         QBNValueReader(), element::value, isRequired);
}

inline auto makeTextMapWriter() {
    return makeMapWriter(element::entry, QBNValueWriter(), element::id, QBNValueWriter(),
                         element::value);
}

}  // namespace QBN
