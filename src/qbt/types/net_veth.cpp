#include <qbt/platform/services/text.h>
#include <qbt/types/address_list.h>
#include <qbt/types/net_veth.h>

#include <algorithm>
#include <string_view>

namespace QBT {
namespace {

/// Most keys are selected by their first letters alone, which stored files may rely on. The value
/// is taken from where it would stand behind the proper key.
void readItem(std::string_view item, QBTNetVEth& veth) {
    const auto valueBehind = [item](std::string_view key) {
        return item.substr(std::min(key.size(), item.size()));
    };

    if (item.starts_with('d')) {
        const std::string_view answer = valueBehind("dhcp=");
        if (answer.starts_with('y') || answer.starts_with('Y')) veth.dhcp = true;
    } else if (item.starts_with('g')) {
        veth.gateway = valueBehind("gw=");
    } else if (item.starts_with("if")) {
        veth.ifname = valueBehind("ifname=");
    } else if (item.starts_with('i')) {
        parseAddressList(valueBehind("ip="), veth.addresses);
    } else if (item.starts_with('m')) {
        veth.mac = valueBehind("mac=");
    } else if (item.starts_with("network=")) {
        veth.network = valueBehind("network=");
    } else if (item.starts_with("nettype=")) {
        veth.hostRouted = valueBehind("nettype=") == "host-routed";
    }
}

}  // namespace

std::string QBTNetVEth::toString() const {
    std::string text = "ifname=" + ifname + ", network=" + network + ", mac=" + mac;
    text += hostRouted ? ", nettype=host-routed" : ", nettype=bridged";
    if (!gateway.empty()) text += ", gw=" + gateway;
    if (!addresses.empty() && !dhcp) text += ", ip=" + formatAddressList(addresses);
    text += dhcp ? ", dhcp=yes" : ", dhcp=no";
    return text;
}

void QBTNetVEth::fromString(const std::string& text) {
    dhcp = false;
    deviceData = 0;
    getToken items(text, ",", 0);
    while (const char* item = items.get(0)) {
        while (*item == ' ') ++item;
        readItem(item, *this);
    }
}

int QBTNetVEth::Reader::operator()(const QBNMessageIterator& it, QBTNetVEth& out) const {
    readBase<QBNNetNIC>(it, out);
    if (out.ifname.empty()) return -1;
    readItems(it, out.winsServers, "wins_server");
    readItems(it, out.nameservers, element::nameserver);
    readField(it, out.gateway, element::gateway);
    out.hostRouted = hasChild(it, "host_routed");
    return 0;
}

int QBTNetVEth::Writer::operator()(QBNMessageIterator& it, const QBTNetVEth& in) const {
    writeBase<QBNNetNIC>(it, in);
    writeItems(it, in.winsServers, "wins_server");
    writeItems(it, in.nameservers, element::nameserver);
    writeUnlessEmpty(it, in.gateway, element::gateway);
    writeFlag(it, in.hostRouted, "host_routed");
    return 0;
}

}  // namespace QBT
