#pragma once

#include <qbt/platform/records/managers.h>
#include <qbt/types/manager_parameters.h>
#include <qbt/types/node.h>
#include <qbt/types/packages.h>
#include <qbt/types/relocation.h>
#include <qbt/types/shaping.h>
#include <qbt/types/statistics.h>
#include <qbt/types/update_settings.h>
#include <qbt/types/updates.h>

#include <boost/shared_ptr.hpp>

#include <string>
#include <vector>

// The managers that other modules of the agent implement. Each is a set of operations, named
// "...Base", joined with the settings for its requests. Operations return 0 on success.
namespace QBT {

/// Template environments: the prepared images that new environments are made from.
class QBT_API QBTTEMBase : public QBNFunctional {
public:
    ~QBTTEMBase() override = default;

    /// Lists the node's templates.
    virtual int listTemplates(std::vector<QBTPackageQXTemplate>& templates) = 0;
    /// Gives a template with all its versions.
    virtual int describeTemplate(const QBTTemplate& which, QBTPackageInfo& info) = 0;
    /// Adds a template from an archive.
    virtual int importTemplate(const std::string& path, QBTTemplate& imported) = 0;
    /// Packs a template into an archive.
    virtual int exportTemplate(const QBTTemplate& which, const std::string& path) = 0;
    /// Deletes a template that nothing uses.
    virtual int deleteTemplate(const QBTTemplate& which) = 0;
    /// Gives what it is made of.
    virtual int readRecipe(const QBTTemplate& which, QBTTemplateConfigInfo& recipe) = 0;
    /// Creates or changes a template by its recipe.
    virtual int writeRecipe(const QBTTemplateConfigInfo& recipe) = 0;
    /// Lists the scripts that run when it is applied.
    virtual int listScripts(const QBTTemplate& which, std::vector<QBTScript>& scripts) = 0;
    /// Adds a script, or replaces its namesake.
    virtual int storeScript(const QBTTemplate& which, const QBTScript& script) = 0;
    /// Prepares its image.
    virtual int buildImage(const QBTTemplate& which) = 0;
    /// Brings its image up to date.
    virtual int refreshImage(const QBTTemplate& which, const QBTUpgradeOptions& options) = 0;
    /// Frees the room of its image.
    virtual int discardImage(const QBTTemplate& which) = 0;
    /// Adds it to an environment.
    virtual int applyTemplate(const QBNEID& eid, const QBTTemplate& which) = 0;
    /// Takes it out of an environment.
    virtual int withdrawTemplate(const QBNEID& eid, const QBTTemplate& which) = 0;
    /// Lists the environments that use it.
    virtual int listUsers(const QBTTemplate& which, QBNEIDList& eids) = 0;
};

class QBT_API QBTTEM : public virtual QBNRequestModificator<QBTTEM>, public QBTTEMBase {
protected:
    QBTTEM* getThis() override { return this; }
};

/// Environments of this library's kind, and the node that they run on.
class QBT_API QBTEnvMBase : public virtual QBNEnvMBase {
public:
    ~QBTEnvMBase() override = default;

    /// Gives the facts about the node.
    virtual int readNodeInfo(QBTVtInfo& info) = 0;
    /// Gives the node's settings.
    virtual int readNodeSettings(QBTVtSettings& settings) = 0;
    /// Stores the node's settings.
    virtual int writeNodeSettings(const QBTVtSettings& settings) = 0;
    /// Gives the configuration as the text of its file.
    virtual int readNativeConfig(const QBNEID& eid, QBTNativeConfig& config) = 0;
    /// Replaces the configuration file.
    virtual int writeNativeConfig(const QBNEID& eid, const QBTNativeConfig& config) = 0;
    /// Gives the quotas of its users or groups.
    virtual int readUserQuotas(const QBNEID& eid, int type, QBTUGIDQuotaInfo& quotas) = 0;
    /// Stores the quotas of its users or groups.
    virtual int writeUserQuotas(const QBNEID& eid, const QBTUGIDQuotaInfo& quotas) = 0;
    /// Makes copies of it.
    virtual int cloneEnv(const QBNEID& eid, const QBTMigratorCloneOptions& options,
                         QBNEIDList& clones) = 0;
    /// Moves it to its template's newest version.
    virtual int upgradeEnv(const QBNEID& eid, const QBTUpgradeOptions& options) = 0;
    /// Starts a helper environment over its files.
    virtual int enterRepair(const QBNEID& eid, QBNEID& helper) = 0;
    /// Ends the helper environment.
    virtual int leaveRepair(const QBNEID& eid) = 0;
    /// Runs a script inside it.
    virtual int runScript(const QBNEID& eid, const QBTScript& script) = 0;
    /// Gives one of its logs.
    virtual int readLog(const QBNEID& eid, const QBTLogOptions& options, std::string& text) = 0;
};

class QBT_API QBTEnvM : public virtual QBNEnvM, public QBTEnvMBase {};

/// Adds nothing to the base library's operations on packages.
class QBT_API QBTPkgMBase {
public:
    virtual ~QBTPkgMBase() = default;
};

class QBT_API QBTPkgM : public virtual QBNPkgM, public QBTPkgMBase {};

/// The processes in environments.
class QBT_API QBTProcessMBase : public QBNFunctional {
public:
    ~QBTProcessMBase() override = default;

    /// Sends a signal to one process.
    virtual int signalProcess(const QBNEID& eid, int pid, int signal) = 0;
};

class QBT_API QBTProcessM : public virtual QBNRequestModificator<QBTProcessM>,
                            public virtual QBTProcessMBase {
protected:
    QBTProcessM* getThis() override { return this; }
};

/// The node's traffic shaping.
class QBT_API QBTNetworkMBase {
public:
    virtual ~QBTNetworkMBase() = default;

