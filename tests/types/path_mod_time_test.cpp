#include <qbt/platform/services/files.h>
#include <qbt/types/path_mod_time.h>

#include <support/files.h>

#include <gtest/gtest.h>

#include <ctime>

using namespace QBT;

namespace {

TEST(PathModTime, AMissingFileIsAlwaysModifiedAndIsNotCreated) {
    const support::TempFolder folder;
    const std::string path = folder / "missing";
    QBTPathModTime seen{5};
    EXPECT_EQ(seen.modify(path.c_str()), -1);
    EXPECT_TRUE(seen.isModified(path.c_str()));
    EXPECT_EQ(seen.mtime, 5);
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST(PathModTime, AChangeIsReportedUntilItsSecondHasPassed) {
    const support::TempFolder folder;
    const std::string path = folder / "watched";
    support::writeFile(path, "content");
    ASSERT_EQ(setFileTimes(path.c_str(), 1'000'000'000), 0);

    QBTPathModTime seen;
    EXPECT_TRUE(seen.isModified(path.c_str()));
    EXPECT_FALSE(seen.isModified(path.c_str()));
    EXPECT_EQ(seen.mtime, 1'000'000'000);

    // Repeated until the steps have all fallen within one second.
    std::time_t now = 0;
    bool reportedTwice = false;
    while (now != std::time(nullptr)) {
        now = std::time(nullptr);
        ASSERT_EQ(seen.modify(path.c_str()), 0);
        reportedTwice = seen.isModified(path.c_str()) && seen.isModified(path.c_str());
    }
    EXPECT_TRUE(reportedTwice);
    EXPECT_EQ(seen.mtime, now - 1);
    EXPECT_EQ(support::readFile(path), "content");
}

}  // namespace
