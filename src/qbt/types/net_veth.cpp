#include <qbt/platform/services/text.h>
#include <qbt/types/address_list.h>
#include <qbt/types/net_veth.h>

#include <algorithm>
#include <set>
#include <string_view>
#include <utility>

namespace QBT {
namespace {

using Text = std::string_view;

/// Most keys are selected by their first letters alone, which stored files may rely on.
struct Rule {
    Text letters;
    Text key;
    void (*read)(Text value, QBTNetVEth& veth);
};

constexpr Rule rules[] = {
    {"d", "dhcp=",
     [](Text value, QBTNetVEth& veth) {
         veth.dhcp |= value.starts_with('y') || value.starts_with('Y');
     }},
    {"g", "gw=", [](Text value, QBTNetVEth& veth) { veth.gateway = value; }},
    {"if", "ifname=", [](Text value, QBTNetVEth& veth) { veth.ifname = value; }},
    {"i", "ip=", [](Text value, QBTNetVEth& veth) { parseAddressList(value, veth.addresses); }},
    {"m", "mac=", [](Text value, QBTNetVEth& veth) { veth.mac = value; }},
    {"network=", "network=", [](Text value, QBTNetVEth& veth) { veth.network = value; }},
    {"nettype=", "nettype=",
     [](Text value, QBTNetVEth& veth) { veth.hostRouted = value == "host-routed"; }},
};

/// The first rule that selects the item, or null.
const Rule* ruleFor(Text item) {
    for (const Rule& rule : rules) {
        if (item.starts_with(rule.letters)) return &rule;
    }
    return nullptr;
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
    std::vector<std::pair<const Rule*, Text>> items;
    std::set<const Rule*> properlyNamed;
    while (const char* token = tokens.get(0)) {
        while (*token == ' ') ++token;
        const Text item = token;
        const Rule* rule = ruleFor(item);
        if (!rule) continue;
        items.emplace_back(rule, item);
        if (item.starts_with(rule->key)) properlyNamed.insert(rule);
    }
    for (const auto& [rule, item] : items) {
        // "mtu=1500" must not overwrite "mac=AA".
        if (!item.starts_with(rule->key) && properlyNamed.contains(rule)) continue;
        // The value is taken from where it would stand behind the proper key.
        rule->read(item.substr(std::min(rule->key.size(), item.size())), *this);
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
