/*
 * Tests QBTEnv and the node records against literal XML, mainly for who shares an environment's
 * two configurations, the plain and the virtual one. A QBTEnv made from another environment shares
 * its configurations, whereas a read or an assignment gives the target different ones and leaves
 * earlier copies and views as they were. Many cases run with and without a type stamp, because a
 * stamp names the class to read, and without one the class already in place decides.
 */
#include <qbt/types/env.h>
#include <qbt/types/node.h>

#include <support/records.h>

#include <boost/make_shared.hpp>
#include <boost/weak_ptr.hpp>

using namespace QBT;
using support::expectRegisteredForm;

namespace {

boost::shared_ptr<QBTEnvConfig> configOf(const std::string& children) {
    return boost::make_shared<QBTEnvConfig>(support::messageOf("<r>" + children + "</r>").get());
}

TEST(Env, Title) {
    const std::string address = "<address><ip>10.0.0.1</ip></address>";
    // The rows walk down the order of choice: name, host name, veid, address, id. For the first
    // two and the address, the virtual configuration goes before the plain one. An empty name
    // counts as a name, but an empty address doesn't count as an address. The last row has its
    // veid in the plain configuration, where it isn't used, so the title is the id, with 42 as
    // hexadecimal 2a.
    const struct {
        std::string virtualConfig, config, title;
    } cases[] = {
        {"<name/>", "<name>b</name>", ""},
        {"<hostname>h</hostname>", "<name>b</name>", "b"},
        {"<hostname>h</hostname>", "<hostname>i</hostname>", "h"},
        {"<veid>101</veid>", "<hostname>i</hostname>", "i"},
        {"<veid>101</veid>" + address, "", "#101"},
        {address, "<address><ip>other</ip></address>", "10.0.0.1"},
        {"<address/>", address, "10.0.0.1"},
        {"", "<veid>101</veid>", "00000000-0000-0000-0000-00000000002a"},
    };
    for (const auto& [virtualConfig, config, title] : cases) {
        const QBNEnv env({0, 42}, configOf(config), configOf(virtualConfig));
        EXPECT_EQ(QBTEnv(env).getTitle(), title);
    }
}

TEST(Env, TakesOverAnotherEnvironmentAndSharesItsConfigurations) {
    // A single configuration passed here becomes the virtual one, and the plain one is then of the
    // base class, as the XML below shows.
    QBNEnv other({0, 1}, configOf(""));
    other.setParentEID({0, 2});
    other.setStatus({3, 4});
    // Alerts are written as one number for each type, by position: the notice for cpu is the 1 in
    // front, and the critical one for services is the 3 at the end.
    other.setAlertType(QBNAlertData::cpu, QBNAlertData::notice);
    other.setAlertType(QBNAlertData::services, QBNAlertData::critical);
    const auto env = boost::make_shared<QBTEnv>(other);
    // This is set on the source after env was made from it, and must still show up in what env
    // writes.
    dynamic_cast<QBTEnvConfig&>(other.getVirtualConfig()).setVeid(101);

    expectRegisteredForm<QBNEnv>(
        *env,
        R"(<r xsi:type="qbt:envType"><qbn:eid>00000000-0000-0000-0000-000000000001</qbn:eid>)"
        "<qbn:parent_eid>00000000-0000-0000-0000-000000000002</qbn:parent_eid>"
        "<qbn:state>3</qbn:state><qbn:transition>4</qbn:transition><qbn:alert>1</qbn:alert>"
        "<qbn:alert>0</qbn:alert><qbn:alert>0</qbn:alert><qbn:alert>0</qbn:alert>"
        "<qbn:alert>3</qbn:alert>"
        R"(<qbn:config xsi:type="qbn:base_configType"/><qbn:virtual_config xsi:type="qbt:venv_configType">)"
        "<qbt:veid>101</qbt:veid></qbn:virtual_config></r>",
        {"eid"});

    EXPECT_TRUE(QBTEnvConfig::MatchVeidParent({0, 2}, 101)(env));
    EXPECT_FALSE(QBTEnvConfig::MatchVeidParent({0, 3}, 101)(env));
    EXPECT_FALSE(QBTEnvConfig::MatchVeidParent({0, 2}, 102)(env));
    // A veid that isn't set must not be taken for 0.
    EXPECT_FALSE(QBTEnvConfig::MatchVeid()(0, boost::make_shared<QBTEnv>()));
}

// Both configurations get the same stamp, name and further children. The stamp goes directly
// behind the tag name, so it is either empty or an attribute with a leading space.
std::string envXml(const std::string& stamp, const std::string& name,
                   const std::string& more = "") {
    const std::string rest = stamp + "><name>" + name + "</name>" + more;
    return "<r><eid>00000000-0000-0000-0000-000000000001</eid><config" + rest +
           "</config><virtual_config" + rest + "</virtual_config></r>";
}

const std::string typed = R"( xsi:type="qbt:venv_configType")";

/// The names in the configuration and in the virtual one.
std::string namesOf(const QBNEnv& env) {
    // A missing name leaves its side of the space empty, so " set" means that only the virtual
    // configuration has a name.
    QBNEnvConfig::OptionalText name;
    QBNEnvConfig::OptionalText virtualName;
    env.getConfig().getName(name);
    env.getVirtualConfig().getName(virtualName);
    return name.get() + ' ' + virtualName.get();
}

// The parameter is of the base class, so even a QBTEnv passed here goes through the conversion
// from QBNEnv and not through the copy constructor.
QBTEnv viewOf(const QBNEnv& env) { return QBTEnv(env); }

TEST(Env, AReadLeavesCopiesAsTheyWere) {
    for (const std::string& stamp : {std::string(), typed}) {
        QBTEnv env;
        std::vector<QBTEnv> collected;
        // Both elements are copies of one object and so begin with whatever such copies share.
        // Reading into one of them must not show in the other.
        std::vector<QBTEnv> filled(2, QBTEnv());
        for (const int i : {0, 1}) {
            ASSERT_EQ(support::readXml(envXml(stamp, std::to_string(i)), env), 0);
            // Should a read change the configurations in place, this copy from the first round
            // would show the name 1 after the second.
            collected.push_back(env);
            ASSERT_EQ(support::readXml(envXml(stamp, std::to_string(i)), filled[i]), 0);
        }
        for (const auto& all : {collected, filled})
            EXPECT_EQ(namesOf(all[0]) + ", " + namesOf(all[1]), "0 0, 1 1");

        // A setter, unlike a read, does work on the shared object, so the latest copy sees the new
        // virtual name while its plain name stays 1.
        env.getVirtualConfig().setName({"set"});
        EXPECT_EQ(namesOf(collected[1]), "1 set");
    }
}

TEST(Env, AViewKeepsItsConfigurationsAcrossReadsAndAssignments) {
    QBNEnv base;
    std::vector<QBTEnv> views;
    for (const std::string& stamp : {std::string(), typed}) {
        ASSERT_EQ(support::readXml(envXml(stamp, "first"), base), 0);
        views = {viewOf(base)};
        ASSERT_EQ(support::readXml(envXml(stamp, "second"), base), 0);
        // The inner view is gone after this statement, so the outer one has to keep the
        // configurations alive itself.
        views.push_back(viewOf(viewOf(base)));
        base = QBNEnv({}, configOf("<name>third</name>"));
        views.push_back(viewOf(base));
        // Now base and the last view share their configurations, so the name set through base
        // replaces "third" in the view too. Giving base a new value afterwards must not take it
        // away again.
        base = views.back();
        base.getVirtualConfig().setName({"set"});
        base = QBNEnv();

        EXPECT_EQ(namesOf(views[0]), "first first");
        EXPECT_EQ(namesOf(views[1]), "second second");
        EXPECT_EQ(namesOf(views[2]), " set");
    }
}

TEST(Env, AReplacedConfigurationLastsOnlyWhileItIsUsed) {
    auto config = configOf("");
    // The weak pointer watches the configuration without keeping it alive.
    const boost::weak_ptr<QBTEnvConfig> replaced = config;
    QBTEnv env({}, config);
    config.reset();
    {
        const QBTEnv view = viewOf(env);
        // The count is 1 although env and view both use the configuration, so they share what
        // holds it instead of each owning a pointer to it.
        EXPECT_EQ(replaced.use_count(), 1);
        const QBTEnv copy = env;
        ASSERT_EQ(support::readXml(envXml(typed, "new"), env), 0);
    }
    // The read gave env another configuration, which left view and copy as the last users of the
    // old one, and they ended with the block.
    EXPECT_TRUE(replaced.expired());
}

TEST(Env, AnUntypedConfigurationHasTheClassOfTheOneItReplaces) {
    const auto config = configOf("<name>old</name><veid>1</veid>");
    QBTEnv env({}, config);
    // Nothing is carried over from the old object but its class: the veid is absent from the new
    // one.
    ASSERT_EQ(support::readXml(envXml("", "new"), env), 0);
    EXPECT_EQ(support::xmlOf(dynamic_cast<QBTEnvConfig&>(env.getVirtualConfig())),
              "<r" + typed + "><name>new</name></r>");
    // The plain configuration was of the base class before the read, so it still is.
    EXPECT_FALSE(dynamic_cast<const QBTEnvConfig*>(&env.getConfig()));
    EXPECT_EQ(support::xmlOf(*config), "<r" + typed + "><name>old</name><veid>1</veid></r>");
}

/// Another module's configuration, with a required field of its own.
template <class Base>
struct Own : Base {
    int extra = 0;

