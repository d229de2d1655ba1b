// Reading configuration files.

#include <qbt/config/env_parser.h>
#include <qbt/config/raw_parser.h>
#include <qbt/platform/services/text.h>

#include <support/messages.h>

#include <ini.h>

#include <sstream>

#include "workloads.h"

using namespace QBT;

namespace {

using Values = QBTRawConfigBashParser::Values;

// The same configuration text goes through the library's raw parser, inih and a plain line
// splitter, and the splitter's values are the answer that each raw reader must match. A second
// group parses into a typed configuration and checks a few chosen values. Texts and expected
// values are prepared once, outside the timed closures. The texts keep to one NAME="value" per
// line with no escapes or comments, since the splitter understands nothing else.
constexpr auto fixedKeys = R"(VE_ROOT="/srv/root/$VEID"
VE_PRIVATE="/srv/private/$VEID"
OFFLINE_MANAGEMENT="yes"
ONBOOT="yes"
DISABLED="no"
HOSTNAME="shop.orchard.example"
OSTEMPLATE="fernix/7.2"
DISTRIBUTION="fern-linux-7"
NAMESERVER="192.0.2.53 192.0.2.54"
IP_ADDRESS="192.0.2.15 192.0.2.16"
TEMPLATES="mail/2 web/3"
NETIF="ifname=eth0, network=lan, mac=02:00:00:00:00:01, nettype=bridged, dhcp=yes"
OFFLINE_SERVICE="panel"
IPTABLES="filter nat"
NAME="orchard"
DESCRIPTION="Takes orders for apples"
SEARCHDOMAIN="orchard.example"
RATE="*:1:800"
SLMMODE="all"
VE_TYPE="regular"
UUID="7c0e1f52-0000-4000-8000-00000000a991"
ORIGIN_SAMPLE="basic"
RATEBOUND="no"
ARCH="x86_64"
PLATFORM="linux"
)";

// The number is appended to the value as well as to the name: LIMIT with 1000:2000 gives
// LIMIT1="1000:20001" on its second line.
std::string numberedLines(const std::string& name, const std::string& value, int count) {
    std::string text;
    for (int i = 0; i < count; ++i)
        text += name + std::to_string(i) + "=\"" + value + std::to_string(i) + "\"\n";
    return text;
}

// Cuts off the first and last character without looking at them, so the text must have both
// quotes. Names are lowered to match the keys that the library produces, and a repeated name keeps
// its first value.
void addQuoted(Values& values, const std::string& name, std::string_view quoted) {
    values.try_emplace(toLower(name), quoted.substr(1, quoted.size() - 2));
}

Values withLibrary(const std::string& text) {
    std::istringstream in(text);
    Values values;
    QBTRawConfigBashParser::getInstance().getConfig(in, values);
    return values;
}

Values withInih(const std::string& text) {
    // inih takes a plain function pointer, so the lambda captures nothing and gets the map through
    // the void pointer. Returning 1 tells inih that the line was accepted; 0 would count as an
    // error.
    const auto add = [](void* values, const char*, const char* name, const char* value) {
        addQuoted(*static_cast<Values*>(values), name, value);
        return 1;
    };
    Values values;
    ini_parse_string(text.c_str(), add, &values);
    return values;
}

Values bySplitting(const std::string& text) {
    std::istringstream in(text);
    Values values;
    for (std::string line; std::getline(in, line);) {
        // Only the first equals sign divides the line. NETIF has more of them inside its value.
        const auto equals = line.find('=');
        addQuoted(values, line.substr(0, equals), std::string_view(line).substr(equals + 1));
    }
    return values;
}

// The expected values are computed when the closure is built, but the comparison is part of every
// timed run, for each reader alike.
bench::Work rawWork(Values (*read)(const std::string&), const std::string& text) {
    return [read, text, expected = bySplitting(text)] { return read(text) == expected; };
}

bench::Work envWork(const std::string& text,
                    const std::function<bool(const QBTEnvConfig&)>& isRight) {
    std::string parameters;
    // The ids limit0 to limit19 match the twenty LIMIT lines of the environment text.
    for (int i = 0; i < 20; ++i)
        parameters += "<parameter><id>limit" + std::to_string(i) + "</id></parameter>";
    const auto parser = QBTEnvConfigBashParser::getInstance(support::vocabularyOf(
        "<vocabulary><category name='qos'>" + parameters + "</category></vocabulary>"));
    return [=] {
        std::istringstream in(text);
        QBTEnvConfig config;
        return parser->getConfig(in, config) == 0 && isRight(config);
    };
}

bench::Work listWork(std::size_t count) {
    std::string text = "IP_ADDRESS=\"";
    for (std::size_t i = 0; i < count; ++i)
        text += " 10.0." + std::to_string(100 + i / 100) + '.' + std::to_string(100 + i % 100);
    return envWork(text + "\"\n", [count](const QBTEnvConfig& config) {
        QBTEnvConfig::OptionalList<QBTNetVEth> interfaces;
        // All the addresses must end up on the first interface, and none may be lost.
        return config.getNetVEths(interfaces) == 0 && interfaces->at(0).addresses.size() == count;
    });
}

}  // namespace

void bench::addConfigWork(Workloads& workloads) {
    const auto settings = [](int count) {
        return numberedLines("SETTING_", "a value of some length ", count);
    };
    workloads["raw/library/50"] = rawWork(withLibrary, settings(50));
    workloads["raw/library/500"] = rawWork(withLibrary, settings(500));
    workloads["raw/inih"] = rawWork(withInih, settings(50));
    workloads["raw/getline_and_split"] = rawWork(bySplitting, settings(50));

    // The raw and the typed parser get this same text, so their ratio is the price of turning raw
    // values into a configuration.
    const std::string environment = fixedKeys + numberedLines("LIMIT", "1000:2000", 20);
    workloads["env/raw_parser"] = rawWork(withLibrary, environment);
    workloads["env/library"] = envWork(environment, [](const QBTEnvConfig& config) {
        QBNOptionalProperty qos(QBNQoS("limit1"));
        QBNOS os;
        // The hard limit is the part after the colon: 2000 with the line's number 1 appended,
        // hence 20001.
        return config.getQoS(qos) == 0 && qos->hard == 20001 && config.getOS(os) == 0 &&
               os.platform.get() == "linux";
    });

    workloads["list/library/100"] = listWork(100);
    workloads["list/library/1000"] = listWork(1000);
}
