#pragma once

#include <qbt/cache/heap.h>
#include <qbt/cache/snapshots.h>
#include <qbt/cache/template_cache.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace support {

/// The cache with the side that the agent leaves to another program.
class InsertingCache : public QBT::TemplateCacheLogic {
public:
    using Handle = boost::intrusive_ptr<InsertingCache>;

    static Handle unopened(const std::string& path, std::uint64_t sizeLimit = 1 << 30) {
        return new InsertingCache(path, 0, 16, sizeLimit);
    }

    /// Null if the file is unusable.
    static Handle open(const std::string& path, std::uint64_t sizeLimit = 1 << 30) {
        const Handle opened = unopened(path, sizeLimit);
        return opened->initialize(false, false) == 0 ? opened : nullptr;
    }

    /// False if the key is there already or there is no room. The data must not be empty.
    bool insert(const QBN::cache::Key& key, std::string_view data) {
        const FileLockGuard guard(*this);
        const auto before = guard.locked() ? view().currentSnapshot() : std::nullopt;
        if (!before) return false;
        const auto [present, position] = findKey(*before, key);
        if (present) return false;

        const ChangeGuard change(*this);
        if (!getWritableSnapshot(addingEntry)) return false;

        const QBN::QBNCachedItem fields{.refCount = 1, .dataSize = data.size()};
        auto* item = static_cast<std::byte*>(allocateGrowing(fields.recordSize()));
        if (!item) return false;
        std::memset(item, 0, fields.recordSize());
        std::memcpy(item, &fields, sizeof fields);
        std::memcpy(item + offsetof(QBN::QBNCachedItem, dataStart), data.data(), data.size());

        Snapshot& snapshot = *view().currentSnapshot().value().fields;
        QBN::cache::Entry* slots = snapshot.slots();
        std::copy_backward(slots + position, slots + snapshot.count, slots + snapshot.count + 1);
        slots[position] = {key, reinterpret_cast<QBN::QBNCachedItem*>(item)};
        snapshot.count += 1;
        snapshot.spare -= 1;
        return true;
    }

    using QBNCacheCore::allocateGrowing;
    using QBNCacheCore::FileLockGuard;
    using QBNCacheCore::header;
    using QBNCacheCore::initialize;
    using QBNCacheCore::protectPages;

private:
    using QBT::TemplateCacheLogic::QBNCacheLogic;
};

/// What `insert` was given, from what a copy or a list shows of it.
inline std::string insertedData(std::span<const std::byte> data) {
    return {reinterpret_cast<const char*>(data.data()), data.size() - 7};
}

/// Data that can be told from its key, in sizes that vary from key to key.
inline std::string sampleData(std::string_view key) {
    std::string data;
    for (int i = key.back() % 10 * 17; i >= 0; --i) data += key;
    return data;
}

}  // namespace support
