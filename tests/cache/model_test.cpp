// A second implementation of the file's rules, on ordinary containers, run in step with the
// library.

#include <random>

#include "fixture.h"

using support::CacheImage;

namespace {

using Offset = CacheImage::Offset;

// Blocks, items and snapshots are keyed by file offset, so a block placed differently by the
// library shows up as a difference. Operations must therefore allocate and free in the library's
// order. The first snapshot, with one spare slot, takes 19 units off the end of the head block: 80
// + 16 * 487 = 7872, and its payload starts at 7888.
class Model {
public:
    Model() { current = newSnapshot({1, 1, {}}); }

    // The key must be absent, since overwriting an entry would lose its old item with the count
    // still up. The snapshot is made writable before the item gets its block, because each
    // allocation changes what the next one finds free.
    void insert(const std::string& key, std::uint64_t dataSize) {
        makeWritable(1);
        const Offset item = allocate(dataSize + 23);
        itemCounts[item] = 1;
        snapshots[current].entries[key] = item;
        --snapshots[current].spare;
    }

    // Needs a present key, as mapped() on an empty node is undefined. If pins forced a copy, the
    // item's count is at least 2 here and dropItem leaves the item to them.
    void remove(const std::string& key) {
        makeWritable(0);
        dropItem(snapshots[current].entries.extract(key).mapped());
        ++snapshots[current].spare;
    }

    bool has(const std::string& key) { return snapshots[current].entries.contains(key); }

    Offset pin() {
        ++snapshots[current].holders;
        return current;
    }

    // Being current counts as one holder, so zero is reached only by a snapshot that has since
    // been superseded.
    void unpin(Offset snapshot) {
        if (--snapshots[snapshot].holders > 0) return;
        for (const auto& entry : snapshots[snapshot].entries) dropItem(entry.second);
        freeSnapshot(snapshot);
    }

    void expectSameAs(const CacheImage& file) const {
        // The 80 bytes in front of the blocks count as allocated, so a new file gives 80 + 16 * 19
        // = 384.
        std::uint64_t allocated = 80;
        for (const auto& [payload, units] : used) {
            allocated += 16 * units;
            ASSERT_EQ(file.number(payload - 8), units);
        }
        ASSERT_EQ(file.freeList(), free);
        ASSERT_EQ(file.number(8), allocated);
        ASSERT_EQ(file.number(16), size);
        ASSERT_EQ(file.snapshot(), current);
        for (const auto& [item, count] : itemCounts) ASSERT_EQ(file.number(item, 4), count);
        for (const auto& [at, snapshot] : snapshots) {
            ASSERT_EQ(std::tuple(file.number(at, 4), file.number(at + 4), file.number(at + 12)),
                      std::tuple(snapshot.holders, snapshot.entries.size(), snapshot.spare));
            Offset entry = CacheImage::entry(at, 0);
            // The map's key order is also the order that the entries must have in the file.
            for (const auto& [key, item] : snapshot.entries) {
                ASSERT_EQ(&file.bytes[entry], key);
                ASSERT_EQ(file.target(entry + 256), item);
                entry += 264;
            }
        }
    }

private:
    struct Snapshot {
        std::uint64_t holders, spare;
        std::map<std::string, Offset> entries;
    };

    /// The offset of the free block to use, or 0.
    Offset choose(std::uint64_t need) const {
        // The head block at 80 comes last, and is passed over when it fits exactly. It thus keeps
        // at least one unit, and addFree finds a block below any other.
        std::vector<std::pair<Offset, std::uint64_t>> order(std::next(free.begin()), free.end());
        if (free.at(80) != need) order.emplace_back(80, free.at(80));
        Offset best = 0;
        for (const auto& [at, units] : order) {
            if (units < need) continue;
            // The first block with at most a quarter left over wins at once, otherwise the
            // smallest that suffices. For 19 units, a block of 25 is taken (6.25 >= 6), one of 26
            // is not (6.5 < 7).
            if (static_cast<double>(units) / 4 >= static_cast<double>(units - need)) return at;
            if (best == 0 || units < free.at(best)) best = at;
        }
        return best;
    }

