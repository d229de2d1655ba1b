// Every object that the library builds when it is loaded, in the order of their construction.
// They are destroyed in reverse when it is unloaded. They stand in one file because the order
// between files is up to the linker.

#include <qbt/config/key_table.h>
#include <qbt/library/functionality.h>

namespace QBT {

const std::string EMPTY_STRING;
const std::string FAMILY_NAME = "korbalin";

template <class Derived, class Base>
using Factory = QBNDerivedParserFactoryT<Derived, Base>;

static Factory<QBTVtInfo, QBNVtInfo> vtInfoFactory;
static Factory<QBTVtSettings, QBNVtSettings> vtSettingsFactory;
static Factory<QBTEnvConfig, QBNEnvConfig> envConfigFactory;
QBNLock QBTEnvConfig::tagOrderLock;
const EnvTypeName QBTEnv::type = "korbalin";
static Factory<QBTEnv, QBNEnv> envFactory;
static const QBTEnvFactoryRegistrar envFactoryRegistrar;

const KeyTable keyTable = makeKeyTable();

const QBNGUID qbtVERealmID(0, 1);

static Factory<QBTNetVEth, QBNNetDevice> netVEthFactory;

const std::set<std::string> knownNodeKeys = makeKnownNodeKeys();

}  // namespace QBT
