#include <qbt/platform/records/env.h>

#include <boost/make_shared.hpp>

#include <utility>

namespace QBN {
namespace {

using ConfigFactory = QBNDerivedParserFactory<QBNEnvConfig>;

constexpr auto virtualConfigName = "virtual_config";

struct ConfigWriter : QBNWriterBase {
    int operator()(QBNMessageIterator& it, const QBNEnvConfig& config) const {
        const auto found = ConfigFactory::factoriesByType().find(typeid(config).name());
        if (found == ConfigFactory::factoriesByType().end())
            return writeChild(it, config, element::current);
        return found->second->writeObject(it, &config);
    }
};

template <class Config>
boost::shared_ptr<Config> orEmpty(boost::shared_ptr<Config> config) {
    if (config) return config;
    return boost::make_shared<QBNVEnvConfig>();
}

}  // namespace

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

template <class Config>
void QBNEnv::readConfig(const QBNMessageIterator& it, boost::shared_ptr<Config>& config) {
    QBNEnvConfig& present = *config;
    if (readChild(it, present, element::current) != 0) return;

    const auto named = ConfigFactory::factories().find(it.getTypeKey());
    if (named == ConfigFactory::factories().end()) return;
    if (ConfigFactory::factoriesByType().contains(typeid(present).name())) return;

    // An object cannot change its class, so a new one takes over, on the same message.
    if (const auto typed = boost::dynamic_pointer_cast<Config>(named->second->createObject())) {
        typed->m_message = present.m_message;
        m_formerConfigs.push_back(std::exchange(config, typed));
    }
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

    if (const ScopedChild child{it, element::config}) out.readConfig(it, out.m_config);
    if (const ScopedChild child{it, virtualConfigName}) out.readConfig(it, out.m_virtualConfig);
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
