/*
 * Checks the identifier and the XML form of template objects, and the life of the cache that a
 * process shares. The identifier joins name, architecture, version, family, platform and lowest
 * eid with dots, and serves as the key in that cache.
 */
#include <support/log.h>
#include <support/records.h>
#include <support/system.h>

#include "fixture.h"

using namespace QBT;

namespace {

QBTTemplateObject sample() {
    QBTPackageQXTemplate package;
    package.name = "t";
    package.version = "5";
    package.architecture = "x86_64";
    package.os = QBNOS("linux", "s");
    return {QBNEID(0, 2), package};
}

// Empty parts keep their dots, but without eids the last part and its dot are absent. The platform
// appears even when its set flag is off. With osTemplate set and no eids, the family "s" is left
// out.
TEST(TemplateObject, StringId) {
    EXPECT_EQ(QBTTemplateObject().getStringID(), "....");
    QBTTemplateObject object = sample();
    object.eids.insert({0, 1});
    object.package.os.platform.setSet(false);
    EXPECT_EQ(object.getStringID(), "t.x86_64.5.s.linux.00000000-0000-0000-0000-000000000001");
    object.eids.clear();
    object.package.osTemplate = true;
    cache::Key key;
    object.getID(key);
    EXPECT_EQ(key.view(), "t.x86_64.5..linux");
}

TEST(TemplateObject, WireForm) {
    QBTTemplateObject object({0, 2}, {});
    object.package.name = "t";
    support::expectWireForm(
        object,
        "<r><id>t.....00000000-0000-0000-0000-000000000002</id>"
        "<eids><eid>00000000-0000-0000-0000-000000000002</eid></eids>"
        R"(<package xsi:type="qbt:package_qxtemplateType"><qbn:name>t</qbn:name><qbn:os/>)"
        "<os_template>0</os_template><e1499>0</e1499><uptodate>0</uptodate></package></r>",
        {"package"});
}

TEST_F(CacheTest, TheProcessWideCacheIsOpenedOnceAndAgainAfterClosing) {
    const support::CapturedLog log;
    support::writeFile(folder / "file", "");
    support::setEnvironment("QBN_UPLOADS_DIR", folder / "file");
    // A regular file stands where the folder should be. The failure must not stick, as the next
    // call succeeds with another folder.
    EXPECT_FALSE(QBTTemplateCachePrototype::createInstance());

    support::setEnvironment("QBN_UPLOADS_DIR", folder / "new/uploads");
    const auto first = QBTTemplateCachePrototype::createInstance();
    ASSERT_TRUE(first);
    EXPECT_EQ(QBTTemplateCachePrototype::createInstance(), first);

    cache::Key key;
    sample().getID(key);
    ASSERT_TRUE(Cache::open(folder / "new/uploads/template.cache")->insert(key, "described"));
    first->reinit();
    const auto second = QBTTemplateCachePrototype::createInstance();
    // first is still held, so its address can't have been reused and the comparison is meaningful.
    EXPECT_NE(second, first);
    EXPECT_EQ(support::insertedData(second->getCopy(key)->data()), "described");
    second->reinit();
    EXPECT_EQ(log.assertions(), 0);
}

}  // namespace
