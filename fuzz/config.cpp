// Configuration text into the three parsers, and the same bytes as a value to be quoted and as
// the fields of interfaces.

#include <qbt/library/functionality.h>

#include <support/messages.h>

#include <algorithm>
#include <iomanip>
#include <optional>
#include <sstream>

#include "target.h"

using namespace QBT;

namespace {

using Values = QBTRawConfigBashParser::Values;

template <class Record>
std::optional<Record> read(const auto& parser, const std::string& text) {
    std::istringstream in(text);
    Record record;
    return parser.getConfig(in, record) == 0 ? std::optional(record) : std::nullopt;
}

/// Nothing if a value is refused.
std::optional<std::string> write(const auto& parser, const auto& record,
                                 const std::string& oldText) {
    std::istringstream old(oldText);
    std::ostringstream out;
    return parser.putConfig(record, out, &old, true) == 0 ? std::optional(out.str()) : std::nullopt;
}

void requireReadsBack(const Values& values, const std::string& oldText) {
    const auto& parser = QBTRawConfigBashParser::getInstance();
    const auto text = write(parser, values, oldText);
    require(!text || read<Values>(parser, *text) == values);
}

/// The first rewrites may normalise values. After `rounds` of them, nothing changes any more.
template <class Record>
void requireSettles(const auto& parser, std::string text, int rounds) {
    for (int round = 0; round <= rounds; ++round) {
        const auto record = read<Record>(parser, text);
        require(record || round == 0);
        const auto rewritten = record ? write(parser, *record, text) : std::nullopt;
        if (!rewritten) return;
        if (round == rounds) requireSame(text, *rewritten);
        text = *rewritten;
    }
}

/// One line for each field, and a blank line between interfaces: flags, name, network, MAC,
/// gateway, and then addresses and masks in turn.
std::vector<QBTNetVEth> interfacesOf(const std::string& input) {
    std::vector<QBTNetVEth> interfaces;
    std::istringstream in(input);
    for (std::string flags; std::getline(in, flags);) {
        QBTNetVEth& veth = interfaces.emplace_back();
        veth.hostRouted = flags.starts_with('r');
        veth.dhcp = flags.ends_with('d');
        for (std::string* field : {&veth.ifname, &veth.network, &veth.mac, &veth.gateway})
            std::getline(in, *field);
        for (std::string address; std::getline(in, address) && !address.empty();)
            std::getline(in, veth.addresses.emplace_back(address, "").mask);
    }
    return interfaces;
}

/// Tells any two interfaces apart that a file should.
std::string describe(const QBTNetVEth& veth) {
    std::ostringstream text;
    text << veth.hostRouted << veth.dhcp << std::quoted(veth.ifname) << std::quoted(veth.network)
         << std::quoted(veth.mac) << std::quoted(veth.gateway);
    for (const QBNIPAddress& entry : veth.addresses) {
        if (!veth.dhcp) text << std::quoted(entry.address) << std::quoted(entry.mask);
    }
    return text.str();
}

void requireReadsBack(const QBTEnvConfigBashParser& parser, std::vector<QBTNetVEth> written) {
    QBTEnvConfig config;
    config.setNetVEths(written);
    const auto text = write(parser, config, "IP_ADDRESS=10.0.0.1\nNETIF=ifname=old\n");
    if (!text) return;
    QBTEnvConfig::OptionalList<QBTNetVEth> reread;
    require(read<QBTEnvConfig>(parser, *text).value().getNetVEths(reread) == 0);

    // Reading puts a "venet0" last if the line has none.
    const auto isOther = [](const QBTNetVEth& veth) { return veth.ifname != "venet0"; };
    if (std::ranges::all_of(written, isOther)) reread->pop_back();
    const auto describeAll = [&](std::vector<QBTNetVEth>& interfaces) {
        std::stable_partition(interfaces.begin(), interfaces.end(), isOther);
        std::string all;
        for (const QBTNetVEth& veth : interfaces) all += describe(veth) + '\n';
        return all;
    };
    requireSame(describeAll(written), describeAll(reread.value()));
}

}  // namespace

void runTarget(const std::string& input) {
    static const auto envParser = QBTEnvConfigBashParser::getInstance(support::vocabularyOf(
        "<vocabulary>"
        "<category name='qos'><parameter><id>numproc</id></parameter></category></vocabulary>"));

    requireReadsBack({{"a", input}}, "A=old # a \"comment\"\n");
    if (const auto values = read<Values>(QBTRawConfigBashParser::getInstance(), input)) {
        requireReadsBack(*values, input);
        requireReadsBack(*values, "");
    }
    requireSettles<QBTVtSettings>(QBTQXConfigBashParser::getInstance(), input, 1);
    requireSettles<QBTEnvConfig>(*envParser, input, 3);
    requireReadsBack(*envParser, interfacesOf(input));
}
