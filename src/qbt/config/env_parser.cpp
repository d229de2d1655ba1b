/*
 * Reads an environment's configuration from lines of keys and values, writes it back, and lists
 * the differences between two. The line loops walk the text and call a context: the reading one
 * stores each value, the writing one answers from a prepared copy. Both look a key up in the fixed
 * table first and then among the QoS parameters, which initQoSMap has to load beforehand. Reading
 * ends by adding the interface "venet0" if it is missing, and writing may leave that interface out
 * where reading would make it again.
 */
#include <qbt/binding/constants.h>
#include <qbt/config/codecs.h>
#include <qbt/config/env_parser.h>
#include <qbt/config/key_table.h>
#include <qbt/config/line_loops.h>
#include <qbt/platform/services/log.h>

#include <algorithm>
#include <memory>
#include <tuple>

namespace QBT {
namespace {

constexpr auto qosCategory = "qos";
constexpr auto addressesKey = "ip_address";
constexpr auto interfacesKey = "netif";
constexpr auto venetName = "venet0";
// Also a marker: noticeOldValue compares the stored fault with this text, so prepareInterfaces
// must return it unchanged.
constexpr auto namelessInterface = "an interface has no name";

using Interfaces = QBTEnvConfig::OptionalList<QBTNetVEth>;

/// The interface that reading adds for these addresses.
QBTNetVEth makeVenet(std::vector<QBNIPAddress> addresses) {
    QBTNetVEth venet;
    venet.ifname = venetName;
    venet.hostRouted = true;
    venet.dhcp = std::ranges::count(addresses, "dhcp", &QBNIPAddress::address) != 0;
    if (!venet.dhcp) venet.addresses = std::move(addresses);
    return venet;
}

/// Whether two interfaces agree in all that a file is meant to keep of them.
bool areAlike(const QBTNetVEth& first, const QBTNetVEth& second) {
    const auto fields = [](const QBTNetVEth& veth) {
        return std::tie(veth.ifname, veth.network, veth.mac, veth.hostRouted, veth.gateway,
                        veth.dhcp);
    };
    const auto texts = [](const QBNIPAddress& entry) {
        return std::tie(entry.address, entry.mask);
    };
    // Under DHCP the addresses do not count. Fields outside these lists, such as the name servers,
    // are not compared at all.
    return fields(first) == fields(second) &&
           (first.dhcp || std::ranges::equal(first.addresses, second.addresses, {}, texts, texts));
}

/// An interface's text has no escapes, so a field may break it up or pass for other fields.
bool readsBack(const QBTNetVEth& veth) {
    const std::string text = veth.toString();
    QBTNetVEth reread;
    reread.fromString(text);
    // The round trip alone would miss a semicolon: the text may reread well by itself, yet NETIF
    // is split at semicolons before an interface sees its part.
    return text.find_first_of(semicolonDelimiterProvider::delimiters) == text.npos &&
           areAlike(veth, reread);
}

bool survivesAddressList(const QBNIPAddress& entry) {
    return entry.mask.empty() && !entry.address.empty() &&
           entry.address.find_first_of(spaceDelimiterProvider::delimiters) == std::string::npos;
}

/// Whether reading makes exactly this interface again from IP_ADDRESS, if NETIF is without it.
bool isMadeAgain(const QBTNetVEth& veth, const std::vector<QBTNetVEth>& all) {
    // The interface must equal what its own addresses would produce, name included. It must be the
    // only host-routed one, because updateIp takes the addresses of the first such interface, and
    // the only "venet0", because ensureVenetInterface adds nothing while another has that name.
    return areAlike(veth, makeVenet(veth.addresses)) &&
           std::ranges::all_of(veth.addresses, survivesAddressList) &&
           std::ranges::count_if(all, &QBTNetVEth::hostRouted) == 1 &&
           std::ranges::count(all, venetName, &QBTNetVEth::ifname) == 1;
}

/// Takes out an interface that would not read back but need not be written. Tells why NETIF must
/// not be written, if any other would not read back.
std::string prepareInterfaces(QBTEnvConfig& config) {
    Interfaces interfaces;
    // A failure that still yields a list is taken for a nameless interface. Without a list there
    // is nothing to write, hence no fault.
    if (config.getAllNetVEths(interfaces) != 0) return interfaces.isSet() ? namelessInterface : "";

    std::vector<QBTNetVEth>& all = interfaces.value();
    // One iterator is enough, since isMadeAgain accepts an interface only if it is the single
    // "venet0". Erasing waits until after the loop, so that the iterators stay valid and each
    // check sees the full list.
    auto leftOut = all.end();
    for (auto veth = all.begin(); veth != all.end(); ++veth) {
        if (readsBack(*veth)) continue;
        if (!isMadeAgain(*veth, all))
            return "interface " + longlongToStr(veth - all.begin() + 1) + " would not read back";
        leftOut = veth;
    }
    if (leftOut != all.end()) {
        all.erase(leftOut);
        config.setNetVEths(interfaces);
    }
    return "";
}

}  // namespace

// Fixed keys go straight into the configuration, while QoS values gather here until getConfig
// takes them. A reading that fails midway therefore leaves the old QoS set in place.
class QBTEnvConfigBashParser::BashReadContext {
public:
    BashReadContext(const QBTEnvConfigBashParser& parser, QBTEnvConfig& config)
        : m_qosMap(parser.m_qosMap), m_config(config) {}

