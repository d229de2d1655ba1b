#include <qbt/platform/records/env_config.h>
#include <standin/xml/message.h>

#include <utility>

namespace QBN {
namespace {

constexpr int noNamespace = namespaceId::none;
constexpr auto rootName = "config";

}  // namespace

QBNEnvConfig::QBNEnvConfig(const QBNEnvConfig& other) {
    if (other.m_message)
        m_message = std::make_unique<xml::Message>(*xml::Message::from(*other.m_message));
}

QBNEnvConfig& QBNEnvConfig::operator=(const QBNEnvConfig& other) {
    QBNEnvConfig copy(other);
    m_message.swap(copy.m_message);
    return *this;
}

QBNEnvConfig::~QBNEnvConfig() = default;

void QBNEnvConfig::initMsg() const {
    if (!m_message) m_message = newMessage(rootName);
}

int QBNEnvConfig::getPositionOfTheTag(const std::string& /*tag*/) const { return -1; }

int QBNEnvConfig::Reader::operator()(const QBNMessageIterator& it, QBNEnvConfig& out) const {
    const xml::Message* source = xml::Message::from(it);
    if (!source) return -1;
    auto message = std::make_unique<xml::Message>(rootName);
    message->copyChildren(*source);
    out.m_message = std::move(message);
    return 0;
}

int QBNEnvConfig::Writer::operator()(QBNMessageIterator& it, const QBNEnvConfig& in) const {
    xml::Message* target = xml::Message::from(it);
    if (!target) return -1;
    if (!in.m_message) return 0;
    target->copyChildren(*xml::Message::from(*in.m_message),
                         [&in](const std::string& tag) { return in.getPositionOfTheTag(tag); });
    return 0;
}

int QBNEnvConfig::getName(OptionalText& out) const { return getProperty(out, element::name); }
int QBNEnvConfig::setName(const OptionalText& in) {
    return setProperty(in, element::name, noNamespace);
}

int QBNEnvConfig::getHostname(OptionalText& out) const { return getProperty(out, "hostname"); }
int QBNEnvConfig::setHostname(const OptionalText& in) {
    return setProperty(in, "hostname", noNamespace);
}

int QBNEnvConfig::getDescription(OptionalText& out) const {
    return getProperty(out, "description");
}
int QBNEnvConfig::setDescription(const OptionalText& in) {
    return setProperty(in, "description", noNamespace);
}

int QBNEnvConfig::getArchitecture(OptionalText& out) const {
    return getProperty(out, "architecture");
}
int QBNEnvConfig::setArchitecture(const OptionalText& in) {
    return setProperty(in, "architecture", noNamespace);
}

int QBNEnvConfig::getAddresses(OptionalList<QBNIPAddress>& out) const {
    return getListProperty(out, element::address, std::back_inserter(out.value()));
}
int QBNEnvConfig::setAddresses(const OptionalList<QBNIPAddress>& in) {
    return setListProperty(in, element::address, noNamespace);
}

int QBNEnvConfig::getNameservers(OptionalTextSet& out) const {
    return getListProperty(out, element::nameserver);
}
int QBNEnvConfig::setNameservers(const OptionalTextSet& in) {
    return setListProperty(in, element::nameserver, noNamespace);
}

int QBNEnvConfig::getSearchDomains(OptionalTextSet& out) const {
    return getListPropertyByName(out, "search_domain");
}
int QBNEnvConfig::setSearchDomains(const OptionalTextSet& in) {
    return setListPropertyByName(in, "search_domain", noNamespace);
}

int QBNEnvConfig::getType(OptionalText& out) const { return getProperty(out, element::type); }
int QBNEnvConfig::setType(const EnvTypeName& type) {
    OptionalText text(type.c_str());
    text.setSet(type.isSet());
    return setProperty(text, element::type, noNamespace);
}

int QBNEnvConfig::getOS(QBNOS& out) const {
    return m_message ? readField(*m_message, out, "os") : -1;
}
int QBNEnvConfig::setOS(const QBNOS& in) {
    return setProperty(QBNOptionalProperty(in), "os", noNamespace);
}

QBNVEnvConfig::QBNVEnvConfig(const QBNMessageIterator* message) {
    if (message) Reader()(*message, *this);
}

QBNVEnvConfig::QBNVEnvConfig(boost::shared_ptr<QBNEnvCoreBasic> core) : m_core(std::move(core)) {}

int QBNVEnvConfig::getQoS(QBNOptionalProperty<QBNQoS>& qos) const {
    if (!m_message) return -1;
    qos.setSet(false);
    const auto first = ScopedChild::first(*m_message, element::qos);
    if (!first) return 0;

    std::string id;
    do {
        if (readField(*m_message, id, element::id) == 0 && id == qos->id)
            return readField(*m_message, qos, element::current);
    } while (m_message->nextSibling(element::qos) == 0);
    return 0;
}

int QBNVEnvConfig::getQoSes(QBNOptionalProperty<std::set<QBNQoS>>& out) const {
    return getListProperty(out, element::qos);
}
int QBNVEnvConfig::setQoSes(const QBNOptionalProperty<std::set<QBNQoS>>& in) {
    return setListProperty(in, element::qos, noNamespace);
}

int QBNVEnvConfig::getDisabled(bool& out) const {
    return m_message ? readField(*m_message, out, "disabled") : -1;
}
int QBNVEnvConfig::setDisabled(bool disabled) {
    return setProperty(QBNOptionalProperty(disabled), "disabled", noNamespace);
}

}  // namespace QBN
