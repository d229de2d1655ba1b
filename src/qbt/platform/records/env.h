#pragma once

#include <qbt/platform/records/env_config.h>
#include <qbt/platform/records/guid.h>

#include <boost/shared_ptr.hpp>

#include <array>
#include <vector>

namespace QBN {

struct QBNEnvStatus {
    int state = 0;
    int transition = 0;
};

struct QBNAlertData {
    enum AlertReason : int { cpu, memory, disk, network, services };
    enum AlertType : int { none, notice, warning, critical };

    static constexpr std::array reasons{cpu, memory, disk, network, services};
};

/// An environment. A copy shares the two configurations with its original.
class QBN_API QBNEnv {
public:
    /// A configuration that is null or not given starts out empty.
    QBNEnv();
    QBNEnv(const QBNEID& eid, boost::shared_ptr<QBNVEnvConfig> virtualConfig);
    QBNEnv(const QBNEID& eid, boost::shared_ptr<QBNEnvConfig> config,
           boost::shared_ptr<QBNVEnvConfig> virtualConfig);
    virtual ~QBNEnv() = default;

    virtual const QBNVEnvConfig& getVirtualConfig() const;
    virtual QBNVEnvConfig& getVirtualConfig();
    const QBNEnvConfig& getConfig() const;

    const QBNEID& getEID() const;
    const QBNEID& getParentEID() const;
    int setParentEID(const QBNEID& parent);
    const QBNEnvStatus& getStatus() const;
    int setStatus(const QBNEnvStatus& status);

    /// An unknown reason has no alert, and setting one gives -1.
    QBNAlertData::AlertType getAlertType(QBNAlertData::AlertReason reason) const;
    int setAlertType(QBNAlertData::AlertReason reason, QBNAlertData::AlertType type);

    static FamilyRegistry<QBNEnv>& familyRegistry();

    /// Reads into the configurations that are there, so all who share or refer to them see the
    /// result. One of a class that is not registered takes the class that the message names.
    struct QBN_API Reader {
        int operator()(const QBNMessageIterator& it, QBNEnv& out) const;
    };
    struct QBN_API Writer : QBNBaseRecordWriter<typeId::env> {
        int operator()(QBNMessageIterator& it, const QBNEnv& in) const;
    };

protected:
    explicit QBNEnv(boost::shared_ptr<QBNEnvCoreBasic> core);
    QBNEnv(boost::shared_ptr<QBNVEnvConfig> virtualConfig, boost::shared_ptr<QBNEnvCoreBasic> core);

private:
    template <class Config>
    void readConfig(const QBNMessageIterator& it, boost::shared_ptr<Config>& config);

    QBNEID m_eid;
    QBNEID m_parent;
    QBNEnvStatus m_status;
    std::array<QBNAlertData::AlertType, QBNAlertData::reasons.size()> m_alerts{};
    boost::shared_ptr<QBNEnvConfig> m_config;
    boost::shared_ptr<QBNVEnvConfig> m_virtualConfig;
    /// Plain configurations that typed ones took over from, kept for those who refer to them.
    std::vector<boost::shared_ptr<QBNEnvConfig>> m_formerConfigs;
    boost::shared_ptr<QBNEnvCoreBasic> m_core;
};

}  // namespace QBN
