#include <qbt/types/shaping.h>

#include <support/records.h>

using namespace QBT;
using namespace support;

namespace {

TEST(Shaping, WireForms) {
    expectWireForm(QBTNetworkShapingIPRange{"1", {"10.0.0.0", "8"}, "a"},
                   "<r><traffic_class>1</traffic_class>"
                   "<address><ip>10.0.0.0</ip><mask>8</mask></address><e1034>YQ==</e1034></r>",
                   {"traffic_class", "address"});
    expectWireForm(QBTNetworkShapingClass{"1", 5'000'000'000, -2},
                   "<r><id>1</id><rate>5000000000</rate><e1252>-2</e1252></r>", {"id"});
    expectWireForm(QBTNetworkInterfaceShaping{"eth0", 9},
                   "<r><net_device_id>eth0</net_device_id><e1070>9</e1070></r>",
                   {"net_device_id", "e1070"});
    expectWireForm(
        QBTNetConfiguration{1, {{}}, {{}}, {{}}},
        "<r><e1248/><ip_range><traffic_class/><address><ip/></address><e1034/></ip_range>"
        "<shaping_class><id/><rate>0</rate><e1252>0</e1252></shaping_class>"
        "<interface_shaping><net_device_id/><e1070>0</e1070></interface_shaping></r>");
}

TEST(Shaping, ABadItemFailsTheConfiguration) {
    for (const std::string item : {"<ip_range/>", "<shaping_class/>", "<interface_shaping/>"}) {
        QBTNetConfiguration configuration;
        EXPECT_EQ(readXml("<r>" + item + "</r>", configuration), -1) << item;
    }
}

}  // namespace
