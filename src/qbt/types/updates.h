#pragma once

#include <qbt/binding/enumerations.h>
#include <qbt/binding/type_registry.h>
#include <qbt/types/writers.h>

#include <boost/shared_ptr.hpp>

#include <string>
#include <vector>

namespace QBT {

namespace systemUpdateKind {
inline constexpr int none = 0;
inline constexpr int hotfix = 1;
inline constexpr int servicePack = 2;
inline constexpr int version = 3;
}  // namespace systemUpdateKind

extern QBT_API const EnumNames systemUpdateKindNames;

/// The root of the updates, and their family's default: an update of a type that is not
/// registered travels as a plain one.
struct QBT_API QBTUpdate {
    QBNOptionalProperty<std::string> id;
    QBNOptionalProperty<std::string> name;
    QBNOptionalProperty<std::string> text1496;
    QBNOptionalProperty<long long> number1024;
    bool flag1274 = false;
    QBNOptionalProperty<std::string> version;
    QBNOptionalProperty<std::string> installedVersion;
    QBNOptionalProperty<long long> number1023;

    virtual ~QBTUpdate() = default;
    static FamilyRegistry<QBTUpdate>& familyRegistry();

    struct QBT_API Reader {
        int operator()(const QBNMessageIterator& it, QBTUpdate& out) const;
    };
    struct QBT_API Writer : UpdatesWriter {
        static const char* getStrTypeID() { return "updateType"; }
        int operator()(QBNMessageIterator& it, const QBTUpdate& in) const;
    };
};

struct QBT_API QBTSystemUpdate : QBTUpdate {
    int kind = systemUpdateKind::none;
    QBNOptionalProperty<std::string> text1264;

    struct QBT_API Reader {
        int operator()(const QBNMessageIterator& it, QBTSystemUpdate& out) const;
    };
    struct QBT_API Writer : UpdatesWriter {
        static const char* getStrTypeID() { return "system_updateType"; }
        int operator()(QBNMessageIterator& it, const QBTSystemUpdate& in) const;
    };
};

struct QBT_API QBTWindowsSystemUpdate : QBTSystemUpdate {
    QBNOptionalProperty<std::string> product;

    struct QBT_API Reader {
        int operator()(const QBNMessageIterator& it, QBTWindowsSystemUpdate& out) const;
    };
    struct QBT_API Writer : UpdatesWriter {
        static const char* getStrTypeID() { return "windows_system_updateType"; }
        int operator()(QBNMessageIterator& it, const QBTWindowsSystemUpdate& in) const;
    };
};

struct QBT_API QBTDXRUpdate : QBTUpdate {
    QBNOptionalProperty<std::string> text1264;

    struct QBT_API Reader {
        int operator()(const QBNMessageIterator& it, QBTDXRUpdate& out) const;
    };
    struct QBT_API Writer : UpdatesWriter {
        static const char* getStrTypeID() { return "dxr_updateType"; }
        int operator()(QBNMessageIterator& it, const QBTDXRUpdate& in) const;
    };
};

struct QBT_API QBTTemplateUpdate : QBTUpdate {
    /// Updates of any type. One that cannot travel ends the list, but does not fail this record.
    std::vector<boost::shared_ptr<QBTUpdate>> appTemplates;

    struct QBT_API Reader {
        int operator()(const QBNMessageIterator& it, QBTTemplateUpdate& out) const;
    };
    struct QBT_API Writer : UpdatesWriter {
        static const char* getStrTypeID() { return "template_updateType"; }
        int operator()(QBNMessageIterator& it, const QBTTemplateUpdate& in) const;
    };
};

// These differ from their bases by their type alone, and are read by their bases' readers.

struct QBT_API QBTAppTemplateUpdate : QBTUpdate {
    struct QBT_API Writer : UpdatesWriter {
        static const char* getStrTypeID() { return "app_template_updateType"; }
        int operator()(QBNMessageIterator& it, const QBTAppTemplateUpdate& in) const;
    };
};

struct QBT_API QBTOsTemplateUpdate : QBTTemplateUpdate {
    struct QBT_API Writer : UpdatesWriter {
        static const char* getStrTypeID() { return "os_template_updateType"; }
        int operator()(QBNMessageIterator& it, const QBTOsTemplateUpdate& in) const;
    };
};

struct QBT_API QBTJxTemplateUpdate : QBTTemplateUpdate {
    struct QBT_API Writer : UpdatesWriter {
        static const char* getStrTypeID() { return "jx_template_updateType"; }
        int operator()(QBNMessageIterator& it, const QBTJxTemplateUpdate& in) const;
    };
};

}  // namespace QBT