    int setValueByKey(const std::string& key, const char* value) {
        if (const auto fixed = keyTable.find(key); fixed != keyTable.end()) {
            // The table's empty key has no codec, so the pointer is tested before use.
            return fixed->second ? fixed->second->setValue(key.c_str(), value, m_config)
                                 : keyStatus::unknownKey;
        }
        const auto entry = m_qosMap.find(key);
        if (entry == m_qosMap.end()) return keyStatus::unknownKey;

        QBNQoS qos(entry->second.id);
        if (qos.fromString(value) != 0) return keyStatus::badValue;
        // For a parameter of any other type, the soft value is marked as absent, whatever the text
        // held.
        qos.soft.setSet(entry->second.type == qosValueType::softAndHard);
        m_qoses.insert(std::move(qos));
        return 0;
    }

    std::set<QBNQoS> takeQoSes() { return std::move(m_qoses); }

private:
    const QoSMap& m_qosMap;
    QBTEnvConfig& m_config;
    std::set<QBNQoS> m_qoses;
};

/// Answers from its own copy of the configuration, with the addresses as they are to be written.
class QBTEnvConfigBashParser::BashWriteContext {
public:
    BashWriteContext(const QBTEnvConfigBashParser& parser, const QBTEnvConfig& config)
        : m_qosMap(parser.m_qosMap), m_config(config) {
        // The addresses must be copied first: prepareInterfaces may take out the very interface
        // they come from, and IP_ADDRESS would then miss them.
        updateIp(&m_config);
        m_interfacesFault = prepareInterfaces(m_config);
    }

    // Only NETIF can be held back. With badValue, `text` carries the reason instead of a value;
    // with noValue, the key counts as having nothing to write.
    int getValueByKey(const std::string& key, std::string& text) const {
        if (key != interfacesKey || m_interfacesFault.empty()) return getText(key, text);
        if (m_oldFileSharesFault) return keyStatus::noValue;
        text = m_interfacesFault;
        return keyStatus::badValue;
    }

    /// A file that has a nameless interface itself can still be rewritten, with that line kept.
    void noticeOldValue(const std::string& key, const char* value) {
        // Only the nameless fault can be excused. An interface that would not read back is still
        // refused, whatever the old file holds.
        if (key != interfacesKey || m_interfacesFault != namelessInterface) return;
        QBTEnvConfig old;
        keyTable.at(key)->setValue(key.c_str(), value, old);
        if (prepareInterfaces(old) == namelessInterface) m_oldFileSharesFault = true;
    }

