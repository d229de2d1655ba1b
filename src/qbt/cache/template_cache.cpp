/*
 * Keeps one shared cache for the process and, under a lock, hands it out or opens it anew when it
 * is no longer accessible.
 */
#include <qbt/binding/lock_guard.h>
#include <qbt/cache/template_cache.h>
#include <qbt/platform/services/folders.h>

namespace QBT {
namespace {

constexpr auto fileName = "template.cache";
constexpr std::uint64_t initialBytes = 1 << 24;
constexpr std::uint64_t listLimit = 16;
constexpr std::uint64_t sizeLimit = 1 << 30;

}  // namespace

QBTTemplateCachePrototype::QBTTemplateCachePrototype(const std::string& path)
    : TemplateCacheLogic(path, initialBytes, listLimit, sizeLimit) {}

boost::intrusive_ptr<QBTTemplateCachePrototype> QBTTemplateCachePrototype::createInstance() {
    const QBNLockGuard guard(&instanceLock);
    if (instance && instance->isAccessible()) return instance;

    // The closed cache is let go first, so that a failed open leaves null here and not the closed
    // one.
    instance.reset();
    const boost::intrusive_ptr created(
        new QBTTemplateCachePrototype(QBNInstanceFolders().uploads().leaf(fileName)));
    if (created->initializeOrReplace(true) == 0) instance = created;
    return instance;
}

}  // namespace QBT
