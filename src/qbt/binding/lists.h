#pragma once

#include <qbt/binding/fields.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

// Binds vectors, sets and maps to repeated children.
//
// A list descriptor is the reader or writer of the element that holds the items. Hand it to
// `readElement` or `writeElement` with id 0 for items among the record's other children, or with
// the id or name of a container element. Reading adds to what the container holds.
namespace QBN {

/// Reads a string or an integer from the item element's own text.
struct QBNValueReader {
    template <class T>
    int operator()(const QBNMessageIterator& it, T& value) const {
        return readField(it, value, element::current);
    }
};

struct QBNValueWriter : QBNWriterBase {
    template <class T>
    int operator()(QBNMessageIterator& it, const T& value) const {
        return writeField(it, value, element::current);
    }
};

/// The functors that items of a type get unless others are named.
template <class Item>
struct ItemBinding {
    using Reader = QBNValueReader;
    using Writer = QBNValueWriter;
};

template <class Item>
concept Record = requires {
    typename Item::Reader;
};

template <Record Item>
struct ItemBinding<Item> {
    using Reader = typename Item::Reader;
    using Writer = typename Item::Writer;
};

template <class Container>
using ItemReaderOf = typename ItemBinding<typename Container::value_type>::Reader;
template <class Container>
using ItemWriterOf = typename ItemBinding<typename Container::value_type>::Writer;

/// Reads every child with the item key, in document order. The first item that fails ends the
/// read with -1 and is left out. A required list also fails when it has no item.
template <class ItemReader, class Key>
class BasicListReader {
public:
    BasicListReader(Key itemKey, bool required)
        : BasicListReader(ItemReader(), std::move(itemKey), required) {}
    BasicListReader(ItemReader reader, Key itemKey, bool required)
        : m_reader(std::move(reader)), m_itemKey(std::move(itemKey)), m_optional(!required) {}

    template <class Container>
    int operator()(const QBNMessageIterator& it, Container& items) const {
        const auto first = ScopedChild::first(it, m_itemKey);
        if (!first) return m_optional ? 0 : -1;
        do {
            if (readItem(it, items) != 0) return -1;
        } while (it.nextSibling(m_itemKey) == 0);
        return 0;
    }

private:
    template <class T, class... Rest>
    int readItem(const QBNMessageIterator& it, std::vector<T, Rest...>& items) const {
        const int status = m_reader(it, items.emplace_back());
        if (status != 0) items.pop_back();
        return status;
    }

    template <class T, class... Rest>
    int readItem(const QBNMessageIterator& it, std::set<T, Rest...>& items) const {
        return readAndInsert<T>(it, items);
    }

    template <class K, class V, class... Rest>
    int readItem(const QBNMessageIterator& it, std::map<K, V, Rest...>& items) const {
        return readAndInsert<std::pair<K, V>>(it, items);
    }

    template <class Item, class Container>
    int readAndInsert(const QBNMessageIterator& it, Container& items) const {
        Item item{};
        const int status = m_reader(it, item);
        // Sets and maps are written in order, so as a rule an item belongs at the end.
        if (status == 0) items.insert(items.end(), std::move(item));
        return status;
    }

    ItemReader m_reader;
    Key m_itemKey;
    bool m_optional;
};

/// Appends one child for each item. The first item that fails ends the write with status 1.
template <class ItemWriter, class Key>
class BasicListWriter : public QBNWriterBase {
public:
    static constexpr int itemFailed = 1;

    explicit BasicListWriter(Key itemKey) : BasicListWriter(ItemWriter(), std::move(itemKey)) {}
    BasicListWriter(ItemWriter writer, Key itemKey)
        : m_itemWriter(std::move(writer), std::move(itemKey)) {}

    template <class Container>
    int operator()(QBNMessageIterator& it, const Container& items) const {
        for (const auto& item : items) {
            if (m_itemWriter(it, item) != 0) return itemFailed;
        }
        return 0;
    }

private:
    BasicElementWriter<ItemWriter, Key> m_itemWriter;
};

template <class ItemReader>
using QBNListReader = BasicListReader<ItemReader, ElementId>;
template <class ItemReader>
using QBNNamedListReader = BasicListReader<ItemReader, std::string>;
template <class ItemWriter>
using QBNListWriter = BasicListWriter<ItemWriter, ElementId>;
template <class ItemWriter>
using QBNNamedListWriter = BasicListWriter<ItemWriter, std::string>;

template <class ItemReader>
QBNListReader<ItemReader> makeListReader(ItemReader reader, ElementId itemId, bool required) {
    return {std::move(reader), itemId, required};
}

template <class ItemWriter>
QBNListWriter<ItemWriter> makeListWriter(ItemWriter writer, ElementId itemId) {
    return {std::move(writer), itemId};
}

/// The name is not copied: it must outlive the reader.
template <class ItemReader>
BasicListReader<ItemReader, const char*> makeNamedListReader(ItemReader reader, const char* name,
                                                             bool required) {
    return {std::move(reader), name, required};
}

template <class ItemWriter>
QBNNamedListWriter<ItemWriter> makeNamedListWriter(ItemWriter writer, std::string name) {
    return {std::move(writer), std::move(name)};
}

template <class Container, class Key>
auto makeListReaderFor(const Container&, const Key& itemKey, bool required) {
    return BasicListReader<ItemReaderOf<Container>, StoredKey<Key>>(itemKey, required);
}

template <class Container, class Key>
auto makeListWriterFor(const Container&, const Key& itemKey) {
    return BasicListWriter<ItemWriterOf<Container>, StoredKey<Key>>(itemKey);
}

/// Reads items that stand among the current element's other children.
template <class Container, class Key>
int readItems(const QBNMessageIterator& it, Container& items, const Key& itemKey,
              bool required = isOptional) {
    return makeListReaderFor(items, itemKey, required)(it, items);
}

template <class Container, class Key>
int writeItems(QBNMessageIterator& it, const Container& items, const Key& itemKey) {
    return makeListWriterFor(items, itemKey)(it, items);
}

/// Reads items from a container element, which may be empty but must be there.
template <class Container, class Key>
int readItemsIn(const QBNMessageIterator& it, Container& items, const Key& containerKey,
                ElementId itemId) {
    return readElement(it, items, makeListReaderFor(items, itemId, isOptional), containerKey);
}

template <class Container, class Key>
int writeItemsIn(QBNMessageIterator& it, const Container& items, const Key& containerKey,
                 ElementId itemId) {
    return writeElement(it, items, makeListWriterFor(items, itemId), containerKey);
}

}  // namespace QBN
