#include <qbt/types/manager_parameters.h>

#include <support/records.h>

using namespace QBT;
using namespace support;

namespace {

TEST(ManagerParameters, WireForms) {
    expectWireForm(QBTUpgradeOptions{1}, "<r><e1152/></r>");
    expectWireForm(QBTUpgradeOptions{6}, "<r/>");

    QBTLogOptions log;
    log.type = 3;
    expectRegisteredForm<QBNLogOptions>(
        log, R"(<r xsi:type="qbt:log_optionsType"><qbt:type>3</qbt:type></r>)");
    expectRegisteredForm<QBNNativeConfig>(
        QBTNativeConfig("A=1\n"),
        R"(<r xsi:type="qbt:korbalin_configType"><qbt:e1328>QT0xCg==</qbt:e1328></r>)", {"e1328"});

    expectWireForm(QBTScript{"n", "t", "a", "b"},
                   "<r><name>n</name><type>t</type><e1496>YQ==</e1496><e1328>Yg==</e1328></r>",
                   {"name", "type"});
    expectWireForm(QBTScript(), "<r><name/><type/></r>", {"name", "type"});
}

TEST(ManagerParameters, QuotaWireForms) {
    const QBTUGIDQuotaLimit limit{.limit1232 = {4, 5, 6}, .limit1231 = {1, 2, 3}};
    const std::string limitXml =
        "<id>-1</id><e1231><e1065>1</e1065><e1066>2</e1066><e1067>3</e1067></e1231>"
        "<e1232><e1065>4</e1065><e1066>5</e1066><e1067>6</e1067></e1232>";
    expectWireForm(limit.limit1231, "<r><e1065>1</e1065><e1066>2</e1066><e1067>3</e1067></r>",
                   {"e1065", "e1066", "e1067"});
    expectWireForm(limit, "<r>" + limitXml + "</r>", {"id", "e1231", "e1232"});

    const QBTUGIDQuotaGracePeriod grace{7, 8};
    expectWireForm(grace, "<r><e1301>7</e1301><e1582>8</e1582></r>", {"e1301", "e1582"});
    expectWireForm(
        QBTUGIDQuotaInfo{1, std::vector{limit}, grace},
        "<r><type>1</type><limits><limit>" + limitXml +
            "</limit></limits><grace_period><e1301>7</e1301><e1582>8</e1582></grace_period></r>",
        {"type"});
    expectWireForm(QBTUGIDQuotaInfo{1, std::vector<QBTUGIDQuotaLimit>()},
                   "<r><type>1</type><limits/></r>", {"type"});
    expectWireForm(QBTUGIDQuotaInfo{1}, "<r><type>1</type></r>", {"type"});
}

}  // namespace
