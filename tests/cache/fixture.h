#pragma once

#include <support/cache_image.h>
#include <support/files.h>
#include <support/inserting_cache.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

/// A cache file of its own for each test. The worked numbers assume pages of 4096 bytes.
class CacheTest : public testing::Test {
protected:
    using Cache = support::InsertingCache;
    using Keys = std::vector<std::string>;

    support::CacheImage image() const { return {support::readFile(path)}; }

    Cache::Handle openWith(const Keys& keys) const {
        Cache::Handle cache = Cache::open(path);
        for (const std::string& key : keys)
            EXPECT_TRUE(cache->insert(key, support::sampleData(key)));
        return cache;
    }

    /// Also checks each key's data.
    static Keys keysOf(const Cache::ValuesList& list) {
        Keys keys;
        for (const auto& [key, data] : list) {
            EXPECT_EQ(support::insertedData(data), support::sampleData(key));
            keys.emplace_back(key);
        }
        return keys;
    }

    const support::TempFolder folder;
    const std::string path = folder / "template.cache";
};
