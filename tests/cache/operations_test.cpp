/*
 * Exercises the cache's operations through one object, then from several threads and several
 * processes. The tests insert, remove and hold lists while the file grows or the object closes,
 * and compare results with exact statuses, keys and sizes. A held list pins its snapshot, so a
 * removal meanwhile has to work on a copy. Several tests end by releasing their lists and checking
 * that every byte of the file is accounted for, which a lost block or holder would upset.
 */
#include <support/system.h>

#include <chrono>
#include <future>
#include <thread>

#include "fixture.h"

using namespace std::chrono_literals;
using support::insertedData;
using support::Process;

namespace {

TEST_F(CacheTest, FindsCopiesAndRemoves) {
    const auto cache = Cache::open(path);
    EXPECT_FALSE(cache->getCopy("a"));
    EXPECT_EQ(cache->remove("a"), -6);

    // With its terminator this key fills the 256 bytes that an entry has for it.
    const std::string longest(255, 'z');
    for (const std::string& key : Keys{"\xE9", longest, "", "a"})
        ASSERT_TRUE(cache->insert(key, key + "!"));
    EXPECT_EQ(insertedData(cache->getCopy(longest)->data()), longest + "!");
    EXPECT_FALSE(cache->getCopy(nullptr));
    EXPECT_FALSE(cache->getCopy("b"));
    // Four entries need 20 + 4 * 264 = 1076 bytes, or 69 units of 16 = 1104. The three short items
    // take 3 units each, and the longest key's item, 256 + 23 bytes, takes 19 units = 304. The 72
    // also appears for a new file.
    EXPECT_EQ(cache->getAchiveableSize(), 72U + 1104 + 3 * 48 + 304);

    const auto copy = cache->getCopy("");
    // The empty key sorts first, so its item is number 0. One byte of data makes 1 + 23 = 24
    // bytes, and the copy must still hold them after the removal.
    const auto itemBytes = image().bytes.substr(image().item(0), 24);
    EXPECT_EQ(cache->remove(""), 0);
    EXPECT_EQ(cache->remove(""), -6);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(copy.get()), copy->recordSize()),
              itemBytes);
    EXPECT_TRUE(image().accountsForEveryByte());
}

// The item takes 484 of the 487 free units. While the list pins the snapshot, removing needs a
// copy of 19 units, but 3 are left and the limit forbids growing. Once the list is gone the
// removal works in place.
TEST_F(CacheTest, ARemovalThatFindsNoRoomForItsCopyChangesNothing) {
    const auto cache = Cache::open(path, 8192);
    ASSERT_TRUE(cache->insert("k0", std::string(7700, 'x')));
    auto list = cache->getList();
    const auto before = image();
    EXPECT_EQ(cache->remove("k0"), -10);
    EXPECT_EQ(image().bytes, before.bytes);
    list.reset();
    EXPECT_EQ(cache->remove("k0"), 0);
}

