// What the cache promises on Linux in particular.

#include <qbt/platform/services/folders.h>

#include <support/system.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>

#include <csignal>

#include "fixture.h"

namespace fs = std::filesystem;

namespace {

TEST_F(CacheTest, TheFileIsPrivateAndALinkIsNotFollowed) {
    support::writeFile(folder / "victim", "precious");
    fs::create_symlink(folder / "victim", path);
    EXPECT_FALSE(Cache::open(path));
    EXPECT_TRUE(QBT::TemplateCacheLogic::createInstance(path, false, false, 0, 16, 1 << 20));
    EXPECT_EQ(support::readFile(folder / "victim"), "precious");
    EXPECT_EQ(fs::symlink_status(path).permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(CacheTest, TheLockIsFlockOnTheFileItself) {
    const auto cache = Cache::open(path);
    const int descriptor = ::open(path.c_str(), O_RDONLY);
    {
        const Cache::FileLockGuard guard(*cache);
        EXPECT_NE(::flock(descriptor, LOCK_SH | LOCK_NB), 0);
    }
    EXPECT_EQ(::flock(descriptor, LOCK_EX | LOCK_NB), 0);
    ::close(descriptor);
}

TEST_F(CacheTest, GrowthThatTheDiskRefusesIsAPlainFailure) {
    const auto cache = openWith({"a"});
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    const rlimit small{8192, limit.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    ::setrlimit(RLIMIT_FSIZE, &small);
    const bool inserted = cache->insert("big", std::string(20'000, 'x'));
    ::setrlimit(RLIMIT_FSIZE, &limit);

    EXPECT_FALSE(inserted);
    EXPECT_TRUE(cache->getCopy("a"));
    EXPECT_TRUE(image().accountsForEveryByte());
}

TEST_F(CacheTest, ProtectedPagesAreReadOnlyOutsideTheLock) {
    const auto cache = Cache::open(path);
    cache->protectPages = true;
    ASSERT_TRUE(cache->insert("big", std::string(20'000, 'x')));
    EXPECT_DEATH(cache->header->valid = 0, "");
}

TEST_F(CacheTest, TheUploadsFolderIsTheUsersOwnByDefault) {
    support::setEnvironment("QBN_UPLOADS_DIR", "");
    support::setEnvironment("XDG_STATE_HOME", "");
    support::setEnvironment("HOME", folder / "home");
    const std::string uploads = QBN::QBNInstanceFolders().uploads();
    EXPECT_EQ(uploads, folder / "home/.local/state/qbn/uploads");
    EXPECT_EQ(fs::status(uploads).permissions(), fs::perms::owner_all);
}

}  // namespace
