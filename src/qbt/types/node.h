#pragma once

#include <qbt/platform/records/family_roots.h>
#include <qbt/platform/records/qos.h>
#include <qbt/types/small_records.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace QBT {

/// Facts about the host node.
struct QBT_API QBTVtInfo : QBNVtInfo {
    std::string version;
    std::string text1278;
    QBNEID sveEid;
    std::vector<std::string> strings1323;

    struct QBT_API Reader {
        int operator()(const QBNMessageIterator& it, QBTVtInfo& out) const;
    };
    struct QBT_API Writer : TypesWriter {
        static const char* getStrTypeID() { return "vt_infoType"; }
        int operator()(QBNMessageIterator& it, const QBTVtInfo& in) const;
    };
};

/// The host node's settings.
struct QBT_API QBTVtSettings : QBNVtSettings {
    QBNOptionalProperty<std::string> lockDir;
    QBNOptionalProperty<std::string> templateDir;
    /// An empty list travels as nothing, and so arrives unset.
    QBNOptionalProperty<std::vector<QBTRedirectService>> offlineServices;
    /// Every pair of the node's configuration file.
    std::map<std::string, std::string> configValues;
    std::set<QBNQoS> qoses;

    struct QBT_API Reader {
        int operator()(const QBNMessageIterator& it, QBTVtSettings& out) const;
    };
    struct QBT_API Writer : TypesWriter {
        static const char* getStrTypeID() { return "vt_settingsType"; }
        int operator()(QBNMessageIterator& it, const QBTVtSettings& in) const;
    };
};

}  // namespace QBT
