#include <qbt/platform/services/text.h>
#include <qbt/types/address_list.h>
#include <qbt/types/net_veth.h>

#include <algorithm>
#include <set>
#include <string_view>
#include <utility>

namespace QBT {
namespace {

/// The proper key that an item stands for, or nothing. Most keys are selected by their first
/// letters alone, which stored files may rely on.
std::string_view keyOf(std::string_view item) {
    constexpr std::pair<std::string_view, std::string_view> selectors[] = {
        {"d", "dhcp="},          {"g", "gw="},
        {"if", "ifname="},       {"i", "ip="},
        {"m", "mac="},           {"network=", "network="},
        {"nettype=", "nettype="}};
    for (const auto& [letters, key] : selectors) {
        if (item.starts_with(letters)) return key;
    }
    return {};
}

/// The value is taken from where it would stand behind the proper key.
void readItem(std::string_view key, std::string_view item, QBTNetVEth& veth) {
    const std::string_view value = item.substr(std::min(key.size(), item.size()));
    if (key == "dhcp=") veth.dhcp |= value.starts_with('y') || value.starts_with('Y');
    if (key == "gw=") veth.gateway = value;
    if (key == "ifname=") veth.ifname = value;
    if (key == "ip=") parseAddressList(value, veth.addresses);
    if (key == "mac=") veth.mac = value;
    if (key == "network=") veth.network = value;
    if (key == "nettype=") veth.hostRouted = value == "host-routed";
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

    getToken tokens(text, ",", 0);
    std::vector<std::string_view> items;
    std::set<std::string_view> properKeys;
    while (const char* token = tokens.get(0)) {
        while (*token == ' ') ++token;
        const std::string_view key = keyOf(items.emplace_back(token));
        if (items.back().starts_with(key)) properKeys.insert(key);
    }
    // "mtu=1500" must not overwrite "mac=AA".
    for (const std::string_view item : items) {
        const std::string_view key = keyOf(item);
        if (item.starts_with(key) || !properKeys.contains(key)) readItem(key, item, *this);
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