// Both lists must survive growth by this object, growth by another and the closing of their cache.
// The first is released before the second is read, to show that neither depends on the other.
TEST_F(CacheTest, AListOutlivesRemovalRemappingAndClosing) {
    for (const bool protect : {false, true}) {
        std::filesystem::remove(path);
        const auto cache = openWith({"a", "b", "c"});
        cache->protectPages = protect;
        auto first = cache->getList();
        ASSERT_EQ(cache->remove("b"), 0);
        ASSERT_TRUE(cache->insert("own growth", std::string(20'000, 'x')));
        ASSERT_EQ(cache->remove("own growth"), 0);
        auto second = cache->getList();
        ASSERT_TRUE(Cache::open(path)->insert("foreign growth", std::string(200'000, 'x')));
        ASSERT_EQ(cache->remove("a"), 0);

        EXPECT_EQ(cache->reinit(), 0);
        EXPECT_FALSE(cache->isAccessible() || cache->getCopy("c") || cache->getList());
        EXPECT_EQ(cache->remove("c"), -7);
        EXPECT_EQ(cache->getAchiveableSize() + cache->getTotalAllocatedSize(), 0U);

        EXPECT_EQ(keysOf(*first), (Keys{"a", "b", "c"}));
        first.reset();
        EXPECT_EQ(keysOf(*second), (Keys{"a", "c"}));
        second.reset();
        EXPECT_TRUE(image().accountsForEveryByte());
    }
}

TEST_F(CacheTest, TheLimitOfListsIsExactAmongThreads) {
    const auto cache = openWith({"a"});
    std::vector<std::future<boost::intrusive_ptr<Cache::ValuesList>>> requests;
    for (int i = 0; i < 40; ++i)
        requests.push_back(std::async(std::launch::async, [&] { return cache->getList(); }));
    std::vector<boost::intrusive_ptr<Cache::ValuesList>> lists;
    // The lists are kept until all 40 requests have been answered, so no released place can be
    // used twice.
    for (auto& request : requests) lists.push_back(request.get());
    std::erase(lists, nullptr);
    EXPECT_EQ(lists.size(), 16U);
    lists.pop_back();
    EXPECT_TRUE(cache->getList());
}

TEST_F(CacheTest, ThreadsShareAnObjectThatRemapsAndCloses) {
    const auto cache = openWith({"a"});
    const auto read = [&] {
        while (cache->isAccessible()) {
            if (const auto list = cache->getList()) keysOf(*list);
            cache->getCopy("a");
            cache->getAchiveableSize();
            std::this_thread::yield();
        }
    };
    std::thread readers[] = {std::thread(read), std::thread(read), std::thread(read)};
    for (int i = 0; i < 100; ++i) {
        const std::string key = "k" + std::to_string(i);
        EXPECT_TRUE(cache->insert(key, support::sampleData(key)));
        EXPECT_TRUE(i % 3 != 0 || cache->remove(key) == 0);
    }
    // Closing is what ends the readers' loops, so it has to come before join.
    cache->reinit();
    for (std::thread& reader : readers) reader.join();
    EXPECT_TRUE(image().accountsForEveryByte());
}

TEST_F(CacheTest, ProcessesInsertReadPinAndRemoveAtOnce) {
    const auto cache = openWith({"a"});
    auto pinned = cache->getList();
    Process peers[] = {
        Process({CACHE_PEER, path, "remove", "0", "300"}),
        Process({CACHE_PEER, path, "remove", "1", "300"}),
        Process({CACHE_PEER, path, "insert", "0", "300"}),
    };
    // Done before waiting for the peers. The list taken earlier must still show "a" and none of
    // the peers' keys.
    EXPECT_EQ(cache->remove("a"), 0);
    for (Process& peer : peers) EXPECT_EQ(peer.wait(), 0);

    EXPECT_EQ(keysOf(*pinned), Keys{"a"});
    pinned.reset();
    EXPECT_EQ(keysOf(*cache->getList()).size(), 100U);
    EXPECT_GT(image().bytes.size(), 8192U);
    EXPECT_TRUE(image().accountsForEveryByte());
}

TEST_F(CacheTest, TheLockWaitsForAnotherProcessUntilThatIsKilled) {
    const auto cache = openWith({"a"});
    Process holder({CACHE_PEER, path, "hold", folder / "locked"});
    // Waits up to 6000 * 10 ms, one minute, for the file that shows the peer to have the lock.
    for (int i = 0; i < 6000 && !std::filesystem::exists(folder / "locked"); ++i)
        std::this_thread::sleep_for(10ms);

    auto removal = std::async(std::launch::async, [&] { return cache->remove("a"); });
    EXPECT_EQ(removal.wait_for(100ms), std::future_status::timeout);
    // The system drops a killed process's lock, so the waiting removal can go on.
    holder.kill();
    EXPECT_EQ(removal.get(), 0);
    EXPECT_TRUE(image().accountsForEveryByte());
}

}  // namespace
