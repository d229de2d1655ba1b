/*
 * Forwards locking and unlocking to the mutex held in the object.
 */
#include <qbt/platform/services/lock.h>

namespace QBN {

void QBNLock::lock() { m_mutex.lock(); }
void QBNLock::unlock() { m_mutex.unlock(); }

}  // namespace QBN
