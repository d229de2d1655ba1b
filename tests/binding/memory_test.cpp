#include <qbt/binding/node_pool.h>
#include <qbt/binding/ownership.h>

#include <support/log.h>

#include <gtest/gtest.h>

#include <set>
#include <thread>

using namespace QBN;

namespace {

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
    handle.reset();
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

    EXPECT_EQ(sharedNodePool(typeid(Twin)).get(), nullptr);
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

TEST(NodePool, ServesSeveralNodesInFullFromTheHeap) {
    struct Node {
        long long value;
    };
    const support::ExpectedAssertions eachWay(2);
    QBNPoolAllocator<Node> allocator;
    Node* nodes = allocator.allocate(100);
    std::uninitialized_fill_n(nodes, 100, Node{1});
    allocator.deallocate(nodes, 100);
    EXPECT_EQ(sharedNodePool(typeid(Node)).get(), nullptr);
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
