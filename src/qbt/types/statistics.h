#pragma once

#include <qbt/platform/records/cpu_load.h>
#include <qbt/types/writers.h>

#include <string>

// An environment's use of resources. Every field is required in a message.
namespace QBT {

/// The figures of one disk quota.
struct QBT_API QBTQuotaInfo {
    long long number1065 = 0;
    long long number1066 = 0;
    long long number1067 = 0;
    int number1004 = 0;
    int expire = 0;

    struct QBT_API Reader {
        int operator()(const QBNMessageIterator& it, QBTQuotaInfo& out) const;
    };
    struct QBT_API Writer : QBNWriterBase {
        int operator()(QBNMessageIterator& it, const QBTQuotaInfo& in) const;
    };
};

struct QBT_API QBTQuotaStats {
    QBTQuotaInfo diskSpace;
    QBTQuotaInfo diskInodes;
    QBTQuotaInfo quota1579;

    struct QBT_API Reader {
        int operator()(const QBNMessageIterator& it, QBTQuotaStats& out) const;
    };
    struct QBT_API Writer : QBNWriterBase {
        int operator()(QBNMessageIterator& it, const QBTQuotaStats& in) const;
    };
};

/// One resource counter.
struct QBT_API QBTUbc {
    std::string id;
    long long number1065 = 0;

    struct QBT_API Reader {
        int operator()(const QBNMessageIterator& it, QBTUbc& out) const;
    };
    struct QBT_API Writer : QBNWriterBase {
        int operator()(QBNMessageIterator& it, const QBTUbc& in) const;
    };
};

struct QBT_API QBTVeCPULoad : QBNCPULoad {
    long long number1586 = 0;

    struct QBT_API Reader {
        int operator()(const QBNMessageIterator& it, QBTVeCPULoad& out) const;
    };
    struct QBT_API Writer : QBNWriterBase {
        int operator()(QBNMessageIterator& it, const QBTVeCPULoad& in) const;
    };
};

}  // namespace QBT
