/*
 * Checks the translation between shell-style configuration files and the configuration object, in
 * both directions. Most tests read text, write it back over the same or other old text, and
 * compare every character. Two rules run through them: lines that the parser doesn't know or can't
 * faithfully replace stay as they are, and IP_ADDRESS and NETIF are kept in step, since a
 * host-routed venet0 carries the same addresses. Whatever would not read back as the same value is
 * refused with status -1, while the remaining keys are still written.
 */
#include <qbt/config/env_parser.h>

#include <support/log.h>
#include <support/records.h>

#include <gmock/gmock.h>

#include <future>
#include <sstream>

using namespace QBT;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

namespace {

// Mixes quoting styles, letter cases, comments, an unknown key and a source line, because a
// rewrite has to keep all of these.
const std::string everyKey = R"(# every key, in no order
VE_ROOT="/srv/root/$VEID"
VE_PRIVATE="D:\private\$VEID"
OFFLINE_MANAGEMENT="yes"
onboot=YES   # at start
DISABLED="no"
HOSTNAME='shop.example'
OSTEMPLATE="fernix/7.2"
DISTRIBUTION="fern-linux-7"
NAMESERVER="192.0.2.54 192.0.2.53"
IP_ADDRESS="2001:db8::1 10.0.0.2/24"
TEMPLATES="mail/2 web"
NETIF="ifname=eth0,mac=AA"
OFFLINE_SERVICE="panel"
IPTABLES="nat"
NAME="shop"
DESCRIPTION="a \"small\" shop"
SEARCHDOMAIN="example"
RATE="eth0:1:800"
SLMMODE="all"
VE_TYPE="repair:7"
UUID="u-1"
ORIGIN_SAMPLE="basic"
RATEBOUND="no"
ARCH="x86"
PLATFORM="linux"

NUMPROC="10:20"
Weight=5
UNKNOWN=$HOME
source /etc/extra
)";

// What a successful read without addresses or interfaces adds on writing, as venet0 is always
// supplied then.
const std::string venetLine =
    "NETIF=\"ifname=venet0, network=, mac=, nettype=host-routed, dhcp=no\"\n";

QBTNetVEth bridged(const std::string& name) {
    QBTNetVEth veth;
    veth.ifname = name;
    return veth;
}

QBTNetVEth routed(const std::string& name, std::vector<QBNIPAddress> addresses) {
    QBTNetVEth veth = bridged(name);
    veth.hostRouted = true;
    veth.addresses = std::move(addresses);
    return veth;
}

QBTNetVEth with(QBTNetVEth veth, std::string QBTNetVEth::*field, const std::string& value) {
    veth.*field = value;
    return veth;
}

class EnvParser : public testing::Test {
protected:
    QBTEnvConfig read(const std::string& text) const {
        std::istringstream in(text);
        QBTEnvConfig config;
        EXPECT_EQ(parser->getConfig(in, config), 0);
        return config;
    }

    // Returns the output even when an error is expected, so that tests can check what was written
    // in spite of it.
    std::string write(const QBTEnvConfig& config, const std::string& oldText = "",
                      int expectedStatus = 0) const {
        std::istringstream old(oldText);
        std::ostringstream out;
        EXPECT_EQ(parser->putConfig(config, out, &old, true), expectedStatus);
        return out.str();
    }

    // The text is both the source of the values and the old file, so any difference is the
    // parser's own doing.
    std::string cycle(const std::string& text) const { return write(read(text), text); }