    struct Reader {
        int operator()(const QBNMessageIterator& it, Own& out) const {
            // The base's fields are read first, and a failure there ends the reading before extra
            // is touched.
            if (readBase<QBNEnvConfig>(it, out) != 0) return -1;
            return it.readInt(out.extra, "extra");
        }
    };
    struct Writer : QBNWriterBase {
        // The stamp in the XML must match this name for the class to be found.
        static const char* getStrTypeID() { return "ownType"; }
        int operator()(QBNMessageIterator& it, const Own& in) const {
            return it.writeInt(in.extra, "extra");
        }
    };
};

const std::string own = R"( xsi:type="ownType")";

TEST(Env, AnotherModulesConfigurationIsReadByItsOwnReader) {
    using Config = Own<QBNVEnvConfig>;
    // Nothing below calls this object. It has to exist before the first read so that the stamp is
    // known.
    const QBNDerivedParserFactoryT<Config, QBNEnvConfig> factory;
    const struct {
        std::string stamp, children;
        int extra;
    } reads[] = {{own, "<extra>42</extra>", 42}, {"", "<extra>7</extra>", 7}, {"", "", 0}};

    QBTEnv env;
    // The order of the rows matters: the first brings in the class by its stamp, and the later
    // ones have no stamp and rely on the class that is already there. In the last row extra is
    // missing, which is accepted and gives 0.
    for (const auto& [stamp, children, extra] : reads) {
        ASSERT_EQ(support::readXml(envXml(stamp, "n", children), env), 0);
        EXPECT_EQ(dynamic_cast<const Config&>(env.getConfig()).extra, extra);
        EXPECT_EQ(dynamic_cast<const Config&>(env.getVirtualConfig()).extra, extra);
        EXPECT_EQ(namesOf(env), "n n");
    }
    // The text x is not a number, so the read fails, and env keeps both names from the last good
    // read.
    EXPECT_EQ(support::readXml(envXml(own, "bad", "<extra>x</extra>"), env), -1);
    EXPECT_EQ(namesOf(env), "n n");
}

TEST(Env, AClassThatIsNotVirtualServesOnlyForThePlainConfiguration) {
    using Config = Own<QBNEnvConfig>;
    const QBNDerivedParserFactoryT<Config, QBNEnvConfig> factory;
    QBTEnv env;
    // The stamp is on both configurations, but this class derives from QBNEnvConfig and not from
    // QBNVEnvConfig. The virtual configuration therefore remains a QBTEnvConfig, and its name is
    // still read.
    ASSERT_EQ(support::readXml(envXml(own, "n", "<extra>42</extra>"), env), 0);
    EXPECT_EQ(dynamic_cast<const Config&>(env.getConfig()).extra, 42);
    EXPECT_TRUE(dynamic_cast<QBTEnvConfig*>(&env.getVirtualConfig()));
    EXPECT_EQ(namesOf(env), "n n");
}

TEST(Env, TheEnvironmentFactoryMakesThisLibrarysClasses) {
    EXPECT_STREQ(QBTEnv::type.c_str(), "korbalin");
    const auto factory = QBNEnvFactory::getInstance().find(QBTEnv::type);
    ASSERT_TRUE(factory);
    for (const auto& env : {factory->createEnv(), factory->createEnv(nullptr)}) {
        EXPECT_TRUE(boost::dynamic_pointer_cast<QBTEnv>(env));
        EXPECT_TRUE(dynamic_cast<QBTEnvConfig*>(&env->getVirtualConfig()));
    }
    EXPECT_TRUE(boost::dynamic_pointer_cast<QBTEnvConfig>(factory->createEnvConfig(nullptr)));
}

TEST(Env, AnotherKindNeedsOnlyTheCoreObject) {
    struct Guest : QBNEnv {
        explicit Guest(boost::shared_ptr<QBNEnvCoreBasic> core) : QBNEnv(core) {}
    };
    // Even with a null core, the guest has a virtual configuration that can be changed, and a
    // QBTEnv can be made from it.
    Guest guest(nullptr);
    guest.getVirtualConfig().setName({"guest"});
    EXPECT_EQ(QBTEnv(guest).getTitle(), "guest");
}

TEST(NodeRecords, WireForms) {
    QBTVtInfo info;
    info.version = "4.0";
    info.text1278 = "t";
    info.sveEid = {0, 9};
    info.strings1323 = {"a", "b"};
    expectRegisteredForm<QBNVtInfo>(
        info,
        R"(<r xsi:type="qbt:vt_infoType"><qbt:version>4.0</qbt:version><qbt:e1278>t</qbt:e1278>)"
        "<qbt:sve_eid>00000000-0000-0000-0000-000000000009</qbt:sve_eid>"
        "<qbt:e1323>a</qbt:e1323><qbt:e1323>b</qbt:e1323></r>");

    QBTVtSettings settings;
    // Directories are written as Base64 of their text, so /l becomes L2w=.
    settings.lockDir = "/l";
    settings.templateDir = "/t";
    settings.configValues = {{"k", "v"}};
    settings.offlineServices = std::vector{QBTRedirectService{"web", 80}};
    settings.qoses = {QBNQoS("q")};
    expectRegisteredForm<QBNVtSettings>(
        settings,
        R"(<r xsi:type="qbt:vt_settingsType"><qbt:lock_dir>L2w=</qbt:lock_dir>)"
        "<qbt:template_dir>L3Q=</qbt:template_dir>"
        "<qbt:entry><qbt:id>k</qbt:id><qbt:value>v</qbt:value></qbt:entry>"
        R"(<qbt:offline_service xsi:type="qbt:redirect_serviceType"><qbt:id>web</qbt:id><qbt:port>80</qbt:port>)"
        "<qbt:eid>00000000-0000-0000-0000-000000000000</qbt:eid></qbt:offline_service>"
        "<qbt:qoses><qbt:qos><qbt:id>q</qbt:id><qbt:hard>0</qbt:hard></qbt:qos></qbt:qoses></r>");

    // Reading an empty element unsets the optional fields and empties the pairs.
    settings.qoses.clear();
    EXPECT_EQ(support::readXml("<r/>", settings), 0);
    // The list of qoses is written even when empty, as one empty element, while unset fields leave
    // nothing behind.
    EXPECT_EQ(support::xmlOf(settings), R"(<r xsi:type="qbt:vt_settingsType"><qbt:qoses/></r>)");
}

}  // namespace
