#include <qbt/platform/records/env.h>

#include <boost/make_shared.hpp>

#include <utility>
#include <vector>

namespace QBN {
namespace {

using ConfigFactory = QBNDerivedParserFactory<QBNEnvConfig>;

constexpr auto virtualConfigName = "virtual_config";

/// Null if the configuration's class is not registered.
ConfigFactory* factoryOf(const QBNEnvConfig& config) {
    const auto found = ConfigFactory::factoriesByType().find(typeid(config).name());
    return found == ConfigFactory::factoriesByType().end() ? nullptr : found->second;
}

/// Null if there is no factory, or if it cannot read the element.
boost::shared_ptr<QBNEnvConfig> readBy(const QBNMessageIterator& it, ConfigFactory* factory) {
    QBNEnvConfig* read = nullptr;
    if (!factory || factory->readObject(it, read) != 0) return nullptr;
    return boost::shared_ptr<QBNEnvConfig>(read);
}

/// Reads the element into a new configuration of the old one's class, or into a plain one if that
/// class is not registered. Null on failure.
boost::shared_ptr<QBNEnvConfig> readLike(const QBNMessageIterator& it, const QBNEnvConfig& old) {
    ConfigFactory* const factory = factoryOf(old);
    if (auto read = readBy(it, factory)) return read;

    // The element does not claim to be of that class, so it need not have the class's own fields.
    const boost::shared_ptr<QBNEnvConfig> config =
        factory ? factory->createObject() : boost::make_shared<QBNVEnvConfig>();
    return readChild(it, *config, element::current) == 0 ? config : nullptr;
}

struct ConfigWriter : QBNWriterBase {
    int operator()(QBNMessageIterator& it, const QBNEnvConfig& config) const {
        if (ConfigFactory* factory = factoryOf(config)) return factory->writeObject(it, &config);
        return writeChild(it, config, element::current);
    }
};

template <class Config>
boost::shared_ptr<Config> orEmpty(boost::shared_ptr<Config> config) {
    if (config) return config;
    return boost::make_shared<QBNVEnvConfig>();
}

}  // namespace

/// The deleter of a borrowed handle.
template <class Config>
struct QBNEnv::Slot<Config>::Loan : deleter_fake {
    boost::shared_ptr<Handle> token;
};

template <class Config>
QBNEnv::Slot<Config>::Slot(Handle config)
    : m_config(std::move(config)), m_token(boost::make_shared<Handle>()) {}

template <class Config>
QBNEnv::Slot<Config>::Slot(const Slot& other) : Slot(other.m_config) {}

template <class Config>
auto QBNEnv::Slot<Config>::operator=(const Slot& other) -> Slot& {
    replace(other.m_config);
    return *this;
}

template <class Config>
void QBNEnv::Slot<Config>::replace(Handle config) {
    const auto oldToken = std::exchange(m_token, boost::make_shared<Handle>());
    *oldToken = std::exchange(m_config, std::move(config));
}

template <class Config>
auto QBNEnv::Slot<Config>::lend(const Config& config) const -> Handle {
    // What is borrowed itself is lent on with its owner's token.
    const Loan* const borrowed = boost::get_deleter<Loan>(m_config);
    return Handle(const_cast<Config*>(&config), borrowed ? *borrowed : Loan{{}, m_token});
}

template <class Config>
int QBNEnv::Slot<Config>::read(const QBNMessageIterator& it) {
    Handle config;
    const auto& factories = ConfigFactory::factories();
    if (const auto named = factories.find(it.getTypeKey()); named != factories.end()) {
        const auto stamped = readBy(it, named->second);
        if (!stamped) return -1;
        config = boost::dynamic_pointer_cast<Config>(stamped);
    }
    if (!config) config = boost::dynamic_pointer_cast<Config>(readLike(it, *m_config));
    if (!config) return -1;
    replace(std::move(config));
    return 0;
}

QBNEnv::QBNEnv() : QBNEnv(QBNEID(), nullptr) {}

QBNEnv::QBNEnv(const QBNEID& eid, boost::shared_ptr<QBNVEnvConfig> virtualConfig)
    : QBNEnv(eid, nullptr, std::move(virtualConfig)) {}

QBNEnv::QBNEnv(const QBNEID& eid, boost::shared_ptr<QBNEnvConfig> config,
               boost::shared_ptr<QBNVEnvConfig> virtualConfig)
    : m_eid(eid),
      m_config(orEmpty(std::move(config))),
      m_virtualConfig(orEmpty(std::move(virtualConfig))) {}

QBNEnv::QBNEnv(boost::shared_ptr<QBNEnvCoreBasic> core)
    : QBNEnv(boost::shared_ptr<QBNVEnvConfig>(), std::move(core)) {}

QBNEnv::QBNEnv(boost::shared_ptr<QBNVEnvConfig> virtualConfig,
               boost::shared_ptr<QBNEnvCoreBasic> core)
    : QBNEnv(QBNEID(), std::move(virtualConfig)) {
    m_core = std::move(core);
}

// Not inline: a token must not depend on the code of a module that may be unloaded.
QBNEnv::QBNEnv(const QBNEnv& other) = default;
QBNEnv& QBNEnv::operator=(const QBNEnv& other) = default;

boost::shared_ptr<QBNEnvConfig> QBNEnv::borrowConfig(const QBNEnv& other) {
    return other.m_config.lend(other.getConfig());
}

boost::shared_ptr<QBNVEnvConfig> QBNEnv::borrowVirtualConfig(const QBNEnv& other) {
    return other.m_virtualConfig.lend(other.getVirtualConfig());
}

const QBNVEnvConfig& QBNEnv::getVirtualConfig() const { return *m_virtualConfig; }
QBNVEnvConfig& QBNEnv::getVirtualConfig() { return *m_virtualConfig; }
const QBNEnvConfig& QBNEnv::getConfig() const { return *m_config; }
const QBNEID& QBNEnv::getEID() const { return m_eid; }
const QBNEID& QBNEnv::getParentEID() const { return m_parent; }
const QBNEnvStatus& QBNEnv::getStatus() const { return m_status; }

int QBNEnv::setParentEID(const QBNEID& parent) {
    m_parent = parent;
    return 0;
}

int QBNEnv::setStatus(const QBNEnvStatus& status) {
    m_status = status;
    return 0;
}

QBNAlertData::AlertType QBNEnv::getAlertType(QBNAlertData::AlertReason reason) const {
    return static_cast<std::size_t>(reason) < m_alerts.size() ? m_alerts[reason]
                                                              : QBNAlertData::none;
}

int QBNEnv::setAlertType(QBNAlertData::AlertReason reason, QBNAlertData::AlertType type) {
    if (static_cast<std::size_t>(reason) >= m_alerts.size()) return -1;
    m_alerts[reason] = type;
    return 0;
}

int QBNEnv::Reader::operator()(const QBNMessageIterator& it, QBNEnv& out) const {
    if (readField(it, out.m_eid, element::eid) != 0) return -1;
    readField(it, out.m_parent, "parent_eid");
    readField(it, out.m_status.state, "state");
    readField(it, out.m_status.transition, "transition");

    std::vector<int> alerts;
    readItems(it, alerts, "alert");
    alerts.resize(out.m_alerts.size());
    for (const auto reason : QBNAlertData::reasons) {
        out.m_alerts[reason] = static_cast<QBNAlertData::AlertType>(alerts[reason]);
    }

    if (const ScopedChild child{it, element::config}) {
        if (out.m_config.read(it) != 0) return -1;
    }
    if (const ScopedChild child{it, virtualConfigName}) return out.m_virtualConfig.read(it);
    return 0;
}

int QBNEnv::Writer::operator()(QBNMessageIterator& it, const QBNEnv& in) const {
    writeField(it, in.m_eid, element::eid);
    writeField(it, in.m_parent, "parent_eid");
    writeField(it, in.m_status.state, "state");
    writeField(it, in.m_status.transition, "transition");
    writeItems(it, std::vector<int>(in.m_alerts.begin(), in.m_alerts.end()), "alert");
    if (writeElement(it, in.getConfig(), ConfigWriter(), element::config) != 0) return -1;
    return writeElement(it, in.getVirtualConfig(), ConfigWriter(), virtualConfigName);
}

}  // namespace QBN
