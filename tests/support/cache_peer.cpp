// Another process on the cache file. Exits with 1 if it finds anything amiss.
//
//   cache_peer FILE insert FROM TO   inserts the keys "k<FROM>" up to, but without, "k<TO>"
//   cache_peer FILE expect FROM TO   finds exactly those keys, with their data
//   cache_peer FILE remove FROM TO   removes every third of them as it appears, with a list pinned
//   cache_peer FILE hold MARKER      takes the lock, creates the file MARKER, and waits to be
//   killed

#include <support/files.h>
#include <support/inserting_cache.h>

#include <chrono>
#include <thread>

using namespace support;
using namespace std::chrono_literals;

namespace {

std::string keyOf(int number) { return "k" + std::to_string(number); }

bool isWhole(const InsertingCache::ValuesList& list) {
    return std::all_of(list.begin(), list.end(), [](const auto& value) {
        return insertedData(value.data) == sampleData(value.key);
    });
}

bool has(InsertingCache& cache, const std::string& key) {
    const auto copy = cache.getCopy(key);
    return copy && insertedData(copy->data()) == sampleData(key);
}

bool removeOnceItAppears(InsertingCache& cache, const std::string& key) {
    const auto deadline = std::chrono::steady_clock::now() + 120s;
    while (!cache.getCopy(key) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(1ms);
    const auto list = cache.getList();
    return list && has(cache, key) && cache.remove(key) == 0 && isWhole(*list);
}

bool run(InsertingCache& cache, const std::string& command, int from, int to) {
    for (int number = from; number < to; number += command == "remove" ? 3 : 1) {
        const std::string key = keyOf(number);
        const bool done = command == "insert"   ? cache.insert(key, sampleData(key))
                          : command == "remove" ? removeOnceItAppears(cache, key)
                                                : has(cache, key);
        if (!done) return false;
    }
    if (command != "expect") return true;
    const auto list = cache.getList();
    return list && list->end() - list->begin() == to - from;
}

}  // namespace

int main(int argc, char** argv) {
    const auto cache = argc > 3 ? InsertingCache::open(argv[1]) : nullptr;
    if (!cache) return 1;
    if (argc > 4) return run(*cache, argv[2], std::stoi(argv[3]), std::stoi(argv[4])) ? 0 : 1;

    const InsertingCache::FileLockGuard guard(*cache);
    if (guard.locked()) writeFile(argv[3], "locked");
    std::this_thread::sleep_for(120s);
    return 1;
}
