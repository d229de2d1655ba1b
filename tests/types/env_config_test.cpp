/*
 * Tests QBTEnvConfig as typed access to an XML message: its getters and setters are driven with
 * literal XML, and the outcome is compared in printed form. configOf parses children under a typed
 * root, and wrapped gives the text that xmlOf should print for them. The cases cover the order of
 * children, unset and empty values, lists that end early, single capabilities, paths, and
 * namespaces when a configuration is written into another message.
 */
#include <qbt/types/env_config.h>

#include <support/records.h>

#include <gmock/gmock.h>

using namespace QBT;
using support::xmlOf;
using testing::ElementsAre;
using testing::Field;

namespace {

std::string wrapped(const std::string& children) {
    return R"(<r xsi:type="qbt:venv_configType">)" + children + "</r>";
}

QBTEnvConfig configOf(const std::string& children) {
    return QBTEnvConfig(support::messageOf(wrapped(children)).get());
}

// Property is deduced from both member pointers, so a getter and a setter that disagree on the
// type don't compile.
template <class Property>
void copyProperty(const QBTEnvConfig& from, QBTEnvConfig& to,
                  int (QBTEnvConfig::*getter)(Property&) const,
                  int (QBTEnvConfig::*setter)(const Property&)) {
    Property property{};
    EXPECT_EQ((from.*getter)(property), 0);
    EXPECT_EQ((to.*setter)(property), 0);
}

// The properties that have a key in the configuration file are tested with the parser.
TEST(EnvConfig, PropertiesWithoutAKeyAreReadAndWrittenInTagOrder) {
    const std::string children =
        "<qbt:veid>101</qbt:veid>"
        "<qbt:capability><qbt:id>use_vss</qbt:id><qbt:value>1</qbt:value></qbt:capability>"
        "<qbt:wins_server><qbt:ip>10.0.0.1</qbt:ip></qbt:wins_server>"
        "<qbt:ts_license_server>a</qbt:ts_license_server>"
        "<qbt:ts_license_server>b</qbt:ts_license_server>"
        "<qbt:ts_mode>2</qbt:ts_mode><qbt:allow_reboot>0</qbt:allow_reboot>"
        "<qbt:is_sample>1</qbt:is_sample>";
    using Config = QBTEnvConfig;
    const Config from = configOf(children);
    Config to;
    // This 7 is there to be overwritten: veid is copied last, and the expected text has 101 alone.
    to.setVeid(7);
    // The setters run in the reverse of the order in the XML, so equal output shows that each puts
    // its child in the place of its tag and not at the end.
    copyProperty(from, to, &Config::getSample, &Config::setSample);
    copyProperty(from, to, &Config::getAllowReboot, &Config::setAllowReboot);
    copyProperty(from, to, &Config::getTSMode, &Config::setTSMode);
    copyProperty(from, to, &Config::getTSLicenseServers, &Config::setTSLicenseServers);
    copyProperty(from, to, &Config::getWinsServers, &Config::setWinsServers);
    copyProperty(from, to, &Config::getCapabilities, &Config::setCapabilities);
    copyProperty(from, to, &Config::getVeid, &Config::setVeid);
    EXPECT_EQ(xmlOf(to), wrapped(children));
}

TEST(EnvConfig, GettersNeedAMessageAndAnUnsetValueRemoves) {
    QBTEnvConfig config;
    QBNOptionalProperty<bool> flag = true;
    QBTEnvConfig::OptionalTextSet tables;
    // A default configuration has no message yet, so the getters fail, and flag keeps the value it
    // had.
    EXPECT_EQ(config.getOnBoot(flag), -1);
    EXPECT_EQ(config.getIPTables(tables), -1);
    EXPECT_TRUE(flag.isSet());

    config = configOf("<on_boot>1</on_boot><iptables>a</iptables><x/><iptables>b</iptables>");
    const QBTEnvConfig copy = config;
    config.setOnBoot({});
    config.setIPTables({});
    // Both iptables children are gone, although another element stood between them.
    EXPECT_EQ(xmlOf(config), wrapped("<x/>"));
    // Now that there is a message, a missing child is no error: the getter returns 0 and unsets
    // the value.
    EXPECT_EQ(config.getOnBoot(flag), 0);
    EXPECT_EQ(config.getIPTables(tables), 0);
    EXPECT_FALSE(flag.isSet() || tables.isSet());

    copy.getOnBoot(flag);
    EXPECT_TRUE(flag.isSet()) << "a copy is independent";
}

TEST(EnvConfig, AnEmptyListIsOneEmptyChild) {
    QBTEnvConfig config;
    config.setRatesList(std::vector<QBTInterfaceRate>());
    config.setIPTables(std::set<std::string>());
    // The rates were set first but are written last, again by tag.
    EXPECT_EQ(xmlOf(config), wrapped("<qbt:iptables/><qbt:interface_rate/>"));

    QBTEnvConfig::OptionalList<QBTInterfaceRate> rates;
    // The stale entry must disappear, since an empty child is read as a set with nothing in it.
    QBTEnvConfig::OptionalTextSet tables({"stale"});
    EXPECT_EQ(config.getRatesList(rates), 0);
    EXPECT_EQ(config.getIPTables(tables), 0);
    EXPECT_TRUE(rates.isSet() && rates->empty());
    EXPECT_TRUE(tables.isSet() && tables->empty());
}

TEST(EnvConfig, AListEndsAtAnEmptyOrUnreadableItem) {
    const std::pair<std::string, int> cases[] = {{"<template/>", 0},
                                                 {"<template><x/></template>", -1}};
    for (const auto& [middle, status] : cases) {
        const auto config = configOf("<template><name>a</name></template>" + middle +
                                     "<template><name>b</name></template>");
        QBTEnvConfig::OptionalList<QBTTemplate> templates(std::vector{QBTTemplate{"mine"}});
        EXPECT_EQ(config.getTemplates(templates), status);
        // Items are added behind those that the caller's list already held: "mine" stays, "a"
        // follows, and "b" is not reached because it comes after the item that ends the list.
        EXPECT_THAT(templates.get(),
                    ElementsAre(Field(&QBTTemplate::name, "mine"), Field(&QBTTemplate::name, "a")));
    }
}

TEST(EnvConfig, AnEmptyRateAmongOthersIsAnItem) {
    const std::string one = "<interface_rate><rate>1</rate></interface_rate>";
    const std::string three = "<interface_rate><rate>3</rate></interface_rate>";
    // Unlike an empty template, an empty rate doesn't end the list but counts as a rate of 0, be
    // it first, in the middle or last. Only when it is the sole child does it stand for an empty
    // list, as tested above.
    const std::pair<std::string, std::vector<long long>> cases[] = {
        {one + "<interface_rate/>" + three, {1, 0, 3}},
        {"<interface_rate/>" + three, {0, 3}},
        {one + "<interface_rate/>", {1, 0}},
    };
    for (const auto& [stored, expected] : cases) {
        QBTEnvConfig::OptionalList<QBTInterfaceRate> rates;
        EXPECT_EQ(configOf(stored).getRatesList(rates), 0);
        EXPECT_TRUE(std::ranges::equal(rates.get(), expected, {}, &QBTInterfaceRate::rate))
            << stored;
    }
}

TEST(EnvConfig, OneCapability) {
    QBTEnvConfig config;
    config.setCapabilities(
        std::set<QBTEnvCapability>{{"a", true}, {QBTEnvConfig::CAP_USEVSS, false}});
    // Only the entry of the same name changes: use_vss goes from 0 to 1, and "a" stays.
    EXPECT_EQ(config.setCapability(QBTEnvCapability("use_vss", true)), 0);
    EXPECT_EQ(xmlOf(config), wrapped("<capability><id>a</id><value>1</value></capability>"
                                     "<capability><id>use_vss</id><value>1</value></capability>"));

    // The value passed in carries the name to look for, and case matters. A miss returns -1 and
    // unsets the value, yet its name can still be assigned, so the same object serves for the next
    // lookup.
    QBNOptionalProperty capability(QBTEnvCapability("USE_VSS"));
    EXPECT_EQ(config.getCapability(capability), -1);
    EXPECT_FALSE(capability.isSet());
    capability->name = "use_vss";
    EXPECT_EQ(config.getCapability(capability), 0);
    EXPECT_TRUE(capability.isSet() && capability->value);

    const std::string a = "<capability><id>a</id><value>1</value></capability>";
    const std::string b = "<capability><id>b</id><value>1</value></capability>";
    // The stored lists have an item without a value, an empty item between two others, and an
    // empty item in front of another. Setting a capability fails for each of them and must leave
    // the text untouched.
    for (const std::string& stored : {"<capability><id>a</id></capability>" + b,
                                      a + "<capability/>" + b, "<capability/>" + b}) {
        config = configOf(stored);
        EXPECT_EQ(config.setCapability(capability), -1);
        EXPECT_EQ(xmlOf(config), wrapped(stored));
    }
    // An empty item with nothing after it is merely the end of the list, so "b" is written in its
    // place.
    config = configOf(a + "<capability/>");
    EXPECT_EQ(config.setCapability(QBTEnvCapability("b", true)), 0);
    EXPECT_EQ(xmlOf(config), wrapped(a + b));
}

TEST(EnvConfig, PathsNeedTheVeid) {
    QBTEnvConfig config = configOf("<ve_root>/r/${VEID}/$VEID$VEID</ve_root>");
    std::string path = "old";
    EXPECT_EQ(config.getVERoot(path), -1);
    config.setVeid(101);
    // This fails for a different reason, as no private path is stored. A failed getter leaves the
    // caller's text alone.
    EXPECT_EQ(config.getVEPrivate(path), -1);
    EXPECT_EQ(path, "old");
    // The variable is replaced wherever it occurs, with or without braces, and nothing is put
    // between two neighbours, hence 101101.
    EXPECT_EQ(config.getVERoot(path), 0);
    EXPECT_EQ(path, "/r/101/101101");
}

TEST(EnvConfig, KeepsWhatItDoesNotKnowUnderItsOwnPrefixes) {
    // Here the library's own namespace is the default one, and the prefix qbt belongs to a foreign
    // namespace.
    const auto foreign = parseMessage(R"(
        <c xmlns="http://qbt.example/webservices/qbt/4.0.0/qbttypes" xmlns:qbt="urn:other"
           xmlns:s="http://www.w3.org/2001/XMLSchema-instance">
          <veid>5</veid>
          <qbt:extra s:type="net_vethType" note="n">
            <qbt:deep> x </qbt:deep>
          </qbt:extra>
        </c>)");
    // On writing, qbt means the library's types again, also inside the type attribute, so the
    // foreign elements move to the prefix ns. Blank text between elements is dropped, but the
    // spaces around x are content and stay.
    EXPECT_EQ(xmlOf(QBTEnvConfig(foreign.get())),
              R"(<r xsi:type="qbt:venv_configType" xmlns:ns="urn:other">)"
              R"(<ns:extra xsi:type="qbt:net_vethType" note="n"><ns:deep> x </ns:deep></ns:extra>)"
              "<qbt:veid>5</qbt:veid></r>");
}

TEST(EnvConfig, WritingIntoAParsedMessageReusesOnlyAShortPrefix) {
    // The many items make repetition visible. The long prefix has 2002 characters, so writing it
    // on 500 items would take about a million, while the limit of four times the input is some
    // 16,000.
    std::string items;
    for (int i = 0; i < 500; ++i) items += "<a/>";
    for (const std::string& prefix : {std::string("ns7"), "ns" + std::string(2000, 'x')}) {
        const std::string xml = "<c xmlns:" + prefix + "='u'><b xmlns='u'>" + items + "</b></c>";
        const auto message = parseMessage(xml);
        // The configuration is taken from the same message into which it is then written as a new
        // child.
        ASSERT_EQ(writeChild(*message, QBTEnvConfig(message.get()), "copy"), 0);

        const std::string printed = printMessage(*message);
        ASSERT_LT(printed.size(), 4 * xml.size());
        EXPECT_NE(printed.find(prefix == "ns7" ? "<ns7:a/>" : "<ns:a/>"), printed.npos);
    }
}

}  // namespace