    // The parameter without an id and the one without a value type must not get in the way of
    // numproc and weight, the two that the tests use.
    const boost::shared_ptr<QBTEnvConfigBashParser> parser =
        QBTEnvConfigBashParser::getInstance(support::vocabularyOf(R"(
        <vocabulary><category name="korbalin"><category name="qos">
          <parameter><value_type>1</value_type></parameter>
          <parameter><id>NumProc</id></parameter>
          <parameter><id>numproc</id><value_type>1</value_type></parameter>
          <parameter><id>weight</id><value_type>1</value_type></parameter>
        </category></category></vocabulary>)"));
};

// Name servers come out sorted while addresses keep their order, x86 becomes i386, and the rate
// loses its device, which is written as "*" afterwards. Distribution splits at its last dash,
// "fern-linux" and "7", the template at its slash. A venet0 that the text never mentions takes
// over the addresses and name servers.
TEST_F(EnvParser, EveryKeyReachesItsElement) {
    const std::string xml =
        R"(<r xsi:type="qbt:venv_configType">)"
        "<hostname>shop.example</hostname>"
        "<nameserver>192.0.2.53</nameserver><nameserver>192.0.2.54</nameserver>"
        "<address><ip>2001:db8::1</ip></address><address><ip>10.0.0.2/24</ip></address>"
        "<name>shop</name><description>a \"small\" shop</description>"
        "<search_domain>example</search_domain><architecture>i386</architecture>"
        "<os><platform>linux</platform></os>"
        "<qos><id>numproc</id><soft>10</soft><hard>20</hard></qos>"
        "<qos><id>weight</id><hard>5</hard></qos><type>korbalin</type>"
        "<qbt:ve_root>/srv/root/$VEID</qbt:ve_root>"
        R"(<qbt:ve_private>D:\private\$VEID</qbt:ve_private><qbt:on_boot>1</qbt:on_boot>)"
        "<qbt:template><qbt:version>2</qbt:version><qbt:name>mail</qbt:name></qbt:template>"
        "<qbt:template><qbt:version/><qbt:name>web</qbt:name></qbt:template>"
        "<disabled>0</disabled><qbt:offline_management>1</qbt:offline_management>"
        "<qbt:os_template><qbt:version>7.2</qbt:version>"
        "<qbt:name>fernix</qbt:name></qbt:os_template>"
        "<qbt:distribution><qbt:version>7</qbt:version>"
        "<qbt:name>fern-linux</qbt:name></qbt:distribution>"
        "<qbt:iptables>nat</qbt:iptables>"
        "<qbt:ve_type><qbt:veid>7</qbt:veid><qbt:type>4</qbt:type></qbt:ve_type>"
        "<qbt:offline_service>panel</qbt:offline_service>"
        R"(<qbt:net_device xsi:type="qbt:net_vethType">)"
        "<qbn:name>eth0</qbn:name><qbn:mac>AA</qbn:mac></qbt:net_device>"
        R"(<qbt:net_device xsi:type="qbt:net_vethType"><qbn:name>venet0</qbn:name>)"
        "<qbn:address><qbn:ip>2001:db8::1</qbn:ip></qbn:address>"
        "<qbn:address><qbn:ip>10.0.0.2/24</qbn:ip></qbn:address>"
        "<nameserver>192.0.2.53</nameserver><nameserver>192.0.2.54</nameserver>"
        "<host_routed/></qbt:net_device>"
        "<qbt:uuid>u-1</qbt:uuid><qbt:rate_bound>0</qbt:rate_bound>"
        "<qbt:interface_rate><qbt:rate>800</qbt:rate>"
        "<qbt:traffic_class>1</qbt:traffic_class></qbt:interface_rate>"
        "<qbt:slm_mode>all</qbt:slm_mode><qbt:origin_sample>basic</qbt:origin_sample></r>";
    support::expectRegisteredForm<QBNEnvConfig>(read(everyKey), xml);

    // Without old text the known keys come in alphabetical order, followed by the QoS parameters.
    // Comments and unknown lines are gone, as the object doesn't hold them.
    EXPECT_EQ(write(QBTEnvConfig(support::messageOf(xml).get())), R"(ARCH="x86"
DESCRIPTION="a \"small\" shop"
DISABLED="no"
DISTRIBUTION="fern-linux-7"
HOSTNAME="shop.example"
IP_ADDRESS="2001:db8::1 10.0.0.2/24"
IPTABLES="nat"
NAME="shop"
NAMESERVER="192.0.2.53 192.0.2.54"
NETIF="ifname=eth0, network=, mac=AA, nettype=bridged, dhcp=no;ifname=venet0, network=, mac=, nettype=host-routed, ip=2001:db8::1/:10.0.0.2/24/, dhcp=no"
OFFLINE_MANAGEMENT="yes"
OFFLINE_SERVICE="panel"
ONBOOT="yes"
ORIGIN_SAMPLE="basic"
OSTEMPLATE="fernix/7.2"
PLATFORM="linux"
RATE="*:1:800"
RATEBOUND="no"
SEARCHDOMAIN="example"
SLMMODE="all"
TEMPLATES="mail/2 web"
UUID="u-1"
VE_PRIVATE="D:\private\$VEID"
VE_ROOT="/srv/root/$VEID"
VE_TYPE="repair:7"
NUMPROC="10:20"
WEIGHT="5"
)");
}

// Only the values in this table may change, and a second pass must change nothing. The key's
// spelling and the comment on the onboot line stay, and so do the quotes around values that mean
// the same as before.
TEST_F(EnvParser, ARewriteNormalisesAFewValuesOnceAndIsThenStable) {
    const std::pair<std::string, std::string> changes[] = {
        {"YES", "\"yes\""},
        {"192.0.2.54 192.0.2.53", "192.0.2.53 192.0.2.54"},
        {"eth0:1:800", "*:1:800"},
        {"ifname=eth0,mac=AA",
         "ifname=eth0, network=, mac=AA, nettype=bridged, dhcp=no;"
         "ifname=venet0, network=, mac=, nettype=host-routed, "
         "ip=2001:db8::1/:10.0.0.2/24/, dhcp=no"},
    };
    std::string expected = everyKey;
    // If a text were not found, replace would throw, so a mistyped row can't pass unnoticed.
    for (const auto& [from, to] : changes) expected.replace(expected.find(from), from.size(), to);
    EXPECT_EQ(cycle(everyKey), expected);
    EXPECT_EQ(cycle(expected), expected);
}

// An empty host name is dropped but an empty UUID is kept. Flags are off unless they say yes, and
// digits are read up to the first other character, so "3x" gives 3 and "x" gives 0. IPTABLES is a
// sorted set, while TEMPLATES keeps order and repetitions. Of several NUMPROC lines the first
// readable one counts, and its single number fills both limits; WEIGHT writes one number, the hard
// limit.
TEST_F(EnvParser, TextForms) {
    const std::pair<std::string, std::string> cases[] = {
        {"HOSTNAME=", ""},
        {"UUID=", R"(UUID="")"},
        {"ONBOOT=true", R"(ONBOOT="no")"},
        {"OSTEMPLATE=base/beta", R"(OSTEMPLATE="base/beta")"},
        {"OSTEMPLATE=abc/", R"(OSTEMPLATE="abc")"},
        {"OSTEMPLATE=abc///", R"(OSTEMPLATE="abc")"},
        {"DISTRIBUTION=acme-enterprise-linux", R"(DISTRIBUTION="acme-enterprise-linux")"},
        {"VE_TYPE=repaired:3x", R"(VE_TYPE="repaired:3")"},
        {"VE_TYPE=repair:x", R"(VE_TYPE="repair:0")"},
        {"VE_TYPE=temporary:2", R"(VE_TYPE="regular")"},
        {"ARCH=X86", R"(ARCH="x86")"},
        {"ARCH=I386", R"(ARCH="I386")"},
        {"IPTABLES=' b\ta  b'", R"(IPTABLES="a b")"},
        {"TEMPLATES='t1 t2 t1'", R"(TEMPLATES="t1 t2 t1")"},
        {"TEMPLATES=", R"(TEMPLATES="")"},
        {"NETIF=';; ;'", ""},
        {"NUMPROC=x\nNUMPROC=7\nNUMPROC=8", R"(NUMPROC="7:7")"},
        {"WEIGHT=1:2", R"(WEIGHT="2")"},
    };
    for (const auto& [text, expected] : cases) {
        std::string written = write(read(text));
        // These two lines appear in every result, so they are checked and cut out before the
        // comparison.
        for (const std::string& always : {std::string("IP_ADDRESS=\"\"\n"), venetLine}) {
            ASSERT_THAT(written, HasSubstr(always)) << text;
            written.erase(written.find(always), always.size());
        }
        EXPECT_EQ(written, expected.empty() ? "" : expected + "\n") << text;
    }
}

// A "dhcp" among the addresses switches venet0 to dhcp and drops the others. In the second text
// the interface's own address wins over IP_ADDRESS. Names are compared with their case, so VENET0
// doesn't count as venet0 and one is appended.
TEST_F(EnvParser, AddressesFollowTheFirstHostRoutedInterface) {
    EXPECT_EQ(cycle("IP_ADDRESS='10.0.0.1 dhcp'\n"),
              "IP_ADDRESS=\"\"\n"
              "NETIF=\"ifname=venet0, network=, mac=, nettype=host-routed, dhcp=yes\"\n");
    EXPECT_THAT(
        cycle("IP_ADDRESS=10.0.0.1\nNETIF='ifname=VENET0,nettype=host-routed,ip=10.0.0.9/8'\n"),
        testing::AllOf(HasSubstr("IP_ADDRESS=\"10.0.0.9\"\n"), HasSubstr(";ifname=venet0,")));
}

// Commas and semicolons separate fields and interfaces in NETIF, so such addresses can't be stored
// there. venet0 is left out and IP_ADDRESS keeps them. The second pass shows that the resulting
// empty NETIF doesn't wipe the addresses.
TEST_F(EnvParser, AddressesThatAnInterfaceCannotCarrySurvive) {
    for (const std::string addresses :
         {"2001:db8::$VEID", "10.0.0.1, 10.0.0.2", "10.0.0.1;", "::1/ffff::"}) {
        const std::string line = "IP_ADDRESS=\"" + addresses + "\"\n";
        EXPECT_EQ(cycle(cycle(line)), line + "NETIF=\"\"\n");
    }
}

// Leaving venet0 out loses nothing here, because reading builds it again from IP_ADDRESS.
TEST_F(EnvParser, SuchAVenetIsLeftOutWhereverItStands) {
    const std::string line = "IP_ADDRESS=\"2001:db8::$VEID\"\n";
    QBTEnvConfig config = read(line);
    config.setNetVEths({{routed("venet0", {{"2001:db8::$VEID", ""}}), bridged("eth1")}});
    const std::string expected =
        line + "NETIF=\"ifname=eth1, network=, mac=, nettype=bridged, dhcp=no\"\n";
    EXPECT_EQ(write(config, line), expected);
    EXPECT_EQ(cycle(expected), expected);
}

// In the first case the network text would read back as further interfaces, one of them with an
// address of its own. In the later ones venet0 can't be left out either, as IP_ADDRESS alone would
// not restore a mask, a MAC, another name or a second host-routed interface. No NETIF is written
// then, and an old line stays as it was.
TEST_F(EnvParser, InterfacesThatWouldNotReadBackAreRefused) {
    const QBNIPAddress odd{"2001:db8::$VEID", ""};
    const QBTNetVEth eth0 = bridged("eth0");
    const QBTNetVEth venet = routed("venet0", {odd});
    const struct {
        std::vector<QBTNetVEth> interfaces;
        std::string addresses, reason = "interface 1 would not read back";
    } cases[] = {
        {{with(eth0, &QBTNetVEth::network,
               "lan;ifname=evil,nettype=host-routed,ip=203.0.113.9;ifname=x")},
         "10.0.0.1"},
        {{with(eth0, &QBTNetVEth::gateway, "10.0.0.9, ip=203.0.113.9/")}, "10.0.0.1"},
        {{with(eth0, &QBTNetVEth::network, "Office, main floor")}, "10.0.0.1"},
        {{with(eth0, &QBTNetVEth::mac, "AA,x")}, "10.0.0.1"},
        {{eth0, bridged("a;b")}, "10.0.0.1", "interface 2 would not read back"},
        {{eth0, bridged("")}, "10.0.0.1", "an interface has no name"},
        // Reading would not make exactly these again.
        {{routed("venet0", {{"10.0.0.2", "255.0.0.0"}, odd})}, "10.0.0.2 2001:db8::$VEID"},
        {{routed("venet0", {odd, {"dhcp", ""}})}, "2001:db8::$VEID dhcp"},
        {{routed("venet0", {odd, {"", ""}})}, "2001:db8::$VEID "},
        {{routed("venet0", {{"a, b", ""}})}, "a, b"},
        {{routed("venet1", {odd})}, "2001:db8::$VEID"},
        {{with(venet, &QBTNetVEth::mac, "AA")}, "2001:db8::$VEID"},
        {{venet, routed("eth0", {})}, "2001:db8::$VEID"},
        {{venet, bridged("venet0")}, "2001:db8::$VEID"},
    };
    const std::string old = "NETIF='ifname=old'\nIP_ADDRESS=\"10.0.0.1\"\n";
    for (const auto& [interfaces, addresses, reason] : cases) {
        SCOPED_TRACE(interfaces.front().toString());
        QBTEnvConfig config = read(old + "UUID=u\n");
        config.setNetVEths(interfaces);
        const std::string rest = "IP_ADDRESS=\"" + addresses + "\"\nUUID=\"u\"\n";
        EXPECT_EQ(write(config, "", -1), rest);
        EXPECT_EQ(write(config, old, -1), "NETIF='ifname=old'\n" + rest);
        EXPECT_EQ(getErrorMessage(), "can't write 'netif': " + reason);
    }
}

TEST_F(EnvParser, ARefusedInterfaceIsStillCompared) {
    QBTEnvConfig config;
    config.setNetVEths({{bridged("a,b")}});
    QBTEnvConfigBashParser::Differences differences;
    EXPECT_EQ(parser->diffConfig(QBTEnvConfig(), config, differences), 0);
    EXPECT_THAT(differences,
                ElementsAre(Pair("netif", "ifname=a,b, network=, mac=, nettype=bridged, dhcp=no")));
}

// The mark is the UTF-8 byte order mark. The key behind either prefix must be recognised, or the
// address would not reach venet0.
TEST_F(EnvParser, AddressesBehindAMarkOrAnExportAreSeen) {
    for (const std::string lead : {"\xEF\xBB\xBF", "export "}) {
        const std::string line = lead + "IP_ADDRESS=10.0.0.1\n";
        EXPECT_EQ(cycle(line), line +
                                   "NETIF=\"ifname=venet0, network=, mac=, "
                                   "nettype=host-routed, ip=10.0.0.1/, dhcp=no\"\n");
    }
}

// An added NETIF line after such an export would discard what the shell has built up there, so
// none is derived. In the first text only IP_ADDRESS builds on itself, and venet0 gets the one
// address that can be read literally, 10.0.0.1.
TEST_F(EnvParser, AnExportThatBuildsOnItsOwnNameIsNotOverridden) {
    const std::string address = "IP_ADDRESS=\"10.0.0.1\"\n";
    const std::string moreAddresses = "export IP_ADDRESS=\"$IP_ADDRESS 10.0.0.2\"\n";
    const std::string moreInterfaces = "export NETIF=\"${NETIF:-ifname=eth0}\"\n";
    const std::string venet =
        "NETIF=\"ifname=venet0, network=, mac=, nettype=host-routed, ip=10.0.0.1/, dhcp=no\"\n";
    EXPECT_EQ(cycle(address + moreAddresses), address + moreAddresses + venet);
    EXPECT_EQ(cycle(address + moreInterfaces), address + moreInterfaces);

    const std::string both = moreAddresses + moreInterfaces;
    EXPECT_EQ(cycle(both), both);

    // What the caller has set is written all the same.
    EXPECT_EQ(write(read(address), both), both + address);
    EXPECT_THAT(write(read("NETIF=ifname=eth1"), both), HasSubstr("\nNETIF=\"ifname=eth1,"));
}

// Normalising would sort the IPTABLES words and turn $BOOT into "no", because it isn't yes. The
// lines stay as long as the values are those that were read, and a changed flag is written out.
TEST_F(EnvParser, AnUntouchedLineThatAShellExpandsIsNotRespelt) {
    const std::string text = "SEARCHDOMAIN=\"`hostname -d`\"\nIPTABLES='$b $a'\nONBOOT=$BOOT\n";
    EXPECT_THAT(cycle(text), testing::StartsWith(text));

    QBTEnvConfig changed = read(text);
    changed.setOnBoot(true);
    EXPECT_THAT(write(changed, text), HasSubstr("ONBOOT=\"yes\"\n"));
}

// An interface's fields have to start with ifname, so this list is unreadable. Reading still
// succeeds, but sets an error message, and the line stays even behind a readable one.
TEST_F(EnvParser, AnInterfaceListThatCannotBeReadSurvives) {
    const std::string text = "NETIF=\"mac=AA;ifname=eth1\"\n";
    EXPECT_EQ(cycle(text), text);
    EXPECT_THAT(getErrorMessage(), HasSubstr("can't get VEth list"));
    EXPECT_EQ(cycle("NETIF=ifname=eth0\n" + text), "NETIF=ifname=eth0\n" + text);

    // That line stands in for nothing else, and without it the list would be lost.
    QBTEnvConfig config = read(text);
    config.setName({"two\nlines"});
    // With no old line to keep, writing has to fail rather than drop the list silently. Both
    // refused keys are named in the one message.
    EXPECT_EQ(write(config, "", -1), "");
    EXPECT_THAT(getErrorMessage(), testing::AllOf(HasSubstr("'netif'"), HasSubstr("'name'")));
    config = QBTEnvConfig();
    config.setNetVEths({{bridged("a,b")}});
    EXPECT_EQ(write(config, text, -1), text);

    // A message can also hold a nameless interface as an empty element, which ends the list.
    config = QBTEnvConfig(
        support::messageOf("<r><net_device/><net_device><name>eth1</name></net_device></r>").get());
    std::istringstream empty;
    // Reading an empty file leaves the broken list in the object, so the write without an old line
    // is refused. The unreadable old line may stay, and that write succeeds.
    EXPECT_EQ(parser->getConfig(empty, config), 0);
    EXPECT_EQ(write(config, "", -1), "");
    EXPECT_EQ(write(config, text), text);
}

// The QoS parameters are replaced as a whole: NUMPROC disappears though the new file doesn't name
// it. UUID stays, and PLATFORM changes the platform but not the family.
TEST_F(EnvParser, ReadingReplacesOnlyWhatTheFileNamesAndTheQoSSet) {
    QBTEnvConfig config = read("NAME=old\nUUID=kept\nNUMPROC=1\n");
    config.setOS(QBNOS("old", "fern"));
    std::istringstream in("NAME=new\nPLATFORM=linux\n");
    ASSERT_EQ(parser->getConfig(in, config), 0);
    EXPECT_EQ(write(config), "IP_ADDRESS=\"\"\nNAME=\"new\"\n" + venetLine +
                                 "PLATFORM=\"linux\"\nUUID=\"kept\"\n");
    EXPECT_THAT(support::xmlOf(config), HasSubstr("<family>fern</family>"));

    // The open quote makes reading fail, yet the name before it is already stored. IP_ADDRESS and
    // venet0 are not supplied after a failure, so only NAME is added to the old text.
    std::istringstream bad("NAME=stored\nUUID='\n");
    QBTEnvConfig partial;
    EXPECT_EQ(parser->getConfig(bad, partial), -1);
    EXPECT_EQ(write(partial, "HOSTNAME=stays\nDISABLED=yes\n"),
              "HOSTNAME=stays\nDISABLED=yes\nNAME=\"stored\"\n");
}

// NAME is set only in the first and is not reported, nor is the empty UUID of the second. X86 and
// x86 are equal. The address set here gives way to the empty list of venet0, so it makes no
// difference, and entries already in the result are kept.
TEST_F(EnvParser, DifferencesAreThoseOfTheSecondConfiguration) {
    const QBTEnvConfig first = read("NAME=only-here\nONBOOT=yes\nARCH=x86\nNUMPROC=1:2\n");
    QBTEnvConfig second = read("HOSTNAME=h\nONBOOT=no\nARCH=X86\nNUMPROC=1:3\nUUID=\n");
    second.setAddresses({{{"overruled.by.venet0", ""}}});
    const std::string before = support::xmlOf(second);

    QBTEnvConfigBashParser::Differences differences{{"earlier", ""}};
    EXPECT_EQ(parser->diffConfig(first, second, differences), 0);
    EXPECT_THAT(differences, ElementsAre(Pair("earlier", ""), Pair("hostname", "h"),
                                         Pair("onboot", "no"), Pair("numproc", "1:3")));
    // The comparison must not leave that adjustment of the addresses behind in its argument.
    EXPECT_EQ(support::xmlOf(second), before);
}

// All threads share one parser, so state kept in it between calls would show as differing results.
TEST_F(EnvParser, ServesSeveralThreadsAtOnce) {
    const auto work = [this] { return cycle(everyKey) + support::xmlOf(read(everyKey)); };
    std::vector<std::future<std::string>> results;
    for (int i = 0; i < 16; ++i) results.push_back(std::async(std::launch::async, work));
    const std::string expected = work();
    for (auto& result : results) EXPECT_EQ(result.get(), expected);
}

// Each of the three calls yields null and one log line. A qos category that stands at the top and
// has no parameters is reported like an absent one.
TEST_F(EnvParser, NeedsAVocabularyWithQoSParameters) {
    const support::CapturedLog log;
    EXPECT_FALSE(QBTEnvConfigBashParser::getInstance(nullptr));
    EXPECT_FALSE(QBTEnvConfigBashParser::getInstance(support::vocabularyOf("<vocabulary/>")));
    EXPECT_FALSE(QBTEnvConfigBashParser::getInstance(
        support::vocabularyOf("<vocabulary><category name='qos'/></vocabulary>")));
    const std::string noCategory = "can't initQoSMap : can't read qos category from vocabulary";
    EXPECT_THAT(log.lines,
                ElementsAre("can't initQoSMap : invalid vocabulary", noCategory, noCategory));
}

}  // namespace