    Offset allocate(std::uint64_t bytes) {
        // Rounds up and adds a unit for the block's own header: 284 bytes need 18 + 1 = 19 units.
        const std::uint64_t need = (bytes + 15) / 16 + 1;
        while (choose(need) == 0) {
            // For 923 bytes in a file of 8192, 5 * 923 = 4615 exceeds 1638, and 12807 is rounded
            // up to 16384.
            const std::uint64_t grown = (size + std::max(size / 5, 5 * bytes) + 4095) / 4096 * 4096;
            addFree(size, (grown - size) / 16);
            size = grown;
        }
        const Offset at = choose(need);
        // The tail is handed out, so what remains free keeps its offset and its key.
        const Offset payload = at + 16 * (free[at] -= need) + 16;
        if (free[at] == 0) free.erase(at);
        used[payload] = need;
        return payload;
    }

    // Merges with a free block that starts where this one ends, then with one that ends where it
    // starts. The first head ends at 8176, so growth added at 8192 stays a block of its own.
    void addFree(Offset at, std::uint64_t units) {
        if (auto above = free.extract(at + 16 * units)) units += above.mapped();
        auto& [below, belowUnits] = *std::prev(free.lower_bound(at));
        (below + 16 * belowUnits == at ? belowUnits : free[at]) += units;
    }

    void release(Offset payload) { addFree(payload - 16, used.extract(payload).mapped()); }

    void dropItem(Offset item) {
        if (--itemCounts[item] > 0) return;
        itemCounts.erase(item);
        release(item);
    }

    Offset newSnapshot(const Snapshot& snapshot) {
        const Offset at = allocate(20 + 264 * (snapshot.entries.size() + snapshot.spare));
        snapshots[at] = snapshot;
        return at;
    }

    void freeSnapshot(Offset at) {
        snapshots.erase(at);
        release(at);
    }

    // Writes in place if nobody else holds the snapshot and it has room. Otherwise the new one is
    // allocated while the old block is still in use, so it can't land there. Without pins the
    // items simply change hands; with pins both snapshots refer to them, and each count rises.
    void makeWritable(std::uint64_t spare) {
        Snapshot& old = snapshots[current];
        if (old.holders == 1 && old.spare >= spare) return;
        const Offset oldAt = std::exchange(current, newSnapshot({1, spare, old.entries}));
        if (old.holders == 1) return freeSnapshot(oldAt);
        for (const auto& entry : old.entries) ++itemCounts[entry.second];
        --old.holders;
    }

    std::uint64_t size = 8192;
    CacheImage::Blocks free{{80, 506}};
    CacheImage::Blocks used;  // By payload.
    std::map<Offset, std::uint64_t> itemCounts;
    std::map<Offset, Snapshot> snapshots;
    Offset current = 0;
};

TEST_F(CacheTest, AgreesWithASecondImplementationAfterEveryOperation) {
    // Two objects, so that each has to follow the growth that the other causes.
    const Cache::Handle caches[] = {Cache::open(path), Cache::open(path)};
    Model model;
    std::vector<std::pair<boost::intrusive_ptr<Cache::ValuesList>, Offset>> pins;
    // The fixed seed makes a failing step repeatable.
    std::mt19937 random(7);

    for (int step = 0; step < 1500; ++step) {
        Cache& cache = *caches[random() % 2];
        const std::string key = "k" + std::to_string(random() % 60);
        const auto choice = random() % 8;
        if (choice == 0 && pins.size() < 5) {
            pins.emplace_back(cache.getList(), model.pin());
        } else if (choice == 1 && !pins.empty()) {
            const auto dropped = pins.begin() + static_cast<int>(random() % pins.size());
            model.unpin(dropped->second);
            pins.erase(dropped);
        } else if (model.has(key)) {
            ASSERT_EQ(cache.remove(key), 0);
            model.remove(key);
        } else {
            const std::size_t dataSize = 1 + random() % 900;
            ASSERT_TRUE(cache.insert(key, std::string(dataSize, 'x')));
            model.insert(key, dataSize);
        }
        ASSERT_NO_FATAL_FAILURE(model.expectSameAs(image())) << "step " << step;
    }
    pins.clear();
    EXPECT_TRUE(image().accountsForEveryByte());
}

}  // namespace
