#pragma once

#include <qbt/platform/services/lock.h>

namespace QBN {

/// Holds a lock from construction to destruction.
class QBNLockGuard {
public:
    explicit QBNLockGuard(QBNLock* lock) : m_lock(lock) { m_lock->lock(); }
    ~QBNLockGuard() { m_lock->unlock(); }

    QBNLockGuard(const QBNLockGuard&) = delete;
    QBNLockGuard& operator=(const QBNLockGuard&) = delete;

private:
    QBNLock* m_lock;
};

}  // namespace QBN
