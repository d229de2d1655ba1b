#pragma once

#include <qbt/platform/records/network.h>
#include <qbt/types/writers.h>

#include <string>
#include <vector>

namespace QBT {

/// One virtual Ethernet interface of an environment.
struct QBT_API QBTNetVEth : QBNNetNIC {
    std::vector<std::string> winsServers;
    std::vector<std::string> nameservers;
    std::string gateway;
    bool hostRouted = false;

    /// The form in configuration files, such as
    /// "ifname=eth0, network=lan, mac=AA, nettype=bridged, ip=10.0.0.2/255.0.0.0, dhcp=no".
    std::string toString() const;

    /// Resets `dhcp` and `deviceData`, and appends to `addresses`. Other fields change only if the
    /// text has them. Items that are not understood are skipped. An item that only begins like a
    /// key stands for it, unless the text also has the key itself.
    void fromString(const std::string& text);

    struct QBT_API Reader {
        int operator()(const QBNMessageIterator& it, QBTNetVEth& out) const;
    };
    struct QBT_API Writer : TypesWriter {
        static const char* getStrTypeID() { return "net_vethType"; }
        int operator()(QBNMessageIterator& it, const QBTNetVEth& in) const;
    };
};

}  // namespace QBT
