#include <qbt/binding/node_pool.h>

#include <map>
#include <string>

namespace QBN {

QBNNodePool& sharedNodePool(const std::type_info& nodeType) {
    static QBNLock lock;
    // Never destroyed, since static containers free their nodes late. Keyed by a copy of the
    // type's name, since the `type_info` goes with its module.
    static auto* const pools = new std::map<std::string, QBNNodePool>;

    const QBNLockGuard guard(&lock);
    return (*pools)[nodeType.name()];
}

}  // namespace QBN
