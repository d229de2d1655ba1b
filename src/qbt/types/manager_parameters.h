#pragma once

#include <qbt/platform/records/family_roots.h>
#include <qbt/types/writers.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// What the agent's managers take as parameters, or return.
namespace QBT {

class QBT_API QBTUpgradeOptions {
public:
    /// The only bit of `flags` that travels.
    QBT_CONSTANT std::uint32_t flag1152 = 1;

    std::uint32_t flags = 0;

    struct QBT_API Reader {
        int operator()(const QBNMessageIterator& it, QBTUpgradeOptions& out) const;
    };
    struct QBT_API Writer : QBNWriterBase {
        int operator()(QBNMessageIterator& it, const QBTUpgradeOptions& in) const;
    };
};

struct QBT_API QBTLogOptions : QBNLogOptions {
    int type = 0;

    struct QBT_API Reader {
        int operator()(const QBNMessageIterator& it, QBTLogOptions& out) const;
    };
    struct QBT_API Writer : TypesWriter {
        static const char* getStrTypeID() { return "log_optionsType"; }
        int operator()(QBNMessageIterator& it, const QBTLogOptions& in) const;
    };
};

/// A configuration as the text of its file.
struct QBT_API QBTNativeConfig : QBNNativeConfig {
    std::string text1328;

    QBTNativeConfig() = default;
    explicit QBTNativeConfig(std::string text) : text1328(std::move(text)) {}

    struct QBT_API Reader {
        int operator()(const QBNMessageIterator& it, QBTNativeConfig& out) const;
    };
    struct QBT_API Writer : TypesWriter {
        static const char* getStrTypeID() { return "korbalin_configType"; }
        int operator()(QBNMessageIterator& it, const QBTNativeConfig& in) const;
    };
};

struct QBT_API QBTScript {
    std::string name;
    std::string type;
    std::string text1496;
    std::string text1328;

    struct QBT_API Reader {
        int operator()(const QBNMessageIterator& it, QBTScript& out) const;
    };
    struct QBT_API Writer : QBNWriterBase {
        int operator()(QBNMessageIterator& it, const QBTScript& in) const;
    };
};

/// The disk quota of one user or group.
struct QBT_API QBTUGIDQuotaLimit {
    struct QBT_API QuotaLimit {
        long long number1065 = 0;
        long long number1066 = 0;
        long long number1067 = 0;

        struct QBT_API Reader {
            int operator()(const QBNMessageIterator& it, QuotaLimit& out) const;
        };
        struct QBT_API Writer : QBNWriterBase {
            int operator()(QBNMessageIterator& it, const QuotaLimit& in) const;
        };
    };

    int id = -1;
    QuotaLimit limit1232;
    QuotaLimit limit1231;

    struct QBT_API Reader {
        int operator()(const QBNMessageIterator& it, QBTUGIDQuotaLimit& out) const;
    };
    struct QBT_API Writer : QBNWriterBase {
        int operator()(QBNMessageIterator& it, const QBTUGIDQuotaLimit& in) const;
    };
};

struct QBT_API QBTUGIDQuotaGracePeriod {
    int number1301 = 0;
    int number1582 = 0;

    struct QBT_API Reader {
        int operator()(const QBNMessageIterator& it, QBTUGIDQuotaGracePeriod& out) const;
    };
    struct QBT_API Writer : QBNWriterBase {
        int operator()(QBNMessageIterator& it, const QBTUGIDQuotaGracePeriod& in) const;
    };
};

/// The disk quotas of users or of groups.
struct QBT_API QBTUGIDQuotaInfo {
    int type = 0;
    QBNOptionalProperty<std::vector<QBTUGIDQuotaLimit>> limits;
    QBNOptionalProperty<QBTUGIDQuotaGracePeriod> gracePeriod;

    struct QBT_API Reader {
        int operator()(const QBNMessageIterator& it, QBTUGIDQuotaInfo& out) const;
    };
    struct QBT_API Writer : QBNWriterBase {
        int operator()(QBNMessageIterator& it, const QBTUGIDQuotaInfo& in) const;
    };
};

}  // namespace QBT
