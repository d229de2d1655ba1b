// Plays the agent: it links the base library only, and loads everything else.

#include <qbt/platform/records/env_factory.h>
#include <qbt/platform/records/family_roots.h>
#include <qbt/platform/records/package.h>

#include <support/files.h>
#include <support/messages.h>
#include <support/system.h>

#include <gmock/gmock.h>

#include <sstream>

using namespace QBN;
using support::Module;

namespace {

/// The entries of the base library's registries, by type key and by run-time type.
template <class... Base>
std::pair<std::size_t, std::size_t> countIn() {
    return {(QBNDerivedParserFactory<Base>::factories().size() + ...),
            (QBNDerivedParserFactory<Base>::factoriesByType().size() + ...)};
}

constexpr auto countFactories =
    countIn<QBNVtInfo, QBNVtSettings, QBNEnvConfig, QBNEnv, QBNLogOptions, QBNNativeConfig,
            QBNMigratorCloneOptions, QBNCalculateHWNodeNotes, QBNPackage, QBNNetDevice>;

std::string ask(const Module& client, const char* question) {
    std::ostringstream report;
    reinterpret_cast<void (*)(std::ostream&)>(client.function(question))(report);
    return report.str();
}

void expectLibraryToWork() {
    EXPECT_THAT(countFactories(), testing::Pair(11, 11));
    const auto factory = QBNEnvFactory::getInstance().find("korbalin");
    ASSERT_TRUE(factory);
    const auto message = newMessage();
    EXPECT_EQ(QBNFactoryItemWriter()(*message, factory->createEnv()), 0);
    EXPECT_EQ(message->getTypeKey(), "http://qbt.example/webservices/qbt/4.0.0/qbttypes:envType");

    const Module client(CLIENT_MODULE);
    EXPECT_EQ(ask(client, "describeUpdateFamily"),
              "8 8 http://qbt.example/webservices/qbt/4.0.0/qbtup2date:updateType");
    EXPECT_EQ(ask(client, "listConstants"), "use_vss 4 100 ");
    EXPECT_EQ(ask(client, "useLibrary"), "few 0 0 -6");
    {
        const Module provider(PROVIDER_MODULE);
        EXPECT_EQ(ask(client, "obtainManagers"), "local agent ");
    }
    EXPECT_EQ(ask(client, "obtainManagers"), "none none ");
}

TEST(Host, LoadingRegistersEverythingAndUnloadingLeavesNothing) {
    const support::TempFolder uploads;
    support::setEnvironment("QBN_UPLOADS_DIR", uploads / "");
    for (int cycle = 0; cycle < 5; ++cycle) {
        {
            const Module library(LIBRARY);
            EXPECT_TRUE(Module::isLoaded(LIBRARY));
            expectLibraryToWork();
        }
        EXPECT_FALSE(Module::isLoaded(LIBRARY));
        EXPECT_THAT(countFactories(), testing::Pair(0, 0));
        EXPECT_FALSE(QBNEnvFactory::getInstance().find("korbalin"));
    }
}

}  // namespace
