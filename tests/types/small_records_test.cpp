#include <qbt/types/small_records.h>

#include <support/records.h>

using namespace QBT;
using support::expectWireForm;

namespace {

TEST(SmallRecords, WireForms) {
    expectWireForm(
        QBTRedirectService{"panel", 8443, {1, 2}, true},
        R"(<r xsi:type="qbt:redirect_serviceType"><qbt:id>panel</qbt:id><qbt:port>8443</qbt:port>)"
        "<qbt:eid>00000000-0000-0001-0000-000000000002</qbt:eid><qbt:enabled/></r>",
        {"id", "port", "eid"});
    expectWireForm(QBTEnvCapability("use_vss", true), "<r><id>use_vss</id><value>1</value></r>",
                   {"id", "value"});
    expectWireForm(QBTVPSType{4, 101}, "<r><veid>101</veid><type>4</type></r>", {"type"});
    expectWireForm(QBTInterfaceRate{5'000'000'000, "2"},
                   "<r><rate>5000000000</rate><traffic_class>2</traffic_class></r>");
    expectWireForm(QBTConnectionLinkInfo{"192.0.2.1", 5000, "relay", 22},
                   "<r><client_ip>192.0.2.1</client_ip><client_port>5000</client_port>"
                   "<e1262>relay</e1262><port>22</port></r>",
                   {"e1262"});
    expectWireForm(QBTTemplate{"fern", "3"}, "<r><version>3</version><name>fern</name></r>",
                   {"name"});
    expectWireForm(QBTDistribution{{"fern", ""}}, "<r><version/><name>fern</name></r>", {"name"});
}

TEST(InterfaceRate, TextForm) {
    EXPECT_EQ(QBTInterfaceRate().toString(), "");
    const std::pair<const char*, const char*> cases[] = {{"eth0:5:1000:extra", "*:5:1000"},
                                                         {"*::5", "*::5"},
                                                         {"eth0:2", "*:2:9"},
                                                         {"eth0:2:x", "*:2:0"},
                                                         {"eth0", "*:old:9"},
                                                         {"", "*:old:9"}};
    for (const auto& [text, expected] : cases) {
        QBTInterfaceRate rate{9, "old"};
        rate.fromString(text);
        EXPECT_EQ(rate.toString(), expected) << text;
    }
}

}  // namespace
