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
std::map<std::string, int> QBTEnvConfig::tagOrder;
const EnvTypeName QBTEnv::type = "korbalin";
static Factory<QBTEnv, QBNEnv> envFactory;
static const QBTEnvFactoryRegistrar envFactoryRegistrar;

const KeyTable keyTable = makeKeyTable();

static Factory<QBTLogOptions, QBNLogOptions> logOptionsFactory;
static Factory<QBTNativeConfig, QBNNativeConfig> nativeConfigFactory;

const QBNGUID qbtVERealmID(0, 1);

}  // namespace QBT

QBT::QBTLibFunctionality QBN::QBNFunctionality<QBT::QBTLibFunctionality>::m_kit;

namespace QBT {

static Factory<QBTMigratorCloneOptions, QBNMigratorCloneOptions> cloneOptionsFactory;
static Factory<QBTCalculateHWNodeNotes, QBNCalculateHWNodeNotes> nodeNotesFactory;

static Factory<QBTPackageQXTemplate, QBNPackage> templateFactory;
static Factory<QBTPackageQXTemplateStd, QBNPackage> standardTemplateFactory;

const QBTQVTune::SpecialNames QBTQVTune::specialNames = {{"QOS", &QBTQVTune::addQOStoIndex}};

static Factory<QBTUpdate, QBTUpdate> updateFactory(/*isDefault=*/true);
static Factory<QBTSystemUpdate, QBTUpdate> systemUpdateFactory;
static Factory<QBTDXRUpdate, QBTUpdate> dxrUpdateFactory;
static Factory<QBTWindowsSystemUpdate, QBTUpdate> windowsSystemUpdateFactory;
static Factory<QBTAppTemplateUpdate, QBTUpdate> appTemplateUpdateFactory;
static Factory<QBTTemplateUpdate, QBTUpdate> templateUpdateFactory;
static Factory<QBTOsTemplateUpdate, QBTUpdate> osTemplateUpdateFactory;
static Factory<QBTJxTemplateUpdate, QBTUpdate> jxTemplateUpdateFactory;

const EnumNames downloadModeNames = {
    {downloadMode::disabled, "disabled"},
    {downloadMode::automatic, "automatic"},
    {downloadMode::autoDownload, "auto_download"},
    {downloadMode::manual, "manual"},
};
const EnumNames proxyTypeNames = {
    {proxyType::explorer, "explorer"},
    {proxyType::custom, "custom"},
    {proxyType::noProxy, "no_proxy"},
};
const EnumNames weekdayNames = {
    {0, ""},          {1, "sunday"},   {2, "monday"}, {3, "tuesday"},
    {4, "wednesday"}, {5, "thursday"}, {6, "friday"}, {7, "saturday"},
};
const EnumNames systemUpdateKindNames = {
    {systemUpdateKind::none, ""},
    {systemUpdateKind::hotfix, "hotfix"},
    {systemUpdateKind::servicePack, "servicepack"},
    {systemUpdateKind::version, "version"},
};

static Factory<QBTNetVEth, QBNNetDevice> netVEthFactory;

const std::set<std::string> knownNodeKeys = makeKnownNodeKeys();

QBNLock QBTTemplateCachePrototype::instanceLock;
boost::intrusive_ptr<QBTTemplateCachePrototype> QBTTemplateCachePrototype::instance;

}  // namespace QBT
