#pragma once

#include <qbt/platform/records/env_config.h>
#include <qbt/platform/records/guid.h>

#include <boost/shared_ptr.hpp>

#include <array>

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

/// An environment. A copy shares the two configurations with its original, so both see a setter.
///
/// A read or an assignment gives an environment other configuration objects. Its copies and views
/// keep those they had, but a plain reference to one must be fetched again.
class QBN_API QBNEnv {
public:
    /// A configuration that is null or not given starts out empty.
    QBNEnv();
    QBNEnv(const QBNEID& eid, boost::shared_ptr<QBNVEnvConfig> virtualConfig);
    QBNEnv(const QBNEID& eid, boost::shared_ptr<QBNEnvConfig> config,
           boost::shared_ptr<QBNVEnvConfig> virtualConfig);
    QBNEnv(const QBNEnv& other);
    QBNEnv& operator=(const QBNEnv& other);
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

    /// Makes a new object for each configuration in the message. Its class is the registered one
    /// that its stamp names, else that of the old object if it is registered, else a plain one.
    /// A configuration that cannot be read gives -1, and the old one stays.
    struct QBN_API Reader {
        int operator()(const QBNMessageIterator& it, QBNEnv& out) const;
    };
    struct QBN_API Writer : QBNBaseRecordWriter<typeId::env> {
        int operator()(QBNMessageIterator& it, const QBNEnv& in) const;
    };

protected:
    explicit QBNEnv(boost::shared_ptr<QBNEnvCoreBasic> core);
    QBNEnv(boost::shared_ptr<QBNVEnvConfig> virtualConfig, boost::shared_ptr<QBNEnvCoreBasic> core);

    /// Handles that do not own the other's configurations, but are good for as long as it lives.
    static boost::shared_ptr<QBNEnvConfig> borrowConfig(const QBNEnv& other);
    static boost::shared_ptr<QBNVEnvConfig> borrowVirtualConfig(const QBNEnv& other);

private:
    /// Holds one configuration, and lends it. Borrowers share a token, which is empty until the
    /// configuration is replaced and then keeps it for them.
    template <class Config>
    class Slot {
    public:
        using Handle = boost::shared_ptr<Config>;

        explicit Slot(Handle config);
        Slot(const Slot& other);
        Slot& operator=(const Slot& other);

        Config& operator*() const { return *m_config; }
        Handle lend(const Config& config) const;
        int read(const QBNMessageIterator& it);

    private:
        struct Loan;
        void replace(Handle config);

        Handle m_config;
        boost::shared_ptr<Handle> m_token;
    };

    QBNEID m_eid;
    QBNEID m_parent;
    QBNEnvStatus m_status;
    std::array<QBNAlertData::AlertType, QBNAlertData::reasons.size()> m_alerts{};
    Slot<QBNEnvConfig> m_config;
    Slot<QBNVEnvConfig> m_virtualConfig;
    boost::shared_ptr<QBNEnvCoreBasic> m_core;
};

}  // namespace QBN
