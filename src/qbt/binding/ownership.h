#pragma once

#include <boost/intrusive_ptr.hpp>

#include <atomic>
#include <cstdint>

namespace QBN {

class noncopyable {
public:
    noncopyable(const noncopyable&) = delete;
    noncopyable& operator=(const noncopyable&) = delete;

protected:
    noncopyable() = default;
    ~noncopyable() = default;
};

/// The base, usually a virtual one, of heap objects held by `boost::intrusive_ptr`. The object
/// deletes itself with its last handle. Handles may be copied and dropped on any thread.
class QBNRefCounter : noncopyable {
public:
    virtual ~QBNRefCounter() = default;

private:
    friend void intrusive_ptr_add_ref(const QBNRefCounter* object);
    friend void intrusive_ptr_release(const QBNRefCounter* object);

    mutable std::atomic<std::int32_t> m_count = 0;
};

inline void intrusive_ptr_add_ref(const QBNRefCounter* object) {
    object->m_count.fetch_add(1, std::memory_order_relaxed);
}

inline void intrusive_ptr_release(const QBNRefCounter* object) {
    if (object->m_count.fetch_sub(1, std::memory_order_acq_rel) == 1) delete object;
}

/// Lets a `boost::shared_ptr` point at an object that it does not own.
struct deleter_fake {
    void operator()(const void*) const {}
};

}  // namespace QBN
