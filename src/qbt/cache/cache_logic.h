#pragma once

#include <qbt/cache/cache_core.h>

#include <boost/shared_ptr.hpp>

#include <cstdint>
#include <string>
#include <type_traits>

namespace QBN {

/// A cache of `Item`s in a shared file. It lives on the heap, held by `boost::intrusive_ptr`.
template <class Key, class Item, class MemoryManager>
class QBNCacheLogic : public QBNCacheCore {
    static_assert(std::is_same_v<Key, cache::Key> && std::is_base_of_v<QBNCachedItem, Item> &&
                      std::is_same_v<MemoryManager, QBNMappedMemoryManager>,
                  "the file has one format");

public:
    /// An open cache, or null. Unless `noRetry` is set, an unusable file is replaced by a new one.
    /// `reservedFlag` and `initialBytes` have no effect.
    static boost::intrusive_ptr<QBNCacheLogic> createInstance(const std::string& path, bool noRetry,
                                                              bool reservedFlag,
                                                              std::uint64_t initialBytes,
                                                              std::uint64_t listLimit,
                                                              std::uint64_t sizeLimit) {
        const boost::intrusive_ptr created(
            new QBNCacheLogic(path, initialBytes, listLimit, sizeLimit));
        const int status = noRetry ? created->initialize(reservedFlag, false)
                                   : created->initializeOrReplace(reservedFlag);
        return status == 0 ? created : nullptr;
    }

    /// A private copy of the key's item. Null if there is none, and on failure.
    boost::shared_ptr<Item> getCopy(const Key& key) {
        auto* copy = static_cast<Item*>(copyItem(key));
        return copy ? boost::shared_ptr<Item>(copy, QBNCachedItem::deleter_free()) : nullptr;
    }

protected:
    using QBNCacheCore::QBNCacheCore;
    ~QBNCacheLogic() override = default;
};

}  // namespace QBN
