// Any bytes as the cache file, under every operation.

#include <support/files.h>
#include <support/inserting_cache.h>

#include "target.h"

using support::InsertingCache;

namespace {

// Stores the input as a cache file, opens it with a limit of 131072 bytes, then lists, copies and
// removes entries. Input that does not open as a cache ends the run. The list is read through once
// more after the removals, so its data must stay readable without the entries.
std::string contentOf(const InsertingCache::ValuesList& list) {
    std::string content;
    for (const auto& [key, data] : list) content.append(key).append(support::insertedData(data));
    return content;
}

}  // namespace

void runTarget(const std::string& input) {
    static const support::TempFolder folder;
    const std::string path = folder / "fuzzed.cache";
    constexpr std::size_t sizeLimit = 1 << 17;
    support::writeFile(path, input);

    // Here assertions are the expected answer to damage.
    QBN::setLogSink([](const std::string&) {});
    const auto cache = InsertingCache::open(path, sizeLimit);
    if (!cache) return;
    cache->getAchiveableSize();
    cache->remove("k1");

    if (const auto list = cache->getList()) {
        std::vector<std::string> keys;
        for (const auto& value : *list) keys.emplace_back(value.key.substr(0, 255));
        for (const std::string& key : keys) {
            const auto copy = cache->getCopy(key);
            const auto isCopied = [&](const auto& value) {
                return std::ranges::equal(value.data, copy->data());
            };
            // A cut or repeated key can find another entry, so any listed data may match. The ||
            // keeps a null copy from being dereferenced.
            require(!copy || std::ranges::any_of(*list, isCopied));
        }
        for (const std::string& key : keys) cache->remove(key);
        contentOf(*list);
    }
    cache->remove("k2");
    // A 10-byte input may grow to 131072 bytes, but a 200000-byte one may not grow at all.
    require(std::filesystem::file_size(path) <= std::max(input.size(), sizeLimit));
}
