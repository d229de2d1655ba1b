#pragma once

#include <qbt/binding/lock_guard.h>
#include <qbt/platform/services/errors.h>
#include <qbt/platform/services/node_pools.h>

#include <algorithm>
#include <cstddef>
#include <limits>
#include <new>
#include <vector>

namespace QBN {

/// Freed nodes of one type, waiting for reuse. Safe from any thread.
class QBNNodePool {
public:
    static constexpr std::size_t capacity = 40960;

    QBNNodePool() { m_free.reserve(capacity); }

    /// The node freed last, or null.
    void* get() {
        const QBNLockGuard guard(&m_lock);
        if (m_free.empty()) return nullptr;
        void* node = m_free.back();
        m_free.pop_back();
        return node;
    }

    /// Takes over the node. It goes back to the heap when the pool is full.
    void put(void* node) {
        QBN_ASSERT(node != nullptr);
        if (!keep(node)) ::operator delete(node);
    }

private:
    bool keep(void* node) {
        const QBNLockGuard guard(&m_lock);
        if (m_free.size() >= capacity) return false;
        m_free.push_back(node);
        return true;
    }

    QBNLock m_lock;
    std::vector<void*> m_free;
};

/// An allocator for containers that take one node at a time, drawing on the node type's pool.
/// Any other count is reported as a broken invariant, and served by the heap with room for at least
/// one node.
template <class T>
class QBNPoolAllocator {
public:
    using value_type = T;

    QBNPoolAllocator() = default;
    template <class Other>
    QBNPoolAllocator(const QBNPoolAllocator<Other>&) {}

    T* allocate(std::size_t count) {
        static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
        void* room = QBN_ASSERT(count == 1) ? pool().get() : nullptr;
        if (count > max_size()) throw std::bad_array_new_length();
        return static_cast<T*>(room ? room
                                    : ::operator new(std::max<std::size_t>(count, 1) * sizeof(T)));
    }

    void deallocate(T* room, std::size_t count) {
        if (QBN_ASSERT(count == 1)) {
            pool().put(room);
        } else {
            ::operator delete(room);
        }
    }

    void construct(T* room, const T& value) {
        if (room) ::new (static_cast<void*>(room)) T(value);
    }

    std::size_t max_size() const { return std::numeric_limits<std::size_t>::max() / sizeof(T); }

    friend bool operator==(QBNPoolAllocator, QBNPoolAllocator) { return true; }

private:
    /// Pools go by name, and the local types of two files may have the same one.
    template <std::size_t Size>
    struct PoolKey {};

    static QBNNodePool& pool() {
        static QBNNodePool& shared = sharedNodePool(typeid(PoolKey<sizeof(T)>));
        return shared;
    }
};

}  // namespace QBN
