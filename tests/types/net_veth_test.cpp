#include <qbt/types/net_veth.h>

#include <support/records.h>

using namespace QBT;

namespace {

QBTNetVEth sample() {
    QBTNetVEth veth;
    veth.ifname = "eth0";
    veth.network = "net1";
    veth.mac = "AA";
    veth.gateway = "10.0.0.1";
    veth.addresses = {{"10.0.0.2", "255.0.0.0"}, {"10.0.0.3", ""}};
    return veth;
}

TEST(NetVEth, WireForm) {
    QBTNetVEth veth = sample();
    veth.dhcp = veth.hostRouted = true;
    veth.deviceData = 3;
    veth.winsServers = {"w1", "w2"};
    veth.nameservers = {"n1"};
    support::expectRegisteredForm<QBNNetDevice>(
        veth,
        R"(<r xsi:type="qbt:net_vethType"><qbn:name>eth0</qbn:name>)"
        "<qbn:address><qbn:ip>10.0.0.2</qbn:ip><qbn:mask>255.0.0.0</qbn:mask></qbn:address>"
        "<qbn:address><qbn:ip>10.0.0.3</qbn:ip></qbn:address><qbn:network>net1</qbn:network>"
        "<qbn:dhcp/><qbn:device_data>3</qbn:device_data><qbn:mac>AA</qbn:mac>"
        "<wins_server>w1</wins_server><wins_server>w2</wins_server><nameserver>n1</nameserver>"
        "<gateway>10.0.0.1</gateway><host_routed/></r>",
        {"name"});
}

TEST(NetVEth, TextForm) {
    const std::string text =
        "ifname=eth0, network=net1, mac=AA, nettype=bridged, gw=10.0.0.1, "
        "ip=10.0.0.2/255.0.0.0:10.0.0.3/, dhcp=no";
    EXPECT_EQ(sample().toString(), text);

    const std::pair<std::string, std::string> cases[] = {
        {text, text},
        {" ifXXXX=a,mXX=b,ip=1,dhcp=Yes,dhcp=no,nettype=host-routed",
         "ifname=a, network=, mac=b, nettype=host-routed, dhcp=yes"},
        {"ifname=eth0,mac=AA,mtu=1500,ifindex=3,gw=1,gro=on,ip=2,irq=9,dhcp=no,dual=yes",
         "ifname=eth0, network=, mac=AA, nettype=bridged, gw=1, ip=2/, dhcp=no"},
        {"mtu=1500,irq=9,dual=yes,gro=on,mac=,ip=2,ip=3,dhcp=no",
         "ifname=, network=, mac=, nettype=bridged, gw==on, ip=2/:3/, dhcp=no"},
        {"network,netmask=x,nettype=Host-Routed,d,g,i,if,m,,other=1",
         "ifname=, network=, mac=, nettype=bridged, dhcp=no"},
    };
    for (const auto& [input, expected] : cases) {
        QBTNetVEth veth;
        veth.dhcp = true;
        veth.fromString(input);
        EXPECT_EQ(veth.toString(), expected);
    }
}

TEST(NetVEth, AddressesInTheText) {
    const std::pair<std::string, std::string> cases[] = {
        {"1.2.3.4:5.6.7.8/255.255.255.0", "[1.2.3.4|][5.6.7.8|255.255.255.0]"},
        {"10.0.0.2/24/:a/b/c", "[10.0.0.2/24|][a|b/c]"},
        {"2001:db8::1/:::1/128:fe80::1%eth0/", "[2001:db8::1|][::1|128][fe80::1%eth0|]"},
        {"1.2.3.4:2001:db8::1/64/", "[1.2.3.4|][2001:db8::1/64|]"},
        {"1:2:3:4:5:6:7:8/64:::ffff:1.2.3.4/", "[1:2:3:4:5:6:7:8|64][::ffff:1.2.3.4|]"},
        {"ab:cd/8", "[ab|][cd|8]"},
        {"2001:db8::1", "[2001:db8::1|]"},
        {"1.2.3.4/8:fe80::1%eth0", "[1.2.3.4|8][fe80::1%eth0|]"},
        {"fe80::1%eth0/64", "[fe80::1%eth0|64]"},
        {"ab::x", "[ab|][|][x|]"},
    };
    for (const auto& [text, expected] : cases) {
        QBTNetVEth veth;
        veth.fromString("ip=" + text);
        std::string read;
        for (const QBNIPAddress& entry : veth.addresses)
            read += "[" + entry.address + "|" + entry.mask + "]";
        EXPECT_EQ(read, expected);
    }
}

}  // namespace
