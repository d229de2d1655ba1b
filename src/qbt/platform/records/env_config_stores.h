#pragma once

// The member templates of `QBNEnvConfig`.

#include <qbt/platform/records/env_config.h>

#include <algorithm>
#include <utility>

namespace QBN {

template <class T, class Key>
int QBNEnvConfig::getProperty(QBNOptionalProperty<T>& out, const Key& key) const {
    if (!m_message) return -1;
    readField(*m_message, out, key);
    return 0;
}

template <class T, class Key, class Namespace>
int QBNEnvConfig::setProperty(const QBNOptionalProperty<T>& in, const Key& key, Namespace space) {
    initMsg();
    removeChild(*m_message, key);
    if (!in.isSet()) return 0;

    const QBNNamespaceGuard<Namespace> guard(*m_message, space);
    writeField(*m_message, in.value(), key);
    return 0;
}

template <class Container, class Key, class Namespace>
int QBNEnvConfig::setListProperty(const QBNOptionalProperty<Container>& in, const Key& key,
                                  Namespace space) {
    initMsg();
    while (m_message->enterFirstChild(key) == 0) m_message->remove();
    if (!in.isSet()) return 0;

    const QBNNamespaceGuard<Namespace> guard(*m_message, space);
    return in->empty() ? m_message->addEmptyChild(key) : writeItems(*m_message, in.value(), key);
}

template <class Container, class Key, class Output>
int QBNEnvConfig::getListProperty(QBNOptionalProperty<Container>& out, const Key& key,
                                  Output output, bool whole) const {
    if (!m_message) return -1;
    const auto first = ScopedChild::first(*m_message, key);
    out.setSet(static_cast<bool>(first));
    if (!first) return 0;

    for (bool isFirst = true, isLast = false; !isLast; isFirst = false) {
        typename Container::value_type item;
        const bool isRead = readChild(*m_message, item, element::current) == 0;
        const bool isEmpty = !ScopedChild::first(*m_message);
        isLast = m_message->nextSibling(key) != 0;

        // Even if it was read: a record without required fields accepts the empty list's mark.
        if (isEmpty && isFirst && isLast) return 0;
        if (!isRead) return isEmpty && (isLast || !whole) ? 0 : -1;
        *output++ = std::move(item);
    }
    return 0;
}

template <class Key>
int QBNEnvConfig::getListProperty(OptionalTextSet& out, const Key& key) const {
    if (!m_message) return -1;
    out->clear();
    out.setSet(readItems(*m_message, out.value(), key, isRequired) == 0 ||
               hasChild(*m_message, key));
    if (out->size() == 1 && out->begin()->empty()) out->clear();
    return 0;
}

template <class Item>
int QBNEnvConfig::setListItem(const QBNOptionalProperty<Item>& item, int id) {
    initMsg();
    QBNOptionalProperty<std::set<Item>> items;
    const auto output = std::inserter(items.value(), items->end());
    if (getListProperty(items, id, output, /*whole=*/true) != 0) return -1;

    items->erase(item.value());
    items->insert(item.value());
    items.setSet(true);
    return setListProperty(items, id, namespaceId::none);
}

template <class Item>
int QBNEnvConfig::getListItem(QBNOptionalProperty<Item>& item, int id) const {
    QBNOptionalProperty<std::set<Item>> items;
    if (getListProperty(items, id) != 0) return -1;

    item.setSet(false);
    const auto found = std::ranges::find(items.value(), item->name, &Item::name);
    if (found == items->end()) return -1;
    item = *found;
    return 0;
}

}  // namespace QBN
