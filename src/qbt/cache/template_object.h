#pragma once

#include <qbt/cache/layout.h>
#include <qbt/platform/records/guid.h>
#include <qbt/types/packages.h>

#include <string>
#include <utility>

namespace QBT {

/// What the template cache keeps: a template, and the environments that go with it.
class QBT_API QBTTemplateObject {
public:
    QBTPackageQXTemplate package;
    QBNEIDList eids;

    QBTTemplateObject() = default;
    QBTTemplateObject(QBNEID eid, QBTPackageQXTemplate described)
        : package(std::move(described)), eids{eid} {}

    /// "name.architecture.version.family.platform", followed by "." and the smallest environment id
    /// if there is one. The family is left empty for an OS template.
    std::string getStringID() const;

    /// The string id as a key of the cache.
    void getID(cache::Key& key) const;

    struct QBT_API Reader {
        int operator()(const QBNMessageIterator& it, QBTTemplateObject& out) const;
    };
    struct QBT_API Writer : QBNWriterBase {
        int operator()(QBNMessageIterator& it, const QBTTemplateObject& in) const;
    };
};

}  // namespace QBT
