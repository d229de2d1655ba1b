#pragma once

#include <qbt/platform/records/env.h>

#include <boost/shared_ptr.hpp>

#include <map>
#include <utility>

namespace QBN {

/// Makes the environments and configurations of one kind. Safe from any thread.
class QBN_API QBNEnvChildFactory {
public:
    virtual boost::shared_ptr<QBNEnv> createEnv(boost::shared_ptr<QBNEnvCoreBasic> core) = 0;
    virtual boost::shared_ptr<QBNEnv> createEnv() = 0;
    virtual boost::shared_ptr<QBNVEnvConfig> createEnvConfig(
        boost::shared_ptr<QBNEnvCoreBasic> core) = 0;
    virtual ~QBNEnvChildFactory() = default;
};

/// `Env` and `Config` admit this template as a friend, for their constructors from a core object.
template <class Env, class Config>
class QBNEnvChildFactoryT : public QBNEnvChildFactory {
public:
    boost::shared_ptr<QBNEnv> createEnv(boost::shared_ptr<QBNEnvCoreBasic> core) override {
        return boost::shared_ptr<QBNEnv>(new Env(std::move(core)));
    }

    boost::shared_ptr<QBNEnv> createEnv() override { return boost::make_shared<Env>(); }

    boost::shared_ptr<QBNVEnvConfig> createEnvConfig(
        boost::shared_ptr<QBNEnvCoreBasic> core) override {
        return boost::shared_ptr<QBNVEnvConfig>(new Config(std::move(core)));
    }
};

/// The process-wide registry of environment kinds. Safe from any thread.
class QBN_API QBNEnvFactory {
public:
    static QBNEnvFactory& getInstance();

    /// A second factory for one type is reported as a broken invariant, and the first stays.
    void registerEnv(const EnvTypeName& type, boost::shared_ptr<QBNEnvChildFactory> factory);
    void unregisterEnv(const EnvTypeName& type);

    /// The factory of that type, or null. Drop it before the module that registered it unloads.
    boost::shared_ptr<QBNEnvChildFactory> find(const EnvTypeName& type) const;

private:
    QBNEnvFactory() = default;

    mutable QBNLock m_lock;
    std::map<EnvTypeName, boost::shared_ptr<QBNEnvChildFactory>> m_factories;
};

}  // namespace QBN
