#pragma once

#include <qbt/binding/enumerations.h>
#include <qbt/binding/optional_property.h>
#include <qbt/types/writers.h>

#include <string>
#include <vector>

// The settings of the update service.
namespace QBT {

namespace downloadMode {
inline constexpr int disabled = 0;
inline constexpr int automatic = 1;
inline constexpr int autoDownload = 2;
inline constexpr int manual = 3;
}  // namespace downloadMode

namespace proxyType {
inline constexpr int explorer = 1;
inline constexpr int custom = 2;
inline constexpr int noProxy = 3;
}  // namespace proxyType

extern QBT_API const EnumNames downloadModeNames;
extern QBT_API const EnumNames proxyTypeNames;
/// Sunday is 1 and Saturday is 7.
extern QBT_API const EnumNames weekdayNames;

struct QBT_API QBTUpdateConnectionSettings {
    QBNOptionalProperty<std::string> text1012;
    QBNOptionalProperty<std::string> text1025;
    QBNOptionalProperty<std::string> text1032;

    struct QBT_API Reader {
        int operator()(const QBNMessageIterator& it, QBTUpdateConnectionSettings& out) const;
    };
    struct QBT_API Writer : QBNWriterBase {
        int operator()(QBNMessageIterator& it, const QBTUpdateConnectionSettings& in) const;
    };
};

struct QBT_API QBTUpdateProxySettings : QBTUpdateConnectionSettings {
    /// Must be given one of `proxyTypeNames` before the record can be written.
    int proxyType = 0;

    struct QBT_API Reader {
        int operator()(const QBNMessageIterator& it, QBTUpdateProxySettings& out) const;
    };
    struct QBT_API Writer : QBNWriterBase {
        int operator()(QBNMessageIterator& it, const QBTUpdateProxySettings& in) const;
    };
};

struct QBT_API QBTUpdateConnection : QBTUpdateConnectionSettings {
    QBNOptionalProperty<QBTUpdateProxySettings> proxy;
    QBNOptionalProperty<std::string> text1795;
    QBNOptionalProperty<std::string> text1101;

    struct QBT_API Reader {
        int operator()(const QBNMessageIterator& it, QBTUpdateConnection& out) const;
    };
    struct QBT_API Writer : QBNWriterBase {
        int operator()(QBNMessageIterator& it, const QBTUpdateConnection& in) const;
    };
};

struct QBT_API QBTUpdateInstallSource {
    std::string text1018;
    QBNOptionalProperty<std::string> standard;

    struct QBT_API Reader {
        int operator()(const QBNMessageIterator& it, QBTUpdateInstallSource& out) const;
    };
    struct QBT_API Writer : QBNWriterBase {
        int operator()(QBNMessageIterator& it, const QBTUpdateInstallSource& in) const;
    };
};

/// One product that the service keeps up to date.
struct QBT_API QBTUpdateProduct {
    std::string id;
    std::string name;
    int downloadMode = downloadMode::manual;
    QBNOptionalProperty<QBTUpdateInstallSource> installSource;
    QBNOptionalProperty<std::string> text1338;

    struct QBT_API Reader {
        int operator()(const QBNMessageIterator& it, QBTUpdateProduct& out) const;
    };
    struct QBT_API Writer : QBNWriterBase {
        int operator()(QBNMessageIterator& it, const QBTUpdateProduct& in) const;
    };
};

/// When the service runs.
struct QBT_API QBTUpdateServiceSettings {
    bool autoReboot = false;
    /// One of `weekdayNames`, or 0 for none.
    int checkPeriod = 0;
    int number1992 = 0;
    bool flag1705 = false;

    struct QBT_API Reader {
        int operator()(const QBNMessageIterator& it, QBTUpdateServiceSettings& out) const;
    };
    struct QBT_API Writer : QBNWriterBase {
        int operator()(QBNMessageIterator& it, const QBTUpdateServiceSettings& in) const;
    };
};

struct QBT_API QBTUpdateConfig {
    QBNOptionalProperty<QBTUpdateConnection> connection;
    std::vector<QBTUpdateProduct> products;
    QBNOptionalProperty<QBTUpdateServiceSettings> serviceSettings;

    struct QBT_API Reader {
        int operator()(const QBNMessageIterator& it, QBTUpdateConfig& out) const;
    };
    struct QBT_API Writer : QBNWriterBase {
        int operator()(QBNMessageIterator& it, const QBTUpdateConfig& in) const;
    };
};

}  // namespace QBT
