#include <support/log.h>

#include "fixture.h"

using namespace QBN::cache;
using Blocks = support::CacheImage::Blocks;

namespace {

class Heap : public testing::Test {
protected:
    Heap() { heapInit(file.bytes.data(), file.bytes.size()); }

    /// The offset of the block, or 0.
    std::uint64_t take(std::uint64_t units) {
        const auto* payload = static_cast<char*>(heapAlloc(view, (units - 1) * 16));
        return payload ? payload - file.bytes.data() - 16 : 0;
    }

    bool give(std::uint64_t block) { return heapFree(view, &file.bytes[block + 16]); }

    support::CacheImage file{std::string(8192, '\0')};
    View view{file.bytes.data(), file.bytes.size()};
};

TEST_F(Heap, TheHeadBlockIsCutFromItsTailAndNeverUsedUp) {
    EXPECT_EQ(file.freeList(), (Blocks{{80, 506}}));
    EXPECT_EQ(heapAlloc(view, 0), nullptr);
    EXPECT_EQ(heapAlloc(view, ~0ULL), nullptr);
    EXPECT_EQ(take(506), 0U);
    EXPECT_EQ(take(505), 96U);
    EXPECT_EQ(file.freeList(), (Blocks{{80, 1}}));
    EXPECT_EQ(file.number(8), 80U + 505 * 16);
}

TEST_F(Heap, AQuarterFitWinsAtOnceAndOtherwiseTheBestFit) {
    const auto small = take(40);
    take(2);
    const auto snug = take(76);
    take(2);
    const auto large = take(100);
    take(2);
    for (const auto block : {small, snug, large}) give(block);

    const struct {
        std::uint64_t units, expected;
    } cases[] = {{75, large + 25 * 16}, {74, snug + 2 * 16}, {30, small + 10 * 16},
                 {5, small + 35 * 16},  {40, small},         {101, 80 + 183 * 16}};
    for (const auto& [units, expected] : cases) {
        EXPECT_EQ(take(units), expected) << units;
        give(expected);
        EXPECT_EQ(file.freeList(), (Blocks{{80, 284}, {large, 100}, {snug, 76}, {small, 40}}));
    }
}

TEST_F(Heap, FreedBlocksMergeWithBothNeighbours) {
    const auto top = take(3);
    const auto middle = take(4);
    const auto bottom = take(5);
    give(top);
    give(bottom);
    EXPECT_EQ(file.freeList(), (Blocks{{80, 499}, {top, 3}}));
    give(middle);
    EXPECT_EQ(file.freeList(), (Blocks{{80, 506}}));
    EXPECT_EQ(file.number(8), 80U);

    const support::ExpectedAssertions freedTwice(1);
    EXPECT_FALSE(give(bottom));
}

TEST_F(Heap, ABlockThatOverlapsAFreeNeighbourIsNotFreed) {
    const auto above = take(4);
    const auto block = take(4);
    const auto below = take(4);
    take(100);
    give(above);
    give(below);
    for (const auto reaching : {block, below}) {
        file.setNumber(reaching + 8, 5);
        const std::string before = file.bytes;
        const support::ExpectedAssertions overlap(1);
        EXPECT_FALSE(give(block));
        EXPECT_EQ(file.bytes, before);
        file.setNumber(reaching + 8, 4);
    }
}

TEST_F(CacheTest, TheFileGrowsInWholePagesUpToItsLimit) {
    const auto cache = Cache::open(path, 16384);
    const Cache::FileLockGuard guard(*cache);
    ASSERT_TRUE(cache->allocateGrowing(7500));
    EXPECT_EQ(image().bytes.size(), 8192U);
    ASSERT_TRUE(cache->allocateGrowing(1000));
    EXPECT_EQ(image().number(16), 16384U);
    EXPECT_EQ(image().freeList(), (Blocks{{80, 17}, {8192, 512 - 64}}));

    for (int i = 0; i < 7; ++i) ASSERT_TRUE(cache->allocateGrowing(1000));
    const auto full = image();
    EXPECT_FALSE(cache->allocateGrowing(1000));
    EXPECT_EQ(image().bytes, full.bytes);
}

}  // namespace
