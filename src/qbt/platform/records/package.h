#pragma once

#include <qbt/binding/type_registry.h>
#include <qbt/platform/records/base_writer.h>
#include <qbt/platform/records/os.h>

#include <string>

namespace QBN {

/// A software package. Only its name is required in a message.
struct QBN_API QBNPackage {
    std::string name;
    std::string version;
    std::string vendor;
    std::string summary;
    QBNOS os;
    std::string architecture;

    virtual ~QBNPackage() = default;
    static FamilyRegistry<QBNPackage>& familyRegistry();

    struct QBN_API Reader {
        int operator()(const QBNMessageIterator& it, QBNPackage& out) const;
    };
    struct QBN_API Writer : QBNBaseRecordWriter<typeId::package> {
        int operator()(QBNMessageIterator& it, const QBNPackage& in) const;
    };
};

}  // namespace QBN
