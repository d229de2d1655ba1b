/*
 * Builds environment objects whose configuration is a `QBTEnvConfig`, finds a title to show for
 * them, and registers their factory under the family name. Most of the state lives in the base
 * class, so the constructors mainly choose what to pass to it.
 */
#include <qbt/binding/constants.h>
#include <qbt/platform/services/text.h>
#include <qbt/types/env.h>

#include <boost/make_shared.hpp>

#include <utility>

namespace QBT {

QBTEnv::QBTEnv() : QBTEnv(QBNEID(), boost::make_shared<QBTEnvConfig>()) {}

QBTEnv::QBTEnv(const QBNEID& eid, const boost::shared_ptr<QBTEnvConfig>& config)
    : QBNEnv(eid, config) {}

QBTEnv::QBTEnv(const QBNEnv& other)
    : QBNEnv(other.getEID(), borrowConfig(other), borrowVirtualConfig(other)) {
    // The base constructor used here takes just the ID and the two configurations, so parent,
    // status and the alert type for each reason are carried over one by one.
    setParentEID(other.getParentEID());
    setStatus(other.getStatus());
    for (const auto reason : QBNAlertData::reasons)
        setAlertType(reason, other.getAlertType(reason));
}

QBTEnv::QBTEnv(boost::shared_ptr<QBNEnvCoreBasic> core)
    : QBNEnv(boost::make_shared<QBTEnvConfig>(), std::move(core)) {}

std::string QBTEnv::getTitle() const {
    // The order matters: the virtual configuration is asked before the other one.
    const QBNEnvConfig* const configs[] = {&getVirtualConfig(), &getConfig()};

    // Getters form the outer loop, so a name in either configuration wins over a hostname in both.
    for (const auto getter : {&QBNEnvConfig::getName, &QBNEnvConfig::getHostname}) {
        for (const QBNEnvConfig* config : configs) {
            QBNEnvConfig::OptionalText text;
            (config->*getter)(text);
            // Being set is enough; an empty name is returned as it is.
            if (text.isSet()) return text.get();
        }
    }
    // With neither name nor hostname, a readable number gives a title such as "#101".
    if (int veid = 0; QBTEnvConfig::readVeid(getVirtualConfig(), veid) == 0)
        return '#' + intToStr(veid);
    for (const QBNEnvConfig* config : configs) {
        QBNEnvConfig::OptionalList<QBNIPAddress> addresses;
        config->getAddresses(addresses);
        if (addresses.isSet() && !addresses->empty()) return addresses->front().address;
    }
    // The last resort, when no configuration has an address either.
    return getEID().toString();
}

int QBTEnv::Writer::operator()(QBNMessageIterator& it, const QBTEnv& in) const {
    return writeBase<QBNEnv>(it, in);
}

QBTEnvFactoryRegistrar::QBTEnvFactoryRegistrar() {
    using Factory = QBNEnvChildFactoryT<QBTEnv, QBTEnvConfig>;
    QBNEnvFactory::getInstance().registerEnv(FAMILY_NAME, boost::make_shared<Factory>());
}

QBTEnvFactoryRegistrar::~QBTEnvFactoryRegistrar() {
    // Uses the same key as the constructor, so the factory stays registered for as long as the
    // registrar exists.
    QBNEnvFactory::getInstance().unregisterEnv(FAMILY_NAME);
}

}  // namespace QBT
