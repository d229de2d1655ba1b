#include <qbt/binding/node_pool.h>
#include <qbt/binding/ownership.h>

#include <support/log.h>

#include <gtest/gtest.h>

#include <set>
#include <thread>

using namespace QBN;

/// Puts a node of another, smaller `Item` into its pool, and gives its address.
void* freeANamesakeNode();

namespace {

struct Item {
    char bytes[256];
};

TEST(RefCounter, TheLastHandleDeletesOnce) {
    struct Counted : virtual QBNRefCounter {
        explicit Counted(int* counter) : deletions(counter) {}
        ~Counted() override { ++*deletions; }
        int* deletions;
    };
    int deletions = 0;
    boost::intrusive_ptr<Counted> handle(new Counted(&deletions));
    const auto churn = [&handle] { const std::vector copies(10000, handle); };
    std::thread other(churn);
    churn();
    other.join();
    EXPECT_EQ(deletions, 0);
    const QBNRefCounter& object = *handle;
    QBN::intrusive_ptr_add_ref(&object);
    handle.reset();
    EXPECT_EQ(deletions, 0);
    QBN::intrusive_ptr_release(&object);
    EXPECT_EQ(deletions, 1);
}

TEST(NodePool, ReusesTheLastFreedNodeOfTheSameTypeOnly) {
    struct Node {
        long long value;
    };
    struct Twin {
        long long value;
    };
    QBNPoolAllocator<Node> nodes;
    Node* first = nodes.allocate(1);
    Node* second = nodes.allocate(1);
    nodes.deallocate(first, 1);
    nodes.deallocate(second, 1);

    Twin* twin = QBNPoolAllocator<Twin>().allocate(1);
    QBNPoolAllocator<Twin>().deallocate(twin, 1);
    EXPECT_EQ(nodes.allocate(1), second);
    EXPECT_EQ(nodes.allocate(1), first);
    nodes.deallocate(first, 1);
    nodes.deallocate(second, 1);
}

TEST(NodePool, KeepsALimitedNumberOfNodes) {
    QBNNodePool pool;
    for (int i = 0; i < 40961; ++i) pool.put(::operator new(8));
    int kept = 0;
    for (; void* node = pool.get(); ++kept) ::operator delete(node);
    EXPECT_EQ(kept, 40960);
}

TEST(NodePool, ALargerNamesakeInAnotherFileHasItsOwnPool) {
    void* const small = freeANamesakeNode();
    QBNPoolAllocator<Item> items;
    Item* large = items.allocate(1);
    EXPECT_NE(large, small);
    items.deallocate(large, 1);
}

TEST(NodePool, ServesAnyOtherCountFromTheHeapWithAtLeastOneNode) {
    QBNPoolAllocator<Item> items;
    Item* pooled = items.allocate(1);
    items.deallocate(pooled, 1);
    for (const std::size_t count : {0, 100}) {
        const support::ExpectedAssertions eachWay(2);
        Item* nodes = items.allocate(count);
        std::uninitialized_fill_n(nodes, std::max<std::size_t>(count, 1), Item{});
        items.deallocate(nodes, count);
    }
    EXPECT_EQ(items.allocate(1), pooled);
    items.deallocate(pooled, 1);
}

TEST(NodePool, IsSharedByThreads) {
    const auto fill = [] {
        std::set<int, std::less<>, QBNPoolAllocator<int>> numbers;
        for (int i = 0; i < 20000; ++i) {
            numbers.insert(i);
            numbers.erase(i - 10);
        }
        EXPECT_EQ(std::vector(numbers.begin(), numbers.end()).at(9), 19999);
    };
    std::thread other(fill);
    fill();
    other.join();
}

}  // namespace