    /// Gives the classes, ranges and limits.
    virtual int readShaping(QBTNetConfiguration& shaping) = 0;
    /// Replaces them.
    virtual int writeShaping(const QBTNetConfiguration& shaping) = 0;
};

class QBT_API QBTNetworkM : public virtual QBNNetworkM, public QBTNetworkMBase {};

/// Watches the processes in environments.
class QBT_API QBTProcessMonitorBase : public QBNFunctional {
public:
    ~QBTProcessMonitorBase() override = default;

    /// Begins to report on its processes.
    virtual int startWatching(const QBNEID& eid, int periodSeconds) = 0;
    /// Ends the reports.
    virtual int stopWatching(const QBNEID& eid) = 0;
};

class QBT_API QBTProcessMonitor : public virtual QBNRequestModificator<QBTProcessMonitor>,
                                  public virtual QBTProcessMonitorBase {
protected:
    QBTProcessMonitor* getThis() override { return this; }
};

/// The update service.
class QBT_API QBTUp2dateBase : public QBNFunctional {
public:
    ~QBTUp2dateBase() override = default;

    /// Gives the service's settings.
    virtual int readUpdateConfig(QBTUpdateConfig& config) = 0;
    /// Stores the service's settings.
    virtual int writeUpdateConfig(const QBTUpdateConfig& config) = 0;
    /// Asks what is on offer.
    virtual int listUpdates(std::vector<boost::shared_ptr<QBTUpdate>>& updates) = 0;
    /// Fetches an update without installing it.
    virtual int downloadUpdate(const QBTUpdate& update) = 0;
    /// Installs an update, fetching it if need be.
    virtual int installUpdate(const QBTUpdate& update) = 0;
};

class QBT_API QBTUp2date : public virtual QBNRequestModificator<QBTUp2date>, public QBTUp2dateBase {
protected:
    QBTUp2date* getThis() override { return this; }
};

/// Problem reports, and the link over which a support desk reaches the node.
class QBT_API QBTSupportBase : public QBNFunctional {
public:
    ~QBTSupportBase() override = default;

    /// Collects the node's state for a report.
    virtual int prepareReport(const QBTProblemReportData& report, std::string& reportId) = 0;
    /// Sends it to the desk.
    virtual int sendReport(const std::string& reportId) = 0;
    /// Lists the reports that are kept.
    virtual int listReports(std::vector<std::string>& reportIds) = 0;
    /// Deletes one.
    virtual int deleteReport(const std::string& reportId) = 0;
    /// Lets the desk in.
    virtual int openLink(const QBTConnectionLinkInfo& link) = 0;
    /// Gives the ends of the open link.
    virtual int describeLink(QBTConnectionLinkInfo& link) = 0;
    /// Shuts the desk out again.
    virtual int closeLink() = 0;
};

class QBT_API QBTSupport : public virtual QBNRequestModificator<QBTSupport>, public QBTSupportBase {
protected:
    QBTSupport* getThis() override { return this; }
};

/// Samples: named configurations that environments start from.
class QBT_API QBTSampleMBase : public QBNFunctional {
public:
    ~QBTSampleMBase() override = default;

    /// Lists them.
    virtual int listSamples(std::vector<std::string>& names) = 0;
    /// Gives one.
    virtual int readSample(const std::string& name, QBTEnvConfig& config) = 0;
    /// Creates or replaces one.
    virtual int writeSample(const std::string& name, const QBTEnvConfig& config) = 0;
    /// Changes its name.
    virtual int renameSample(const std::string& name, const std::string& newName) = 0;
    /// Deletes it.
    virtual int deleteSample(const std::string& name) = 0;
    /// Makes one from an environment.
    virtual int captureSample(const QBNEID& eid, const std::string& name) = 0;
    /// Gives an environment its settings.
    virtual int applySample(const QBNEID& eid, const std::string& name) = 0;
};

class QBT_API QBTSampleM : public virtual QBNRequestModificator<QBTSampleM>,
                           public virtual QBTSampleMBase {
protected:
    QBTSampleM* getThis() override { return this; }
};

/// Figures on the use of resources. The kit does not hand this manager out.
class QBT_API QBTQxStatBase : public QBNFunctional {
public:
    ~QBTQxStatBase() override = default;

    /// Gives an environment's processor load.
    virtual int readCpuLoad(const QBNEID& eid, QBTVeCPULoad& load) = 0;
    /// Gives the node's processor load.
    virtual int readNodeCpuLoad(QBNCPULoad& load) = 0;
    /// Gives its use of the disk.
    virtual int readQuotaStats(const QBNEID& eid, QBTQuotaStats& stats) = 0;
    /// Gives all its resource counters.
    virtual int readCounters(const QBNEID& eid, std::vector<QBTUbc>& counters) = 0;
    /// Gives one counter.
    virtual int readCounter(const QBNEID& eid, const std::string& id, QBTUbc& counter) = 0;
    /// Starts its counters from zero.
    virtual int resetCounters(const QBNEID& eid) = 0;
    /// Gives its present traffic by class.
    virtual int readRates(const QBNEID& eid, std::vector<QBTInterfaceRate>& rates) = 0;
    /// Lists the environments whose counter is above its soft limit.
    virtual int listOverLimit(const std::string& id, QBNEIDList& eids) = 0;
};

class QBT_API QBTQxStat : public virtual QBNRequestModificator<QBTQxStat>, public QBTQxStatBase {
protected:
    QBTQxStat* getThis() override { return this; }
};

}  // namespace QBT
