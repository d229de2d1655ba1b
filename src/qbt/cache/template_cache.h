#pragma once

#include <qbt/cache/cache_logic.h>
#include <qbt/cache/template_object.h>

#include <boost/intrusive_ptr.hpp>

#include <string>

namespace QBT {

using TemplateCacheLogic =
    QBNCacheLogic<cache::Key, QBNObjectItem<QBTTemplateObject>, QBNMappedMemoryManager>;

/// The agent's cache of template descriptions: the file "template.cache" in its uploads folder.
/// It allows 16 lists at once, and a file of up to 1 GiB.
class QBT_API QBTTemplateCachePrototype : public TemplateCacheLogic {
public:
    /// The process-wide cache, opened on first use and again once it has closed. An unusable file
    /// is replaced by a new one. Null if that fails too; the next call tries again.
    static boost::intrusive_ptr<QBTTemplateCachePrototype> createInstance();

    ~QBTTemplateCachePrototype() override = default;

protected:
    explicit QBTTemplateCachePrototype(const std::string& path);

private:
    static QBNLock instanceLock;
    static boost::intrusive_ptr<QBTTemplateCachePrototype> instance;
};

}  // namespace QBT
