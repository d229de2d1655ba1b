// What modules register in. It lives here so that it outlasts them all.

#include <qbt/binding/lock_guard.h>
#include <qbt/platform/records/env_factory.h>
#include <qbt/platform/records/family_roots.h>
#include <qbt/platform/records/package.h>

namespace QBN {

FamilyRegistry<QBNVtInfo>& QBNVtInfo::familyRegistry() { return moduleRegistry<QBNVtInfo>(); }
FamilyRegistry<QBNVtSettings>& QBNVtSettings::familyRegistry() {
    return moduleRegistry<QBNVtSettings>();
}
FamilyRegistry<QBNEnvConfig>& QBNEnvConfig::familyRegistry() {
    return moduleRegistry<QBNEnvConfig>();
}
FamilyRegistry<QBNEnv>& QBNEnv::familyRegistry() { return moduleRegistry<QBNEnv>(); }
FamilyRegistry<QBNLogOptions>& QBNLogOptions::familyRegistry() {
    return moduleRegistry<QBNLogOptions>();
}
FamilyRegistry<QBNNativeConfig>& QBNNativeConfig::familyRegistry() {
    return moduleRegistry<QBNNativeConfig>();
}
FamilyRegistry<QBNMigratorCloneOptions>& QBNMigratorCloneOptions::familyRegistry() {
    return moduleRegistry<QBNMigratorCloneOptions>();
}
FamilyRegistry<QBNCalculateHWNodeNotes>& QBNCalculateHWNodeNotes::familyRegistry() {
    return moduleRegistry<QBNCalculateHWNodeNotes>();
}
FamilyRegistry<QBNPackage>& QBNPackage::familyRegistry() { return moduleRegistry<QBNPackage>(); }
FamilyRegistry<QBNNetDevice>& QBNNetDevice::familyRegistry() {
    return moduleRegistry<QBNNetDevice>();
}

QBNEnvFactory& QBNEnvFactory::getInstance() {
    static QBNEnvFactory instance;
    return instance;
}

void QBNEnvFactory::registerEnv(const EnvTypeName& type,
                                boost::shared_ptr<QBNEnvChildFactory> factory) {
    const QBNLockGuard guard(&m_lock);
    const bool typeIsNew = m_factories.emplace(type, std::move(factory)).second;
    QBN_ASSERT(typeIsNew);
}

void QBNEnvFactory::unregisterEnv(const EnvTypeName& type) {
    const QBNLockGuard guard(&m_lock);
    m_factories.erase(type);
}

boost::shared_ptr<QBNEnvChildFactory> QBNEnvFactory::find(const EnvTypeName& type) const {
    const QBNLockGuard guard(&m_lock);
    const auto found = m_factories.find(type);
    return found == m_factories.end() ? nullptr : found->second;
}

}  // namespace QBN
