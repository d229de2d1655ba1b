/*
 * Builds the table that ties each fixed key of an environment's file to a codec, and the set of
 * known node keys. A codec is a template instantiated with a setter and a getter of QBTEnvConfig.
 * The aliases work out the value type from the getter, so a row names only the two accessors and,
 * where needed, the delimiters. The parser then finds a codec by key and calls it without knowing
 * the property's type.
 */
#include <qbt/config/codecs.h>
#include <qbt/config/key_table.h>

#include <boost/make_shared.hpp>

namespace QBT {
namespace {

using Config = QBTEnvConfig;

/// One value in the text form of its type.
template <auto setter, auto getter, class Value = typename PropertyOf<getter>::value_type>
using Formatted =
    QBTBashParseString<setter, getter, FromStringConverter<Value>, ToStringConverter<Value>>;

/// A list of records, each in the text form of its type.
template <auto setter, auto getter, class Delimiters = spaceDelimiterProvider,
          class Item = typename PropertyOf<getter>::value_type::value_type>
using FormattedList = QBTBashParseGenericList<setter, getter, FromStringConverter<Item>,
                                              ToStringConverter<Item>, Delimiters>;

// The codec is held through its base class. Codecs have no state, so one object per row serves
// every configuration and thread.
template <class Codec>
KeyTable::value_type row(const char* key) {
    return {key, boost::make_shared<Codec>()};
}

}  // namespace

// Keys are in lower case because lookups are exact; writeAssignment turns "onboot" into ONBOOT.
// The map sorts them, so the order of rows does not affect the order in which keys are written. A
// key listed twice would keep only one of its codecs. "netif" and "ip_address" are also spelled
// out in the environment parser, and both places must agree.
KeyTable makeKeyTable() {
    return {
        row<QBTBashParseString<&Config::setVERootVar, &Config::getVERootVar>>("ve_root"),
        row<QBTBashParseString<&Config::setVEPrivateVar, &Config::getVEPrivateVar>>("ve_private"),
        row<QBTBashParseBool<&Config::setOfflineManagement, &Config::getOfflineManagement>>(
            "offline_management"),
        row<QBTBashParseBool<&Config::setOnBoot, &Config::getOnBoot>>("onboot"),
        row<QBTBashParseBool<&Config::setDisabled, &Config::getDisabled>>("disabled"),
        row<QBTBashParseStringNotEmpty<&Config::setHostname, &Config::getHostname>>("hostname"),
        row<Formatted<&Config::setOsTemplate, &Config::getOsTemplate>>("ostemplate"),
        row<Formatted<&Config::setDistribution, &Config::getDistribution>>("distribution"),
        row<QBTBashParseStringList<&Config::setNameservers, &Config::getNameservers>>("nameserver"),
        row<FormattedList<&Config::setAddresses, &Config::getAddresses>>("ip_address"),
        row<FormattedList<&Config::setTemplates, &Config::getTemplates>>("templates"),
        row<FormattedList<&Config::setNetVEths, &Config::getNetVEths, semicolonDelimiterProvider>>(
            "netif"),
        row<QBTBashParseStringList<&Config::setOfflineServices, &Config::getOfflineServices>>(
            "offline_service"),
        row<QBTBashParseStringList<&Config::setIPTables, &Config::getIPTables>>("iptables"),
        row<QBTBashParseStringNotEmpty<&Config::setName, &Config::getName>>("name"),
        row<QBTBashParseStringNotEmpty<&Config::setDescription, &Config::getDescription>>(
            "description"),
        row<QBTBashParseStringList<&Config::setSearchDomains, &Config::getSearchDomains>>(
            "searchdomain"),
        row<FormattedList<&Config::setRatesList, &Config::getRatesList>>("rate"),
        row<QBTBashParseString<&Config::setSLMMode, &Config::getSLMMode>>("slmmode"),
        row<Formatted<&Config::setVEType, &Config::getVEType>>("ve_type"),
        row<QBTBashParseString<&Config::setUUID, &Config::getUUID>>("uuid"),
        row<QBTBashParseString<&Config::setOriginSample, &Config::getOriginSample>>(
            "origin_sample"),
        row<QBTBashParseBool<&Config::setRateBound, &Config::getRateBound>>("ratebound"),
        row<Formatted<&Config::setArchitecture, &Config::getArchitecture>>("arch"),
        row<QBTBashParsePlatform>("platform"),
        {"", nullptr},
    };
}

// Made from constexpr names only, so the result does not depend on which global is initialised
// first.
std::set<std::string> makeKnownNodeKeys() { return {nodeKey::templateDir, nodeKey::lockDir, ""}; }

}  // namespace QBT
