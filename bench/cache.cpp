// Copying a 512-byte item out of a shared file. Each lookup asks for another key.

#include <support/files.h>
#include <support/inserting_cache.h>

#include <fcntl.h>
#include <lmdb.h>
#include <sys/file.h>

#include <stdexcept>

#include "workloads.h"

using QBN::cache::Key;

namespace {

// Three builders each fill a store with numbered 512-byte items and return a closure that finds
// one item, copies it out and checks its text. The filling happens while the closures are built,
// so a timed run has only the lookup in it. All three pass their copying step to one key-cycling
// helper and therefore ask for keys in the same order. The stores live in a folder that must
// outlast the closures.
constexpr std::size_t itemSize = 512;

// Adding 100,000 gives every number below 900,000 six digits, so text order equals number order:
// 42 gives template100042. The binary search in byHand depends on that.
std::string keyOf(int i) { return "template" + std::to_string(100'000 + i) + ".x86_64.7..linux"; }
// The key must not be longer than itemSize, or the unsigned subtraction wraps. A 30-byte key gets
// 482 dashes.
std::string dataOf(std::string_view key) {
    return std::string(key) + std::string(itemSize - key.size(), '-');
}

void require(bool done) {
    if (!done) throw std::runtime_error("can't set up a cache");
}

/// `copyStartsWith` looks a key up, and tells whether the copy starts with the key's text.
bench::Work lookups(int count, auto copyStartsWith) {
    std::vector<std::string> keys;
    // A count divisible by 7919 would break this. With 100 keys the step is 7919 % 100 = 19, which
    // gives 0, 19, 38 and so on through all hundred.
    constexpr int stride = 7919;  // A prime, so that every key gets its turn.
    for (int i = 0; i < count; ++i) keys.push_back(keyOf(i * stride % count));
    // The closure owns the keys and its position, and the position moves before the lookup, so the
    // first key asked for is keys[1].
    return [=, next = 0]() mutable {
        next = (next + 1) % count;
        return copyStartsWith(keys[next]);
    };
}

// The data must have at least key.size() readable bytes, since its length is not passed.
bool startsWith(const void* data, const std::string& key) {
    return std::memcmp(data, key.data(), key.size()) == 0;
}

bench::Work withLibrary(const std::string& path, int count) {
    const auto cache = support::InsertingCache::open(path);
    for (int i = 0; i < count; ++i) require(cache->insert(keyOf(i), dataOf(keyOf(i))));
    return lookups(count, [cache](const std::string& key) {
        const auto copy = cache->getCopy(key);
        return copy && startsWith(copy->data().data(), key);
    });
}

/// The floor: the same lock, and a search through entries of the same size.
bench::Work byHand(const std::string& path, int count) {
    struct Entry {
        Key key;
        std::size_t item;
    };
    // Entries are added in rising key order, which partition_point needs. The file carries only
    // the lock; the items stay in memory.
    std::vector<Entry> entries;
    std::string items;
    for (int i = 0; i < count; ++i) {
        entries.push_back({keyOf(i), items.size()});
        items += dataOf(keyOf(i));
    }
    const int file = ::open(path.c_str(), O_RDWR | O_CREAT, 0600);
    require(file >= 0);
    return lookups(count, [=](const std::string& key) {
        ::flock(file, LOCK_EX);
        // Finds the first entry not below the key. Only stored keys are asked for, so the result
        // is never the end.
        const auto found = std::ranges::partition_point(entries, [&](const Entry& entry) {
            return std::strcmp(entry.key.c_str(), key.c_str()) < 0;
        });
        // The copy is made under the lock, and the comparison waits until the lock is released.
        const std::string copy = items.substr(found->item, itemSize);
        ::flock(file, LOCK_UN);
        return startsWith(copy.data(), key);
    });
}

bench::Work withLmdb(const std::string& path, int count) {
    // The MDB_val only points at the string, so the string must be a named one that outlives the
    // call using it.
    const auto valueOf = [](const std::string& text) {
        return MDB_val{text.size(), const_cast<char*>(text.data())};
    };
    MDB_env* environment = nullptr;
    MDB_txn* writing = nullptr;
    MDB_dbi table = 0;
    // The order is fixed: the map size (64 MiB here) is set before opening, and a table is opened
    // inside a transaction. The first failure stops the chain.
    require(mdb_env_create(&environment) == 0 && mdb_env_set_mapsize(environment, 1 << 26) == 0 &&
            mdb_env_open(environment, path.c_str(), MDB_NOSUBDIR, 0600) == 0 &&
            mdb_txn_begin(environment, nullptr, 0, &writing) == 0 &&
            mdb_dbi_open(writing, nullptr, 0, &table) == 0);
    for (int i = 0; i < count; ++i) {
        const std::string key = keyOf(i);
        const std::string data = dataOf(key);
        MDB_val pair[] = {valueOf(key), valueOf(data)};
        require(mdb_put(writing, table, &pair[0], &pair[1], 0) == 0);
    }
    // The commit also makes the table handle usable in the later read transactions.
    require(mdb_txn_commit(writing) == 0);

    return lookups(count, [=](const std::string& key) {
        MDB_txn* reading = nullptr;
        MDB_val wanted = valueOf(key);
        MDB_val found{};
        if (mdb_txn_begin(environment, nullptr, MDB_RDONLY, &reading) != 0) return false;
        const bool present = mdb_get(reading, table, &wanted, &found) == 0;
        // The found bytes lie in LMDB's map and are valid only while the transaction lasts, so
        // they are copied before it ends.
        const std::string copy(static_cast<const char*>(found.mv_data), found.mv_size);
        mdb_txn_abort(reading);
        return present && startsWith(copy.data(), key);
    });
}

}  // namespace

void bench::addCacheWork(Workloads& workloads) {
    // Static, because the closures use these files long after this function has returned.
    static const support::TempFolder folder;
    for (const int count : {100, 1000, 10'000}) {
        const std::string number = std::to_string(count);
        workloads["cache/library/" + number] = withLibrary(folder / number, count);
    }
    // Both peers hold 1000 items, to be compared with the library's cache of 1000.
    workloads["cache/flock_search_copy"] = byHand(folder / "floor", 1000);
    workloads["cache/lmdb"] = withLmdb(folder / "lmdb", 1000);
}
