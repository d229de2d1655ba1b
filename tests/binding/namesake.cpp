// A type of the same name as one in memory_test.cpp, which takes a second file.

#include <qbt/binding/node_pool.h>

namespace {

struct Item {
    char byte;
};

}  // namespace

void* freeANamesakeNode() {
    QBN::QBNPoolAllocator<Item> items;
    Item* node = items.allocate(1);
    items.deallocate(node, 1);
    return node;
}