    /// Whether the key's value is only what reading makes of a file without that key.
    bool isMadeUp(const std::string& key) const {
        // An empty address list counts as made up. So does a NETIF whose single interface is a
        // "venet0" that IP_ADDRESS is enough to rebuild.
        if (std::string text; key == addressesKey) return getText(key, text) == 0 && text.empty();
        Interfaces all;
        return key == interfacesKey && m_config.getAllNetVEths(all) == 0 && all->size() == 1 &&
               isMadeAgain(all->front(), all.get());
    }

    /// The key's text, whether or not it may be written.
    int getText(const std::string& key, std::string& text) const {
        if (const auto fixed = keyTable.find(key); fixed != keyTable.end()) {
            if (!fixed->second) return keyStatus::unknownKey;
            // Codecs fail with statuses of their own, such as -1; callers here see noValue for
            // each of them.
            return fixed->second->getValue(key.c_str(), m_config, text) == 0 ? 0
                                                                             : keyStatus::noValue;
        }
        const auto entry = m_qosMap.find(key);
        if (entry == m_qosMap.end()) return keyStatus::unknownKey;

        // The id travels in with the property, as getQoS has no other argument to tell which
        // parameter is wanted.
        QBNOptionalProperty qos(QBNQoS(entry->second.id));
        if (m_config.getQoS(qos) != 0 || !qos.isSet()) return keyStatus::noValue;
        text = qos->toString();
        return 0;
    }

    /// The value as it would be written after being read.
    static std::string respell(const std::string& key, const char* value) {
        // Starting from the raw value keeps it for keys without a codec and for texts that the
        // getter gives nothing for. A list such as "a", two blanks, "b" comes back with one blank,
        // so spacing alone does not look like a change.
        std::string text = value;
        if (const auto fixed = keyTable.find(key); fixed != keyTable.end() && fixed->second) {
            QBTEnvConfig scratch;
            fixed->second->setValue(key.c_str(), value, scratch);
            fixed->second->getValue(key.c_str(), scratch, text);
        }
        return text;
    }

