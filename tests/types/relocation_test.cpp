#include <qbt/types/relocation.h>

#include <support/records.h>

#include <boost/make_shared.hpp>

using namespace QBT;
using namespace support;

namespace {

TEST(Relocation, CloneOptions) {
    QBTMigratorCloneOptions options;
    options.flag1857 = false;
    EXPECT_EQ(xmlOf(options), R"(<r xsi:type="rel:clone_optionsType"/>)");

    options.flag1857 = true;
    options.config = boost::make_shared<QBTEnvConfig>();
    options.config->setVeid(5);
    options.veids = {7, 3};
    expectRegisteredForm<QBNMigratorCloneOptions>(
        options,
        R"(<r xsi:type="rel:clone_optionsType"><e1857/><config xsi:type="qbt:venv_configType">)"
        "<qbt:veid>5</qbt:veid></config><veid>3</veid><veid>7</veid></r>");

    QBTMigratorCloneOptions read;
    ASSERT_EQ(readXml("<r/>", read), 0);
    EXPECT_TRUE(read.flag1857.isSet() && !read.flag1857.get());
    EXPECT_TRUE(read.config);
}

TEST(Relocation, NodeNotes) {
    expectWireForm(QBTExcludePath{"/t", false}, "<r><path>L3Q=</path><e1818>0</e1818></r>");
    expectWireForm(QBTCalculateHWNodeWarning{4, "w"}, "<r><e1224>w</e1224><e1405>4</e1405></r>");

    QBTCalculateHWNodeNotes notes;
    notes.warnings = {{4, "w"}};
    notes.excludePaths = {{"/t"}};
    expectRegisteredForm<QBNCalculateHWNodeNotes>(
        notes, R"(<r xsi:type="rel:hw_notesType"><exclude_path><path>L3Q=</path></exclude_path>)"
               "<warning><e1224>w</e1224><e1405>4</e1405></warning></r>");
}

}  // namespace
