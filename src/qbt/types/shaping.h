/*
 * Describes a node's traffic shaping as plain records that nest: a QBTNetConfiguration owns its
 * address ranges, traffic classes and device limits by value. Ranges refer to classes by text, not
 * by pointer, so a copy of the configuration shares nothing with the original. Each record brings
 * its own Reader and Writer.
 */
#pragma once

#include <qbt/platform/records/network.h>
#include <qbt/types/writers.h>

#include <string>
#include <vector>

// The node's traffic shaping.
namespace QBT {

/// A range of addresses, and the traffic class that it belongs to.
struct QBT_API QBTNetworkShapingIPRange {
    // The Reader requires this, but does not look it up among the classes.
    std::string trafficClass;
    QBNIPAddress address;
    std::string text1034;

    struct QBT_API Reader {
        int operator()(const QBNMessageIterator& it, QBTNetworkShapingIPRange& out) const;
    };
    struct QBT_API Writer : QBNWriterBase {
        int operator()(QBNMessageIterator& it, const QBTNetworkShapingIPRange& in) const;
    };
};

/// One traffic class and its rates.
struct QBT_API QBTNetworkShapingClass {
    std::string id;
    // May be missing from a message without failing the read, as may number1252.
    long long rate = 0;
    long long number1252 = 0;

    struct QBT_API Reader {
        int operator()(const QBNMessageIterator& it, QBTNetworkShapingClass& out) const;
    };
    struct QBT_API Writer : QBNWriterBase {
        int operator()(QBNMessageIterator& it, const QBTNetworkShapingClass& in) const;
    };
};

/// The limit of one network device.
struct QBT_API QBTNetworkInterfaceShaping {
    std::string netDeviceId;
    long long number1070 = 0;

    struct QBT_API Reader {
        int operator()(const QBNMessageIterator& it, QBTNetworkInterfaceShaping& out) const;
    };
    struct QBT_API Writer : QBNWriterBase {
        int operator()(QBNMessageIterator& it, const QBTNetworkInterfaceShaping& in) const;
    };
};

// The flag cannot fail a read, since its absence means 0; a failing list does.
struct QBT_API QBTNetConfiguration {
    /// 0 or 1.
    int flag1248 = 0;
    std::vector<QBTNetworkShapingIPRange> ipRanges;
    std::vector<QBTNetworkShapingClass> classes;
    std::vector<QBTNetworkInterfaceShaping> interfaces;

    struct QBT_API Reader {
        int operator()(const QBNMessageIterator& it, QBTNetConfiguration& out) const;
    };
    struct QBT_API Writer : QBNWriterBase {
        int operator()(QBNMessageIterator& it, const QBTNetConfiguration& in) const;
    };
};

}  // namespace QBT
