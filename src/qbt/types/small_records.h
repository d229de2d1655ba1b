#pragma once

#include <qbt/platform/records/guid.h>
#include <qbt/types/writers.h>

#include <string>
#include <utility>

namespace QBT {

/// One redirected (offline) service of the node.
struct QBT_API QBTRedirectService {
    std::string name;
    int port = 0;
    QBNEID eid;
    bool enabled = false;

    struct QBT_API Reader {
        int operator()(const QBNMessageIterator& it, QBTRedirectService& out) const;
    };
    struct QBT_API Writer : TypesWriter {
        static const char* getStrTypeID() { return "redirect_serviceType"; }
        int operator()(QBNMessageIterator& it, const QBTRedirectService& in) const;
    };
};

/// One named capability of an environment. Ordered by name alone.
struct QBT_API QBTEnvCapability {
    std::string name;
    bool value = false;

    QBTEnvCapability(std::string capability = "", bool granted = false)
        : name(std::move(capability)), value(granted) {}

    bool operator<(const QBTEnvCapability& other) const { return name < other.name; }

    struct QBT_API Reader {
        int operator()(const QBNMessageIterator& it, QBTEnvCapability& out) const;
    };
    struct QBT_API Writer : QBNWriterBase {
        int operator()(QBNMessageIterator& it, const QBTEnvCapability& in) const;
    };
};

/// The kind of an environment, and the VE id that the kind refers to.
struct QBT_API QBTVPSType {
    QBT_CONSTANT int regular = 1;
    QBT_CONSTANT int repair = 4;
    QBT_CONSTANT int repaired = 5;
    QBT_CONSTANT int temporary = 6;

    int type = 0;
    int veid = 0;

    struct QBT_API Reader {
        int operator()(const QBNMessageIterator& it, QBTVPSType& out) const;
    };
    struct QBT_API Writer : QBNWriterBase {
        int operator()(QBNMessageIterator& it, const QBTVPSType& in) const;
    };
};

/// The rate of one traffic class on an interface.
struct QBT_API QBTInterfaceRate {
    long long rate = 0;
    std::string trafficClass;

    /// "*:class:rate", or the empty text for a default record.
    std::string toString() const;

    /// Reads "device:class:rate". The device is ignored, and what is missing stays as it was.
    void fromString(const std::string& text);

    struct QBT_API Reader {
        int operator()(const QBNMessageIterator& it, QBTInterfaceRate& out) const;
    };
    struct QBT_API Writer : QBNWriterBase {
        int operator()(QBNMessageIterator& it, const QBTInterfaceRate& in) const;
    };
};

/// The two ends of a connection.
struct QBT_API QBTConnectionLinkInfo {
    std::string clientIp;
    int clientPort = 0;
    std::string text1262;
    int port = 0;

    struct QBT_API Reader {
        int operator()(const QBNMessageIterator& it, QBTConnectionLinkInfo& out) const;
    };
    struct QBT_API Writer : QBNWriterBase {
        int operator()(QBNMessageIterator& it, const QBTConnectionLinkInfo& in) const;
    };
};

/// Names an OS or application template.
struct QBT_API QBTTemplate {
    std::string name;
    std::string version;

    struct QBT_API Reader {
        int operator()(const QBNMessageIterator& it, QBTTemplate& out) const;
    };
    struct QBT_API Writer : QBNWriterBase {
        int operator()(QBNMessageIterator& it, const QBTTemplate& in) const;
    };
};

struct QBT_API QBTDistribution : QBTTemplate {};

}  // namespace QBT
