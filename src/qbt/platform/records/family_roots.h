#pragma once

#include <qbt/binding/type_registry.h>
#include <qbt/platform/records/base_writer.h>

// Base records whose own fields are of no concern to this library.
namespace QBN {

/// A polymorphic record that adds a type stamp to its element, and nothing else.
template <int TypeId>
struct QBNStampOnlyRecord {
    virtual ~QBNStampOnlyRecord() = default;

    struct Reader {
        int operator()(const QBNMessageIterator&, QBNStampOnlyRecord&) const { return 0; }
    };
    struct Writer : QBNBaseRecordWriter<TypeId> {
        int operator()(QBNMessageIterator&, const QBNStampOnlyRecord&) const { return 0; }
    };
};

struct QBN_API QBNVtInfo : QBNStampOnlyRecord<typeId::vtInfo> {
    static FamilyRegistry<QBNVtInfo>& familyRegistry();
};

struct QBN_API QBNVtSettings : QBNStampOnlyRecord<typeId::vtSettings> {
    static FamilyRegistry<QBNVtSettings>& familyRegistry();
};

struct QBN_API QBNLogOptions : QBNStampOnlyRecord<typeId::logOptions> {
    static FamilyRegistry<QBNLogOptions>& familyRegistry();
};

struct QBN_API QBNMigratorCloneOptions : QBNStampOnlyRecord<typeId::cloneOptions> {
    static FamilyRegistry<QBNMigratorCloneOptions>& familyRegistry();
};

struct QBN_API QBNCalculateHWNodeNotes : QBNStampOnlyRecord<typeId::nodeNotes> {
    static FamilyRegistry<QBNCalculateHWNodeNotes>& familyRegistry();
};

struct QBN_API QBNNativeConfig {
    virtual ~QBNNativeConfig() = default;
    static FamilyRegistry<QBNNativeConfig>& familyRegistry();
};

struct QBN_API QBNV2VMigrateOptions {
    virtual ~QBNV2VMigrateOptions() = default;
};

}  // namespace QBN