    // Gives the fixed keys in the order of the table, then the QoS keys, and -1 at the end. The
    // positions never go back, so one context serves one pass.
    int nextKey(std::string& key) {
        while (m_tablePosition != keyTable.end()) {
            key = m_tablePosition++->first;
            if (!key.empty()) return 0;
        }
        if (m_qosPosition == m_qosMap.end()) return -1;
        key = m_qosPosition++->first;
        return 0;
    }

private:
    const QoSMap& m_qosMap;
    QBTEnvConfig m_config;
    std::string m_interfacesFault;  // Why NETIF must not be written, or empty.
    bool m_oldFileSharesFault = false;
    KeyTable::const_iterator m_tablePosition = keyTable.begin();
    // Starts from `m_qosMap`, which must therefore stay declared above it.
    QoSMap::const_iterator m_qosPosition = m_qosMap.begin();
};

boost::shared_ptr<QBTEnvConfigBashParser> QBTEnvConfigBashParser::getInstance(
    const boost::shared_ptr<QBNVocMap>& vocabulary) {
    // The constructor is protected, so boost::make_shared could not call it.
    boost::shared_ptr<QBTEnvConfigBashParser> parser(new QBTEnvConfigBashParser);
    if (parser->initQoSMap(vocabulary) == 0) return parser;
    Log.put("can't initQoSMap : %s", getErrorMessage());
    return nullptr;
}

int QBTEnvConfigBashParser::initQoSMap(const boost::shared_ptr<QBNVocMap>& vocabulary) {
    m_qosMap.clear();
    if (!vocabulary) {
        setErrorMessage("invalid vocabulary");
        return -1;
    }
    const std::unique_ptr<QBNVocMapIterator> parameter(vocabulary->readCategory(qosCategory));
    if (!parameter || parameter->firstParameter() != 0) {
        setErrorMessage("can't read %s category from vocabulary", qosCategory);
        return -1;
    }
    do {
        std::string id;
        // In a do-while loop, `continue` goes to the condition, so a parameter without an id is
        // passed over and the walk still advances.
        if (parameter->readString(id, element::id) != 0) continue;
        QoSEntry entry{toLower(id), qosValueType::softAndHard};
        parameter->readInt(entry.type, element::valueType);
        // The first of two ids that differ only in case stays, since emplace does not replace an
        // entry.
        m_qosMap.emplace(entry.id, entry);
    } while (parameter->nextParameter() == 0);
    return 0;
}

int QBTEnvConfigBashParser::getConfig(std::istream& in, QBTEnvConfig& config) const {
    BashReadContext context(*this, config);
    if (const int status = readBashConfig(context, in); status != 0) return status;
    config.setQoSes(context.takeQoSes());
    config.setType(FAMILY_NAME);
    // Has to follow the whole reading: it builds "venet0" from the addresses and name servers,
    // which may stand on any line.
    ensureVenetInterface(config);
    return 0;
}

int QBTEnvConfigBashParser::putConfig(const QBTEnvConfig& config, std::ostream& out,
                                      std::istream* old, bool merge) const {
    BashWriteContext context(*this, config);
    return writeBashConfig(context, out, old, merge);
}

int QBTEnvConfigBashParser::diffConfig(const QBTEnvConfig& first, const QBTEnvConfig& second,
                                       Differences& differences) const {
    const BashWriteContext before(*this, first);
    BashWriteContext after(*this, second);
    differences.reserve(m_qosMap.size());

    for (std::string key; after.nextKey(key) == 0;) {
        std::string oldText;
        std::string newText;
        if (after.getText(key, newText) != 0) continue;
        // The status is not needed: a key that `first` lacks leaves `oldText` empty, so it is
        // reported only if its new text is not empty.
        before.getText(key, oldText);
        if (newText != oldText) differences.emplace_back(key, newText);
    }
    return 0;
}

int QBTEnvConfigBashParser::updateIp(QBTEnvConfig* config) {
    Interfaces interfaces;
    if (config->getNetVEths(interfaces) != 0 || !interfaces.isSet()) return 0;
    const auto routed = std::ranges::find_if(interfaces.get(), &QBTNetVEth::hostRouted);
    // Without a host-routed interface, the addresses stay as they were.
    if (routed != interfaces->end()) config->setAddresses(routed->addresses);
    return 0;
}

int QBTEnvConfigBashParser::ensureVenetInterface(QBTEnvConfig& config) {
    Interfaces interfaces;
    if (config.getAllNetVEths(interfaces) != 0) {
        // Storing the part that was read would drop the rest.
        setErrorMessage("can't get VEth list: %s", namelessInterface);
        return -1;
    }
    if (std::ranges::count(interfaces.get(), venetName, &QBTNetVEth::ifname) != 0) return 0;

    QBTEnvConfig::OptionalList<QBNIPAddress> addresses;
    if (config.getAddresses(addresses) != 0) {
        setErrorMessage("can't get ip address list:%s", getErrorMessage());
        return -1;
    }
    QBTEnvConfig::OptionalTextSet nameservers;
    if (config.getNameservers(nameservers) != 0) {
        setErrorMessage("can't get nameserver list:%s", getErrorMessage());
        return -1;
    }
    nameservers->erase("");

    QBTNetVEth& venet = interfaces->emplace_back(makeVenet(std::move(addresses.value())));
    venet.nameservers.assign(nameservers->begin(), nameservers->end());

    // The list may have had no value until now, so it is marked as set before it is stored.
    interfaces.setSet(true);
    if (config.setNetVEths(interfaces) == 0) return 0;
    setErrorMessage("can't set VEth list: %s", getErrorMessage());
    return -1;
}

}  // namespace QBT
