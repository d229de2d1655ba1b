#include <qbt/binding/lock_guard.h>
#include <qbt/platform/services/text.h>
#include <qbt/types/env_config.h>

#include <iterator>
#include <map>
#include <string_view>
#include <utility>

namespace QBT {
namespace {

constexpr const char* tagNames[] = {"veid",
                                    "ve_root",
                                    "ve_private",
                                    "on_boot",
                                    "template",
                                    "disabled",
                                    "offline_management",
                                    "os_template",
                                    "distribution",
                                    "capability",
                                    "iptables",
                                    "config_customized",
                                    "class_id",
                                    "ve_type",
                                    "offline_service",
                                    "wins_server",
                                    "net_device",
                                    "ts_license_server",
                                    "ts_mode",
                                    "uuid",
                                    "allow_reboot",
                                    "rate_bound",
                                    "interface_rate",
                                    "slm_mode",
                                    "origin_sample",
                                    "is_sample"};

void fillOnce(std::map<std::string, int>& order, QBNLock& lock) {
    const QBNLockGuard guard(&lock);
    if (!order.empty()) return;
    std::map<std::string, int> filled;
    for (const char* name : tagNames) filled.emplace(name, static_cast<int>(filled.size()));
    order.swap(filled);
}

void replaceAll(std::string& text, std::string_view pattern, const std::string& replacement) {
    for (auto at = text.find(pattern); at != text.npos; at = text.find(pattern, at)) {
        text.replace(at, pattern.size(), replacement);
    }
}

/// The level between `QBTEnvConfig::Writer` and the base library's writer.
struct VirtualConfigWriter : QBNWriterBase {
    static int getNSID() { return namespaceId::virtualEnv; }
    static int getTypeID() { return typeId::virtualEnvConfig; }
    int operator()(QBNMessageIterator& it, const QBNVEnvConfig& in) const {
        return writeBase<QBNEnvConfig>(it, in);
    }
};

}  // namespace

QBTEnvConfig::QBTEnvConfig(const QBNMessageIterator* message, EnvConfigType /*type*/)
    : QBNVEnvConfig(message) {}

QBTEnvConfig::QBTEnvConfig(const QBNEnvConfig& other) : QBNVEnvConfig(other) {}

QBTEnvConfig::QBTEnvConfig(boost::shared_ptr<QBNEnvCoreBasic> core)
    : QBNVEnvConfig(std::move(core)) {}

int QBTEnvConfig::Writer::operator()(QBNMessageIterator& it, const QBTEnvConfig& in) const {
    return writeTyped(it, in, VirtualConfigWriter());
}

int QBTEnvConfig::getPositionOfTheTag(const std::string& tag) const {
    fillOnce(tagOrder, tagOrderLock);
    const auto found = tagOrder.find(tag);
    return found == tagOrder.end() ? -1 : found->second;
}

int QBTEnvConfig::readVeid(const QBNEnvConfig& config, int& out) {
    // A member pointer reaches the protected member of an object that is not of this class.
    const auto& message = config.*&QBTEnvConfig::m_message;
    return message ? readField(*message, out, element::veid) : -1;
}

int QBTEnvConfig::setVeid(const int& veid) {
    return setProperty(QBNOptionalProperty(veid), element::veid, namespaceUri::types);
}

bool QBTEnvConfig::MatchVeid::operator()(int veid,
                                         const boost::shared_ptr<const QBNEnv>& env) const {
    int actual = 0;
    return readVeid(env->getVirtualConfig(), actual) == 0 && actual == veid;
}

bool QBTEnvConfig::MatchVeidParent::operator()(const boost::shared_ptr<const QBNEnv>& env) const {
    return env->getParentEID() == parent && MatchVeid()(veid, env);
}

void QBTEnvConfig::veidSubstitute(int veid, std::string& text) {
    const std::string number = intToStr(veid);
    replaceAll(text, "$VEID", number);
    replaceAll(text, "${VEID}", number);
}

int QBTEnvConfig::getPath(int pathId, std::string& out) const {
    OptionalText path;
    int veid = 0;
    if (getProperty(path, pathId) != 0 || !path.isSet() || getVeid(veid) != 0) return -1;
    out = path.get();
    veidSubstitute(veid, out);
    return 0;
}

int QBTEnvConfig::getVERoot(std::string& out) const { return getPath(element::veRoot, out); }
int QBTEnvConfig::getVEPrivate(std::string& out) const { return getPath(element::vePrivate, out); }

int QBTEnvConfig::getVERootVar(OptionalText& out) const {
    return getProperty(out, element::veRoot);
}
int QBTEnvConfig::setVERootVar(const OptionalText& in) {
    return setProperty(in, element::veRoot, namespaceUri::types);
}

int QBTEnvConfig::getVEPrivateVar(OptionalText& out) const {
    return getProperty(out, element::vePrivate);
}
int QBTEnvConfig::setVEPrivateVar(const OptionalText& in) {
    return setProperty(in, element::vePrivate, namespaceUri::types);
}

int QBTEnvConfig::getOnBoot(OptionalFlag& out) const { return getProperty(out, element::onBoot); }
int QBTEnvConfig::setOnBoot(const OptionalFlag& in) {
    return setProperty(in, element::onBoot, namespaceUri::types);
}

int QBTEnvConfig::getRateBound(OptionalFlag& out) const {
    return getProperty(out, element::rateBound);
}
int QBTEnvConfig::setRateBound(const OptionalFlag& in) {
    return setProperty(in, element::rateBound, namespaceUri::types);
}

int QBTEnvConfig::getOfflineManagement(OptionalFlag& out) const {
    return getProperty(out, element::offlineManagement);
}
int QBTEnvConfig::setOfflineManagement(const OptionalFlag& in) {
    return setProperty(in, element::offlineManagement, namespaceUri::types);
}

int QBTEnvConfig::getSLMMode(OptionalText& out) const { return getProperty(out, element::slmMode); }
int QBTEnvConfig::setSLMMode(const OptionalText& in) {
    return setProperty(in, element::slmMode, namespaceUri::types);
}

int QBTEnvConfig::getSample(OptionalFlag& out) const { return getProperty(out, element::isSample); }
int QBTEnvConfig::setSample(const OptionalFlag& in) {
    return setProperty(in, element::isSample, namespaceUri::types);
}

int QBTEnvConfig::getAllowReboot(OptionalFlag& out) const {
    return getProperty(out, "allow_reboot");
}
int QBTEnvConfig::setAllowReboot(const OptionalFlag& in) {
    return setProperty(in, "allow_reboot", namespaceUri::types);
}

int QBTEnvConfig::getUUID(OptionalText& out) const { return getProperty(out, "uuid"); }
int QBTEnvConfig::setUUID(const OptionalText& in) {
    return setProperty(in, "uuid", namespaceUri::types);
}

int QBTEnvConfig::getOriginSample(OptionalText& out) const {
    return getProperty(out, "origin_sample");
}
int QBTEnvConfig::setOriginSample(const OptionalText& in) {
    return setProperty(in, "origin_sample", namespaceUri::types);
}

int QBTEnvConfig::getTSMode(QBNOptionalProperty<int>& out) const {
    return getProperty(out, "ts_mode");
}
int QBTEnvConfig::setTSMode(const QBNOptionalProperty<int>& in) {
    return setProperty(in, "ts_mode", namespaceUri::types);
}

int QBTEnvConfig::getOsTemplate(QBNOptionalProperty<QBTTemplate>& out) const {
    return getProperty(out, element::osTemplate);
}
int QBTEnvConfig::setOsTemplate(const QBNOptionalProperty<QBTTemplate>& in) {
    return setProperty(in, element::osTemplate, namespaceUri::types);
}

int QBTEnvConfig::getDistribution(QBNOptionalProperty<QBTDistribution>& out) const {
    return getProperty(out, element::distribution);
}
int QBTEnvConfig::setDistribution(const QBNOptionalProperty<QBTDistribution>& in) {
    return setProperty(in, element::distribution, namespaceUri::types);
}

int QBTEnvConfig::getVEType(QBNOptionalProperty<QBTVPSType>& out) const {
    return getProperty(out, "ve_type");
}
int QBTEnvConfig::setVEType(const QBNOptionalProperty<QBTVPSType>& in) {
    return setProperty(in, "ve_type", namespaceUri::types);
}

int QBTEnvConfig::getNetVEths(OptionalList<QBTNetVEth>& out) const {
    return getListProperty(out, element::netDevice, std::back_inserter(out.value()));
}
int QBTEnvConfig::getAllNetVEths(OptionalList<QBTNetVEth>& out) const {
    return getListProperty(out, element::netDevice, std::back_inserter(out.value()),
                           /*whole=*/true);
}
int QBTEnvConfig::setNetVEths(const OptionalList<QBTNetVEth>& in) {
    return setListProperty(in, element::netDevice, namespaceUri::types);
}

int QBTEnvConfig::getTemplates(OptionalList<QBTTemplate>& out) const {
    return getListProperty(out, element::appTemplate, std::back_inserter(out.value()));
}
int QBTEnvConfig::setTemplates(const OptionalList<QBTTemplate>& in) {
    return setListProperty(in, element::appTemplate, namespaceUri::types);
}

int QBTEnvConfig::getRatesList(OptionalList<QBTInterfaceRate>& out) const {
    return getListPropertyByName(out, "interface_rate", std::back_inserter(out.value()));
}
int QBTEnvConfig::setRatesList(const OptionalList<QBTInterfaceRate>& in) {
    return setListPropertyByName(in, "interface_rate", namespaceUri::types);
}

int QBTEnvConfig::getWinsServers(OptionalList<QBNIPAddress>& out) const {
    return getListPropertyByName(out, "wins_server", std::back_inserter(out.value()));
}
int QBTEnvConfig::setWinsServers(const OptionalList<QBNIPAddress>& in) {
    return setListPropertyByName(in, "wins_server", namespaceUri::types);
}

int QBTEnvConfig::getTSLicenseServers(OptionalTextSet& out) const {
    return getListPropertyByName(out, "ts_license_server");
}
int QBTEnvConfig::setTSLicenseServers(const OptionalTextSet& in) {
    return setListPropertyByName(in, "ts_license_server", namespaceUri::types);
}

int QBTEnvConfig::getOfflineServices(OptionalTextSet& out) const {
    return getListProperty(out, element::offlineService);
}
int QBTEnvConfig::setOfflineServices(const OptionalTextSet& in) {
    return setListProperty(in, element::offlineService, namespaceUri::types);
}

int QBTEnvConfig::getIPTables(OptionalTextSet& out) const {
    return getListProperty(out, element::iptables);
}
int QBTEnvConfig::setIPTables(const OptionalTextSet& in) {
    return setListProperty(in, element::iptables, namespaceUri::types);
}

int QBTEnvConfig::getCapabilities(QBNOptionalProperty<std::set<QBTEnvCapability>>& out) const {
    return getListProperty(out, element::capability);
}
int QBTEnvConfig::setCapabilities(const QBNOptionalProperty<std::set<QBTEnvCapability>>& in) {
    return setListProperty(in, element::capability, namespaceUri::types);
}

int QBTEnvConfig::getCapability(QBNOptionalProperty<QBTEnvCapability>& capability) const {
    return getListItem(capability, element::capability);
}
int QBTEnvConfig::setCapability(const QBNOptionalProperty<QBTEnvCapability>& capability) {
    return setListItem(capability, element::capability);
}

}  // namespace QBT
