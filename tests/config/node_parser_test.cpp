#include <qbt/config/node_parser.h>

#include <gmock/gmock.h>

#include <sstream>

using namespace QBT;
using testing::ElementsAre;
using testing::Field;
using testing::Pair;

namespace {

std::string rewrite(const std::string& oldText, const QBTVtSettings& settings) {
    std::istringstream old(oldText);
    std::ostringstream out;
    EXPECT_EQ(QBTQXConfigBashParser::getInstance().putConfig(settings, out, &old, true), 0);
    return out.str();
}

TEST(NodeParser, ReadsEveryPairAndInterpretsThree) {
    QBTVtSettings settings;
    settings.configValues = {{"stale", "1"}};
    settings.offlineServices = std::vector<QBTRedirectService>{{"panel"}, {"mail", 25, {}, true}};
    std::istringstream in(
        "TEMPLATE=/first\nTEMPLATE=/last\nLOCKDIR=\nOFFLINE_SERVICE='unlisted  panel'\nMOTD=hi\n");
    ASSERT_EQ(QBTQXConfigBashParser::getInstance().getConfig(in, settings), 0);

    EXPECT_THAT(settings.configValues, ElementsAre(Pair("lockdir", ""), Pair("motd", "hi"),
                                                   Pair("offline_service", "unlisted  panel"),
                                                   Pair("template", "/first")));
    EXPECT_EQ(settings.templateDir.get(), "/last");
    EXPECT_TRUE(settings.lockDir.isSet());
    EXPECT_EQ(settings.lockDir.get(), "");
    EXPECT_THAT(settings.offlineServices.get(),
                ElementsAre(Field(&QBTRedirectService::enabled, true),
                            Field(&QBTRedirectService::enabled, false)));
}

TEST(NodeParser, TheThreeKeysAreWrittenFromTheirFields) {
    QBTVtSettings settings;
    settings.configValues = {
        {"banner", "hi"}, {"template", "/ignored"}, {"offline_service", "ignored"}};
    EXPECT_EQ(rewrite("", settings), "BANNER=\"hi\"\n");
    EXPECT_EQ(rewrite("TEMPLATE=/old\nOFFLINE_SERVICE=old\n", settings),
              "TEMPLATE=/old\nOFFLINE_SERVICE=old\nBANNER=\"hi\"\n");

    settings.templateDir = "/t";
    settings.lockDir = "/l";
    settings.offlineServices =
        std::vector<QBTRedirectService>{{"web", 1, {}, true}, {"off"}, {"mail", 2, {}, true}};
    EXPECT_EQ(rewrite("", settings),
              "LOCKDIR=\"/l\"\nTEMPLATE=\"/t\"\nBANNER=\"hi\"\nOFFLINE_SERVICE=\"web mail\"\n");

    settings.configValues.clear();
    EXPECT_EQ(rewrite("", settings), "LOCKDIR=\"/l\"\nTEMPLATE=\"/t\"\n");
    EXPECT_EQ(rewrite("OFFLINE_SERVICE=old\n", settings),
              "OFFLINE_SERVICE=\"web mail\"\nLOCKDIR=\"/l\"\nTEMPLATE=\"/t\"\n");
}

}  // namespace
