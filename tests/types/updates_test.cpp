#include <qbt/types/update_settings.h>
#include <qbt/types/updates.h>

#include <support/records.h>

#include <boost/make_shared.hpp>

#include <climits>

using namespace QBT;
using namespace support;

namespace {

TEST(UpdateSettings, WireForms) {
    const QBTUpdateConnectionSettings settings{{"a"}, {"b"}, {"c"}};
    const std::string settingsXml = "<e1012>a</e1012><e1025>Yg==</e1025><e1032>Yw==</e1032>";
    const QBTUpdateProxySettings proxy{settings, 2};
    const std::string proxyXml = "<type><custom/></type>" + settingsXml;
    expectWireForm(proxy, "<r>" + proxyXml + "</r>");
    expectWireForm(QBTUpdateProxySettings{settings, 0}, "<r>" + settingsXml + "</r>");
    expectWireForm(QBTUpdateConnection{settings, proxy, {"d"}, {"e"}},
                   "<r>" + settingsXml + "<proxy>" + proxyXml +
                       "</proxy><e1795>ZA==</e1795><e1101>ZQ==</e1101></r>");

    const QBTUpdateInstallSource source{"a", {"b"}};
    const std::string sourceXml = "<value>YQ==</value><standard>Yg==</standard>";
    expectWireForm(source, "<r>" + sourceXml + "</r>", {"value"});
    expectWireForm(
        QBTUpdateProduct{"i", "n", 0, source, {"c"}},
        "<r><id>i</id><name>n</name><download_mode><disabled/></download_mode><install_source>" +
            sourceXml + "</install_source><e1338>Yw==</e1338></r>",
        {"id", "name", "download_mode"});

    expectWireForm(
        QBTUpdateServiceSettings{true, 1, 5, true},
        "<r><autoreboot/><check_period><sunday/></check_period><e1992>5</e1992><e1705/></r>",
        {"e1992"});
    expectWireForm(QBTUpdateConfig{QBTUpdateConnection(), {{}}, QBTUpdateServiceSettings()},
                   "<r><connection/><product><id/><name/>"
                   "<download_mode><manual/></download_mode></product>"
                   "<service_settings><e1992>0</e1992></service_settings></r>");
    expectWireForm(QBTUpdateConfig(), "<r/>");
}

TEST(UpdateSettings, EnumerationTexts) {
    const auto listed = [](const EnumNames& names) {
        std::string text;
        for (const auto& [value, name] : names) text += std::to_string(value) + name + ' ';
        return text;
    };
    EXPECT_EQ(listed(downloadModeNames), "0disabled 1automatic 2auto_download 3manual ");
    EXPECT_EQ(listed(proxyTypeNames), "1explorer 2custom 3no_proxy ");
    EXPECT_EQ(listed(weekdayNames),
              "0 1sunday 2monday 3tuesday 4wednesday 5thursday 6friday 7saturday ");
    EXPECT_EQ(listed(systemUpdateKindNames), "0 1hotfix 2servicepack 3version ");
}

TEST(UpdateSettings, ABadEnumerationDoesNotDisplaceWhatFollows) {
    QBTUpdateConfig config;
    ASSERT_EQ(
        readXml(
            "<r><connection><proxy><type><socks/></type></proxy><e1795>ZA==</e1795></connection>"
            "<product><id/><name/><download_mode/></product>"
            "<service_settings><e1992>5</e1992></service_settings></r>",
            config),
        0);
    EXPECT_EQ(xmlOf(config),
              "<r><connection><e1795>ZA==</e1795></connection>"
              "<service_settings><e1992>5</e1992></service_settings></r>");

    config.connection->proxy = QBTUpdateProxySettings{{}, 9};
    config.products = {{"i", "n", 7}};
    config.serviceSettings->checkPeriod = 8;
    EXPECT_EQ(xmlOf(config, -1),
              "<r><connection><proxy><type/></proxy><e1795>ZA==</e1795></connection>"
              "<product><id>i</id><name>n</name><download_mode/></product>"
              "<service_settings><check_period/></service_settings></r>");

    EXPECT_EQ(readXml("<r><check_period><Monday/></check_period><e1992>5</e1992></r>",
                      config.serviceSettings.value()),
              -1);
    EXPECT_EQ(readXml("<r><e1992>5</e1992></r>", config.serviceSettings.value()), 0);
    EXPECT_EQ(config.serviceSettings->checkPeriod, 0);

    QBTSystemUpdate update;
    update.kind = 4;
    EXPECT_EQ(xmlOf(update, -1), R"(<r xsi:type="upd:system_updateType"><type/></r>)");
    EXPECT_EQ(readXml("<r><type/></r>", update), -1);
}

template <class Update>
Update withId() {
    Update update;
    update.id = "u";
    return update;
}

std::string updateXml(const std::string& type, const std::string& ownFields = "") {
    return "<r xsi:type=\"upd:" + type + "\"><upd:id>u</upd:id>" + ownFields + "</r>";
}

TEST(Updates, WireForms) {
    auto update = withId<QBTUpdate>();
    update.name = "a";
    update.text1496 = "b";
    update.number1024 = LLONG_MIN;
    update.flag1274 = true;
    update.version = "2";
    update.installedVersion = "1";
    update.number1023 = LLONG_MAX;
    expectRegisteredForm<QBTUpdate>(
        update,
        updateXml("updateType",
                  "<upd:name>YQ==</upd:name><upd:e1496>Yg==</upd:e1496>"
                  "<upd:e1024>-9223372036854775808</upd:e1024><upd:e1274/>"
                  "<upd:version>2</upd:version><upd:installed_version>1</upd:installed_version>"
                  "<upd:e1023>9223372036854775807</upd:e1023>"));

    auto windows = withId<QBTWindowsSystemUpdate>();
    windows.kind = 2;
    windows.text1264 = "t";
    windows.product = "p";
    expectRegisteredForm<QBTUpdate>(
        windows, updateXml("windows_system_updateType",
                           "<type><servicepack/></type><e1264>t</e1264><product>p</product>"));

    auto dxr = withId<QBTDXRUpdate>();
    dxr.text1264 = "t";
    expectRegisteredForm<QBTUpdate>(dxr, updateXml("dxr_updateType", "<e1264>t</e1264>"));

    expectRegisteredForm<QBTUpdate>(withId<QBTSystemUpdate>(), updateXml("system_updateType"));
    expectRegisteredForm<QBTUpdate>(withId<QBTAppTemplateUpdate>(),
                                    updateXml("app_template_updateType"));
    expectRegisteredForm<QBTUpdate>(withId<QBTTemplateUpdate>(), updateXml("template_updateType"));
    expectRegisteredForm<QBTUpdate>(withId<QBTOsTemplateUpdate>(),
                                    updateXml("os_template_updateType"));
    expectRegisteredForm<QBTUpdate>(withId<QBTJxTemplateUpdate>(),
                                    updateXml("jx_template_updateType"));
}

TEST(Updates, NestedUpdatesKeepTheirTypesAndUnknownOnesBecomePlain) {
    QBTOsTemplateUpdate update;
    ASSERT_EQ(readXml(R"(<r>
        <app_template xsi:type="upd:jx_template_updateType">
          <app_template xsi:type="upd:system_updateType"><type><hotfix/></type></app_template>
        </app_template>
        <app_template xsi:type="upd:future_updateType"><id>f</id><novelty/></app_template>
        <app_template/>
        <app_template xsi:type="upd:system_updateType"><type><unheard_of/></type></app_template>
        <app_template><id>behind the bad one</id></app_template>
      </r>)",
                      update),
              0);

    struct Unregistered : QBTDXRUpdate {};
    update.appTemplates.push_back(boost::make_shared<Unregistered>());
    EXPECT_EQ(
        xmlOf(update),
        R"(<r xsi:type="upd:os_template_updateType">)"
        R"(<app_template xsi:type="upd:jx_template_updateType">)"
        R"(<app_template xsi:type="upd:system_updateType"><type><hotfix/></type></app_template></app_template>)"
        R"(<app_template xsi:type="upd:updateType"><upd:id>f</upd:id></app_template>)"
        R"(<app_template xsi:type="upd:updateType"/><app_template xsi:type="upd:updateType"/></r>)");
}

}  // namespace
