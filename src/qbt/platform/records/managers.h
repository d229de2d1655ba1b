#pragma once

#include <qbt/platform/records/env.h>
#include <qbt/platform/records/functional.h>
#include <qbt/platform/records/package.h>

#include <boost/shared_ptr.hpp>

#include <string>
#include <vector>

// The managers that are common to every kind of environment.
namespace QBN {

/// The life of environments.
class QBN_API QBNEnvMBase : public QBNFunctional {
public:
    ~QBNEnvMBase() override = default;

    /// Makes a stopped environment.
    virtual int createEnv(const QBNEnvConfig& config, QBNEID& created) = 0;
    /// Deletes a stopped environment with its data.
    virtual int destroyEnv(const QBNEID& eid) = 0;
    /// Takes over an environment that lies on disk.
    virtual int attachEnv(const std::string& path, QBNEID& attached) = 0;
    /// Forgets an environment, but keeps its data.
    virtual int detachEnv(const QBNEID& eid) = 0;
    /// Lists every environment.
    virtual int listEnvs(QBNEIDList& eids) = 0;
    /// Looks an environment up by its name.
    virtual int findEnv(const std::string& name, QBNEID& found) = 0;
    /// Gives the whole record.
    virtual int describeEnv(const QBNEID& eid, boost::shared_ptr<QBNEnv>& env) = 0;
    /// Gives the status alone.
    virtual int readStatus(const QBNEID& eid, QBNEnvStatus& status) = 0;
    /// Gives the stored configuration.
    virtual int readConfig(const QBNEID& eid, QBNEnvConfig& config) = 0;
    /// Replaces the properties that `changes` has.
    virtual int changeConfig(const QBNEID& eid, const QBNEnvConfig& changes) = 0;
    /// Changes the name.
    virtual int renameEnv(const QBNEID& eid, const std::string& name) = 0;
    /// Boots it.
    virtual int startEnv(const QBNEID& eid) = 0;
    /// Shuts it down in order.
    virtual int stopEnv(const QBNEID& eid) = 0;
    /// Ends it at once.
    virtual int haltEnv(const QBNEID& eid) = 0;
    /// Shuts it down and boots it again.
    virtual int restartEnv(const QBNEID& eid) = 0;
    /// Freezes its processes.
    virtual int pauseEnv(const QBNEID& eid) = 0;
    /// Lets its frozen processes go on.
    virtual int continueEnv(const QBNEID& eid) = 0;
    /// Allows it to be started.
    virtual int enableEnv(const QBNEID& eid) = 0;
    /// Forbids it to be started.
    virtual int disableEnv(const QBNEID& eid) = 0;
    /// Returns once it is in that state.
    virtual int waitForState(const QBNEID& eid, int state) = 0;
    /// Acknowledges an alert.
    virtual int clearAlert(const QBNEID& eid, QBNAlertData::AlertReason reason) = 0;
    /// Gives what has been done to it.
    virtual int readJournal(const QBNEID& eid, std::vector<std::string>& lines) = 0;
};

class QBN_API QBNEnvM : public virtual QBNRequestModificator<QBNEnvM>, public virtual QBNEnvMBase {
protected:
    QBNEnvM* getThis() override { return this; }
};

/// The software in environments.
class QBN_API QBNPkgMBase : public QBNFunctional {
public:
    ~QBNPkgMBase() override = default;

    /// Lists what is installed.
    virtual int listInstalled(const QBNEID& eid, std::vector<QBNPackage>& packages) = 0;
    /// Lists what could be installed.
    virtual int listAvailable(const QBNEID& eid, std::vector<QBNPackage>& packages) = 0;
    /// Gives a package's whole record.
    virtual int describePackage(const std::string& name,
                                boost::shared_ptr<QBNPackage>& package) = 0;
    /// Installs it with what it needs.
    virtual int installPackage(const QBNEID& eid, const QBNPackage& package) = 0;
    /// Brings it to its newest version.
    virtual int upgradePackage(const QBNEID& eid, const std::string& name) = 0;
    /// Uninstalls it.
    virtual int removePackage(const QBNEID& eid, const std::string& name) = 0;
    /// Compares its files with the originals.
    virtual int verifyPackage(const QBNEID& eid, const std::string& name, bool& intact) = 0;
    /// Reads the package sources again.
    virtual int refreshCatalogue() = 0;
};

class QBN_API QBNPkgM : public virtual QBNRequestModificator<QBNPkgM>, public virtual QBNPkgMBase {
protected:
    QBNPkgM* getThis() override { return this; }
};

/// The network devices of environments.
class QBN_API QBNNetworkMBase : public QBNFunctional {
public:
    ~QBNNetworkMBase() override = default;

    /// Lists its devices.
    virtual int listDevices(const QBNEID& eid,
                            std::vector<boost::shared_ptr<QBNNetDevice>>& devices) = 0;
    /// Gives it another device.
    virtual int addDevice(const QBNEID& eid, const QBNNetDevice& device) = 0;
    /// Replaces the device of the same name.
    virtual int changeDevice(const QBNEID& eid, const QBNNetDevice& device) = 0;
    /// Takes a device away.
    virtual int removeDevice(const QBNEID& eid, const std::string& ifname) = 0;
};

class QBN_API QBNNetworkM : public virtual QBNRequestModificator<QBNNetworkM>,
                            public virtual QBNNetworkMBase {
protected:
    QBNNetworkM* getThis() override { return this; }
};

}  // namespace QBN
