/*
 * Checks what opening makes of a cache file that is new, unusable, shared or damaged, and what
 * later operations do with it. Most tests take an image of the file or reach into the mapped
 * header, change single fields, and then open the path again or go on using an open object. They
 * judge by the status or null result, by the captured log and by the bytes left in the file. A
 * file found unusable is marked through its valid field at offset 65, which tells those who still
 * have it open to close.
 */
#include <support/log.h>

#include <gmock/gmock.h>

#include <functional>
#include <future>

#include "fixture.h"

using namespace std::string_literals;
using support::CacheImage;

namespace {

// Bytes not listed here must be zero. Pointers are stored relative to their own place: 0x1EB0 =
// 7856 at offset 32 leads to 7888, and the zeros at 80 make the head block its own successor, a
// ring of one. Null is therefore stored as 1, as in the slot at 7888 + 20 + 256 = 8164.
TEST_F(CacheTest, TheBytesOfANewFile) {
    std::string expected(8192, '\0');
    const auto put = [&expected](std::size_t at, const std::string& bytes) {
        expected.replace(at, bytes.size(), bytes);
    };
    put(0,
        "\x50\0\0\0\0\0\0\0\x80\x01\0\0\0\0\0\0\0\x20\0\0\0\0\0\0\x20\0\0\0\0\0\0\0"s);  // 80, 384,
                                                                                         // 8192, 32
    put(32, "\xB0\x1E"s);  // To the snapshot at 7888.
    put(41, "\x03\xFE\xCE\xCA\x45\0\0\0\0\x01\0\0\x01\xFF\0\0\x18\0\0\0\x01\0\0\0\x01\0\0\0"s);
    put(88, "\xE7\x01"s);  // The head block keeps 487 units.
    put(7880, "\x13\0\0\0\0\0\0\0\x01\0\0\0\0\0\0\0\0\0\0\0\x01"s);  // 19 units, one holder, one
                                                                     // free slot.
    put(8164, "\x01"s);                                              // The slot's null pointer.

    const auto cache = Cache::open(path);
    EXPECT_EQ(image().bytes, expected);
    EXPECT_EQ(cache->getTotalAllocatedSize(), 384U);
    EXPECT_EQ(cache->getAchiveableSize(), 304U + 72);
}

// The damage accumulates, because file is kept from round to round. Each newly zeroed field must
// win over all those zeroed before it, which pins down the order of the checks: 65, 45, 49, 41,
// 53, 57. In the third round, for example, 57, 53 and 41 are zero and the status is -12.
TEST_F(CacheTest, TheFirstWrongHeaderFieldDecides) {
    openWith({});
    CacheImage file = image();
    const std::pair<int, int> fromLastToFirst[] = {{57, -16}, {53, -15}, {41, -12},
                                                   {49, -13}, {45, -11}, {65, -14}};
    for (const auto& [offset, status] : fromLastToFirst) {
        file.setNumber(offset, 0, 4);
        support::writeFile(path, file.bytes);
        const auto cache = Cache::unopened(path);
        EXPECT_EQ(cache->initialize(false, false), status);
        EXPECT_FALSE(cache->isAccessible());
        EXPECT_EQ(image().bytes, file.bytes);

        // With true as the second argument the failure also clears the field at 65. The next round
        // writes the file anew, so this mark does not carry over.
        EXPECT_EQ(cache->initialize(false, true), status);
        EXPECT_EQ(image().number(65, 4), 0U);
    }
    EXPECT_EQ(Cache::unopened(folder / "no/such/folder")->initialize(false, true), -2);
}

// With noRetry the creation fails and leaves the valid field at 1. Without it the old file is
// marked and a new one takes its place, which is why "a" is not found there. The other object
// still maps the old file: it notices the mark at its next operation, answers -7 and closes, while
// its list stays readable until released.
TEST_F(CacheTest, AnUnusableFileIsReplacedAndThoseWhoHadItOpenClose) {
    const auto other = openWith({"a"});
    auto list = other->getList();
    other->header->formatVersion = 9;
    const auto create = [this](bool noRetry) {
        return QBT::TemplateCacheLogic::createInstance(path, noRetry, false, 0, 16, 1 << 20);
    };
    EXPECT_FALSE(create(true));
    EXPECT_EQ(image().number(65, 4), 1U);

    const support::CapturedLog log;
    const auto fresh = create(false);
    ASSERT_TRUE(fresh);
    EXPECT_THAT(log.lines, testing::ElementsAre(testing::EndsWith("status -15")));
    EXPECT_FALSE(fresh->getCopy("a"));
    EXPECT_EQ(other->header->valid, 0U);
    EXPECT_EQ(other->remove("a"), -7);
    EXPECT_FALSE(other->isAccessible());
    EXPECT_EQ(keysOf(*list), Keys{"a"});
    list.reset();
    EXPECT_EQ(log.assertions(), 0);
}

// The file has already outgrown 8192 bytes when the modest opener comes. It can read, and can
// remove without needing a new block, but an insertion that needs a larger file fails.
TEST_F(CacheTest, AnOpenersLimitHoldsOnlyForItsOwnGrowing) {
    ASSERT_TRUE(openWith({"a"})->insert("big", std::string(20'000, 'x')));
    const auto modest = Cache::open(path, 8192);
    ASSERT_TRUE(modest);
    EXPECT_TRUE(modest->getCopy("big"));
    EXPECT_FALSE(modest->insert("bigger", std::string(200'000, 'x')));
    EXPECT_EQ(modest->remove("big"), 0);
}

TEST_F(CacheTest, OpenersThatFindOneFileUnusableAgreeOnItsReplacement) {
    const support::CapturedLog log;
    const auto create = [this] {
        return QBT::TemplateCacheLogic::createInstance(path, false, false, 0, 16, 1 << 20);
    };
    for (int round = 0; round < 100; ++round) {
        Cache::open(path)->header->valid = 0;
        auto other = std::async(std::launch::async, create);
        const auto mine = create();
        const auto theirs = other.get();
        // A third opener inserts, and both creators must see the key. Had one of them replaced the
        // other's new file, the two would be looking at different files.
        ASSERT_TRUE(mine && theirs && Cache::open(path)->insert("a", "shared"));
        ASSERT_TRUE(mine->getCopy("a") && theirs->getCopy("a")) << "round " << round;
    }
}

// A total size of 1 << 40 makes locking write to the log, and the sink throws from there. If the
// lock were still held, the last line could not read through a second object.
TEST_F(CacheTest, AnExceptionWhileLockingLeavesTheFileUnlocked) {
    const auto cache = openWith({"a"});
    cache->header->heap.totalSize = 1ULL << 40;
    const auto previous = QBN::setLogSink([](const std::string&) { throw std::bad_alloc(); });
    EXPECT_THROW(cache->getCopy("a"), std::bad_alloc);
    // The sink goes back before the cache is used again, since any further message would throw as
    // well.
    QBN::setLogSink(previous);
    cache->header->heap.totalSize = 8192;
    EXPECT_TRUE(Cache::open(path)->getCopy("a") && cache->getCopy("a"));
}

// Each case changes one thing in a sound file and names the moment at which that must be noticed.
// Until then the file works as usual.
TEST_F(CacheTest, DamageStopsAnOperationWithItsUsualFailure) {
    enum Noticed { onOpening, onReading, onFreeing };
    // Chosen so that products wrap: 16 * 2^62 and 264 * 2^62 are both 0 modulo 2^64, so a size
    // computed without a range check would look small.
    constexpr std::uint64_t huge = 1ULL << 62;
    openWith({"a", "b", "c9", "d9", "e9"})->insert("big", std::string(9000, 'x'));
    const CacheImage sound = image();
    const auto snapshot = sound.snapshot();
    // Entries are sorted, so the first one belongs to "a", the key that the reading cases look up.
    const auto item = sound.item(0);
    const auto pointer = CacheImage::entry(snapshot, 0) + 256;
    const auto secondFree = sound.target(80);
    // The loop case needs a free block besides the head, or it would bend the head's own pointer.
    ASSERT_NE(secondFree, 80U);

    using File = CacheImage&;
    const std::tuple<const char*, Noticed, std::function<void(File)>> cases[] = {
        {"cut short", onOpening, [](File f) { f.bytes.resize(12288); }},
        {"cut to the header", onOpening, [](File f) { f.bytes.resize(69); }},
        {"size beyond any file", onOpening, [](File f) { f.setNumber(16, huge); }},
        {"size beyond the file", onOpening, [](File f) { f.setNumber(16, 1 << 29); }},
        {"size too small", onOpening, [](File f) { f.setNumber(16, 96); }},
        {"no snapshot", onOpening, [](File f) { f.setNumber(32, 1); }},
        {"snapshot before the file", onOpening, [](File f) { f.setTarget(32, -4096ULL); }},
        {"snapshot off its unit", onOpening, [&](File f) { f.setTarget(32, snapshot + 1); }},
        {"snapshot's block", onOpening, [&](File f) { f.setNumber(snapshot - 8, huge); }},
        {"snapshot's holders", onOpening, [&](File f) { f.setNumber(snapshot, 0, 4); }},
        {"entry count", onOpening, [&](File f) { f.setNumber(snapshot + 4, huge); }},
        {"spare count", onOpening, [&](File f) { f.setNumber(snapshot + 12, ~0ULL); }},
        {"item behind the file", onReading,
         [&](File f) { f.setTarget(pointer, f.bytes.size() + 16); }},
        {"item in the header", onReading, [&](File f) { f.setTarget(pointer, 16); }},
        {"item's block", onReading, [&](File f) { f.setNumber(item - 8, 1); }},
        {"item's holders", onReading, [&](File f) { f.setNumber(item, ~0U, 4); }},
        {"item without data", onReading, [&](File f) { f.setNumber(item + 8, 0); }},
        {"item's size wraps", onReading, [&](File f) { f.setNumber(item + 8, -20ULL); }},
        {"no head", onFreeing, [](File f) { f.setNumber(0, 1); }},
        {"free list leaves the file", onFreeing, [](File f) { f.setTarget(80, huge); }},
        {"free list in a loop", onFreeing, [&](File f) { f.setTarget(secondFree, secondFree); }},
        {"empty free block", onFreeing, [](File f) { f.setNumber(88, 0); }},
        {"allocated bytes", onFreeing, [](File f) { f.setNumber(8, huge); }},
    };
    for (const auto& [name, noticed, damage] : cases) {
        SCOPED_TRACE(name);
        CacheImage file = sound;
        damage(file);
        support::writeFile(path, file.bytes);

        const support::CapturedLog log;
        auto cache = Cache::open(path);
        ASSERT_EQ(!cache, noticed == onOpening);
        if (noticed == onReading) {
            EXPECT_FALSE(cache->getCopy("a"));
            EXPECT_FALSE(cache->getList());
            EXPECT_TRUE(cache->getCopy("b")) << "a lookup checks only what it touches";
            EXPECT_EQ(image().bytes, file.bytes);
        }
        // Opening does not change the length of a damaged file, except that the one cut to 69
        // bytes is brought up to 8192.
        EXPECT_EQ(image().bytes.size(), std::max<std::size_t>(file.bytes.size(), 8192));
        cache.reset();

        // A removal marks the file for replacement, and writes nothing else.
        for (const bool pinned : {false, true}) {
            // These cases have no open cache to remove from.
            if (noticed == onOpening) break;
            support::writeFile(path, file.bytes);
            const auto remover = Cache::open(path);
            auto list = pinned ? remover->getList() : nullptr;
            // Taken after the list, so a holder that the list has added is part of the expected
            // bytes. Releasing the list from a marked file must not take it off again.
            CacheImage expected = image();
            expected.setNumber(65, 0, 4);
            // The reading cases damage the item of "a". The others have sound items, and fail only
            // when the removal turns to the free list or the byte count.
            EXPECT_EQ(remover->remove(noticed == onReading ? "a" : "big"), -10);
            list.reset();
            EXPECT_TRUE(image().bytes == expected.bytes) << "pinned: " << pinned;
        }
        EXPECT_GT(log.assertions(), 0);
    }
}

}  // namespace
