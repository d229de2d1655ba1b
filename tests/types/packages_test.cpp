#include <qbt/types/packages.h>

#include <support/records.h>

using namespace QBT;
using namespace support;

namespace {

using Texts = std::vector<std::string>;

TEST(Packages, TemplateWireForms) {
    QBTPackageQXTemplateStd package;
    package.name = "fernix";
    expectRegisteredForm<QBNPackage>(
        QBTPackageQXTemplate(package),
        R"(<r xsi:type="qbt:package_qxtemplateType"><qbn:name>fernix</qbn:name><qbn:os/>)"
        "<os_template>0</os_template><e1499>0</e1499><uptodate>0</uptodate></r>",
        {"name"});
    EXPECT_TRUE(package.flag1498);

    package.version = "7";
    package.vendor = "v";
    package.summary = "s";
    package.os = QBNOS("p", "f", "r", "x");
    package.osTemplate = package.flag1499 = package.upToDate = true;
    package.flag1498 = false;
    package.path = "/t";
    package.setTechnologyList({"x86_64", "threads"});
    expectRegisteredForm<QBNPackage>(
        package,
        R"(<r xsi:type="qbt:package_std_qxtemplateType"><qbn:name>fernix</qbn:name>)"
        "<qbn:version>7</qbn:version><qbn:vendor>v</qbn:vendor><qbn:summary>s</qbn:summary>"
        "<qbn:os><qbn:platform>p</qbn:platform><qbn:family>f</qbn:family>"
        "<qbn:release>r</qbn:release><qbn:variant>x</qbn:variant></qbn:os>"
        "<qbn:architecture>x86_64</qbn:architecture><os_template>1</os_template>"
        "<e1499>1</e1499><uptodate>1</uptodate><path>L3Q=</path>"
        "<technology>threads</technology><technology>x86_64</technology><e1498>0</e1498></r>",
        {"name"});
}

TEST(Packages, TheTechnologiesDecideTheArchitecture) {
    const std::pair<Texts, std::string> cases[] = {
        {{"x86_64", "x86"}, "x86"}, {{"x86_64", "ia64"}, "ia64"}, {{"X86"}, ""}, {{}, "old"}};
    for (const auto& [technologies, architecture] : cases) {
        std::string xml = "<r><name/><architecture>old</architecture>";
        for (const std::string& name : technologies) xml += "<technology>" + name + "</technology>";
        QBTPackageQXTemplate package;
        package.technologies = {"stale"};
        ASSERT_EQ(readXml(xml + "</r>", package), 0);
        EXPECT_EQ(package.architecture, architecture);
        EXPECT_EQ(package.getTechnologyList(), Texts(technologies.rbegin(), technologies.rend()));
    }
}

TEST(Packages, WireForms) {
    const Texts reportFields{"name", "e1315", "e1099", "e1347", "e1813"};
    expectWireForm(QBTProblemReportData{"a", "b", "c", "d", "e", {"f"}},
                   "<r><name>YQ==</name><e1315>Yg==</e1315><e1099>Yw==</e1099>"
                   "<e1347>ZA==</e1347><e1813>ZQ==</e1813><e1632>Zg==</e1632></r>",
                   reportFields);
    expectWireForm(QBTProblemReportData(), "<r><name/><e1315/><e1099/><e1347/><e1813/></r>",
                   reportFields);

    expectWireForm(
        QBTPackage{{"p", "1"}, true, {"x", "y"}},
        "<r><e1511>x</e1511><e1511>y</e1511><e1118>1</e1118><version>1</version><name>p</name></r>",
        {"name"});

    expectWireForm(QBTPackageVersion{"v", true, false, {{"p", "1"}}, "stays here"},
                   "<r><e1497>v</e1497><e1498>1</e1498><e1499>0</e1499>"
                   "<packages><package><version>1</version><name>p</name></package></packages></r>",
                   {"e1497", "e1498"});

    const QBTPackageInfo info{"n", "d", "t", {{"", false, true}}};
    expectWireForm(info,
                   "<r><name>n</name><e1496>d</e1496><type>t</type>"
                   "<version><e1497/><e1498>0</e1498><e1499>1</e1499><packages/></version></r>",
                   {"name", "e1496", "type"});
    QBTPackageInfo read;
    EXPECT_EQ(readXml("<r><name/><e1496/><type/><version/></r>", read), -1);
}

TEST(Packages, TemplateConfigWireForms) {
    const Texts required{"name", "e1501", "package"};
    const std::string package =
        "<package><e1118>0</e1118><version>1</version><name>p</name></package>";
    QBTTemplateConfigInfo info;
    info.packages["the key does not travel"] = {{"p", "1"}};
    expectWireForm(info,
                   "<r><e1498>0</e1498><e1499>0</e1499><packages/><name/><e1501/><key_values/>" +
                       package + "</r>",
                   required);

    info = {{"v"}, "n", "a", "b", {{"k", "w"}}, info.packages, "c", "d", {"z", "y"}};
    expectWireForm(info,
                   "<r><e1497>v</e1497><e1498>0</e1498><e1499>0</e1499><packages/>"
                   "<name>n</name><e1501>b</e1501>"
                   "<key_values><entry><id>k</id><value>w</value></entry></key_values>" +
                       package +
                       "<e1496>a</e1496><e1846>c</e1846><e2005>d</e2005>"
                       "<technology>z</technology><technology>y</technology></r>",
                   required);

    QBTTemplateConfigInfo read;
    ASSERT_EQ(readXml("<r><name/><e1501/>" + package +
                          "<package><version>2</version><name>p</name></package></r>",
                      read),
              0);
    EXPECT_EQ(read.packages.at("p").version, "1");
}

}  // namespace
