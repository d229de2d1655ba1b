#pragma once

#include <qbt/platform/services/export.h>

#include <mutex>

namespace QBN {

/// Excludes the threads of one process. Not recursive. Hold it through a `QBNLockGuard`.
class QBN_API QBNLock {
public:
    void lock();
    void unlock();

private:
    std::mutex m_mutex;
};

}  // namespace QBN
