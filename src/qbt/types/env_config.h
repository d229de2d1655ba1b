#pragma once

#include <qbt/platform/records/env_factory.h>
#include <qbt/types/net_veth.h>
#include <qbt/types/small_records.h>

#include <boost/shared_ptr.hpp>

#include <map>
#include <set>
#include <string>

namespace QBT {

class QBTEnv;

enum EnvConfigType : int { defaultEnvConfigType = 1 };

/// The configuration of one environment. Its accessors keep the rules of `QBNEnvConfig`.
/// It is read from messages with the inherited `Reader`.
class QBT_API QBTEnvConfig : public QBNVEnvConfig {
public:
    using OptionalFlag = QBNOptionalProperty<bool>;

    QBT_CONSTANT const char* CAP_NETALLOWBROADCASTS = "net_allow_broadcasts";
    QBT_CONSTANT const char* CAP_NETALLOWMULTICASTS = "net_allow_multicasts";
    QBT_CONSTANT const char* CAP_NETFORWARDBROADCASTS = "net_forward_broadcasts";
    QBT_CONSTANT const char* CAP_NETLOADBALANCING = "net_load_balancing";
    QBT_CONSTANT const char* CAP_NETQOSPACKETSCHEDULER = "qos_packet_scheduler";
    QBT_CONSTANT const char* CAP_VPSIDLABEL = "vps_id_label";
    QBT_CONSTANT const char* CAP_USEVSS = "use_vss";
    QBT_CONSTANT const char* CAP_FAILOVER_CLUSTER = "failover_cluster";
    QBT_CONSTANT const char* CAP_NOT_CLUSTER_MANAGED = "not_cluster_managed";

    /// Starts as a copy of the iterator's current element, or without a message.
    explicit QBTEnvConfig(const QBNMessageIterator* message = nullptr,
                          EnvConfigType type = defaultEnvConfigType);
    explicit QBTEnvConfig(const QBNEnvConfig& other);

    /// Non-zero when there is no VE id.
    int getVeid(int& out) const { return readVeid(*this, out); }
    int setVeid(const int& veid);

    /// `getVeid` for a configuration of any class.
    static int readVeid(const QBNEnvConfig& config, int& out);

    /// The path with the VE id filled in; -1, and `out` unchanged, if either is missing.
    int getVERoot(std::string& out) const;
    int getVEPrivate(std::string& out) const;

    /// Replaces every "$VEID" and "${VEID}".
    static void veidSubstitute(int veid, std::string& text);

    int getVERootVar(OptionalText& out) const;
    int setVERootVar(const OptionalText& in);
    int getVEPrivateVar(OptionalText& out) const;
    int setVEPrivateVar(const OptionalText& in);
    int getOnBoot(OptionalFlag& out) const;
    int setOnBoot(const OptionalFlag& in);
    int getRateBound(OptionalFlag& out) const;
    int setRateBound(const OptionalFlag& in);
    int getOfflineManagement(OptionalFlag& out) const;
    int setOfflineManagement(const OptionalFlag& in);
    int getSLMMode(OptionalText& out) const;
    int setSLMMode(const OptionalText& in);
    int getSample(OptionalFlag& out) const;
    int setSample(const OptionalFlag& in);
    int getAllowReboot(OptionalFlag& out) const;
    int setAllowReboot(const OptionalFlag& in);
    int getUUID(OptionalText& out) const;
    int setUUID(const OptionalText& in);
    int getOriginSample(OptionalText& out) const;
    int setOriginSample(const OptionalText& in);
    int getTSMode(QBNOptionalProperty<int>& out) const;
    int setTSMode(const QBNOptionalProperty<int>& in);
    int getOsTemplate(QBNOptionalProperty<QBTTemplate>& out) const;
    int setOsTemplate(const QBNOptionalProperty<QBTTemplate>& in);
    int getDistribution(QBNOptionalProperty<QBTDistribution>& out) const;
    int setDistribution(const QBNOptionalProperty<QBTDistribution>& in);
    int getVEType(QBNOptionalProperty<QBTVPSType>& out) const;
    int setVEType(const QBNOptionalProperty<QBTVPSType>& in);
    int getNetVEths(OptionalList<QBTNetVEth>& out) const;
    int setNetVEths(const OptionalList<QBTNetVEth>& in);
    int getTemplates(OptionalList<QBTTemplate>& out) const;
    int setTemplates(const OptionalList<QBTTemplate>& in);
    int getRatesList(OptionalList<QBTInterfaceRate>& out) const;
    int setRatesList(const OptionalList<QBTInterfaceRate>& in);
    int getWinsServers(OptionalList<QBNIPAddress>& out) const;
    int setWinsServers(const OptionalList<QBNIPAddress>& in);
    int getTSLicenseServers(OptionalTextSet& out) const;
    int setTSLicenseServers(const OptionalTextSet& in);
    int getOfflineServices(OptionalTextSet& out) const;
    int setOfflineServices(const OptionalTextSet& in);
    int getIPTables(OptionalTextSet& out) const;
    int setIPTables(const OptionalTextSet& in);
    int getCapabilities(QBNOptionalProperty<std::set<QBTEnvCapability>>& out) const;
    int setCapabilities(const QBNOptionalProperty<std::set<QBTEnvCapability>>& in);

    /// As `getNetVEths`, but also -1 if an empty element hides further interfaces.
    int getAllNetVEths(OptionalList<QBTNetVEth>& out) const;

    /// Looks up the capability whose name the caller has put into it; -1 if there is none.
    int getCapability(QBNOptionalProperty<QBTEnvCapability>& capability) const;

    /// Adds the capability or replaces its namesake, whether or not it is marked as set.
    int setCapability(const QBNOptionalProperty<QBTEnvCapability>& capability);

    /// Whether an environment, not null, has that VE id.
    struct QBT_API MatchVeid {
        bool operator()(int veid, const boost::shared_ptr<const QBNEnv>& env) const;
    };

    /// Whether an environment, not null, has that parent and that VE id.
    struct QBT_API MatchVeidParent {
        QBNEID parent;
        int veid;

        MatchVeidParent(const QBNEID& parentId, int id) : parent(parentId), veid(id) {}
        bool operator()(const boost::shared_ptr<const QBNEnv>& env) const;
    };

    struct QBT_API Writer : TypesWriter {
        static int getTypeID() { return 0; }
        static const char* getStrTypeID() { return "venv_configType"; }
        int operator()(QBNMessageIterator& it, const QBTEnvConfig& in) const;
    };

protected:
    int getPositionOfTheTag(const std::string& tag) const override;

private:
    friend class QBNEnvChildFactoryT<QBTEnv, QBTEnvConfig>;
    explicit QBTEnvConfig(boost::shared_ptr<QBNEnvCoreBasic> core);

    int getPath(int pathId, std::string& out) const;

    /// The positions of the tags. Filled once, under the lock, and never changed afterwards.
    static std::map<std::string, int> tagOrder;
    static QBNLock tagOrderLock;
};

}  // namespace QBT
