// What the cache promises on Linux in particular.

#include <qbt/platform/services/folders.h>
#include <qbt/types/env_config.h>

#include <support/log.h>
#include <support/records.h>
#include <support/system.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include "fixture.h"

namespace fs = std::filesystem;

using QBT::QBTTemplateCachePrototype;
using support::CacheImage;

namespace {

/// Runs `work` in a child process, and stops it behind every instruction. Gives each state of the
/// watched bytes, which are all that a kill could leave of them.
std::vector<std::string> statesDuring(std::string_view watched, const std::function<void()>& work) {
    std::vector<std::string> states{std::string(watched)};
    const pid_t child = ::fork();
    if (child == 0) {
        if (::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) ::_exit(1);
        ::raise(SIGSTOP);
        work();
        ::_exit(0);
    }
    int status = 0;
    while (::waitpid(child, &status, 0) == child && WIFSTOPPED(status)) {
        if (states.back() != watched) states.emplace_back(watched);
        const bool crashed = WSTOPSIG(status) != SIGTRAP && WSTOPSIG(status) != SIGSTOP;
        if (crashed || ::ptrace(PTRACE_SINGLESTEP, child, nullptr, nullptr) != 0)
            ::kill(child, SIGKILL);
    }
    EXPECT_EQ(status, 0) << "the child failed, or could not be traced";
    return states;
}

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

TEST_F(CacheTest, AProcessKilledAtAnyPointOfARemovalLeavesNoWrongData) {
    const support::CapturedLog log;
    support::setEnvironment("QBN_UPLOADS_DIR", folder / "");
    const Keys keys{"k0", "k1", "k2"};
    auto victim = openWith(keys);
    // A removal in place, one by a copy, and the release of the old snapshot.
    const auto states =
        statesDuring({reinterpret_cast<char*>(victim->header), image().bytes.size()}, [&] {
            victim->remove("k0");
            const auto list = victim->getList();
            victim->remove("k1");
        });
    ASSERT_EQ(keysOf(*victim->getList()), Keys{"k2"});
    victim.reset();

    const auto expectRightOrNone = [&](QBT::TemplateCacheLogic& cache) {
        for (const std::string& key : keys) {
            const auto copy = cache.getCopy(key);
            EXPECT_TRUE(!copy || support::insertedData(copy->data()) == support::sampleData(key));
        }
    };

    for (std::size_t i = 0; i < states.size() && !HasFailure(); ++i) {
        SCOPED_TRACE(testing::Message() << "state " << i << " of " << states.size());
        support::writeFile(path, states.front());
        const auto survivor = QBTTemplateCachePrototype::createInstance();
        support::writeFile(path, states[i]);

        expectRightOrNone(*survivor);
        const auto opener =
            QBT::TemplateCacheLogic::createInstance(path, false, false, 0, 16, 1 << 20);
        ASSERT_TRUE(opener);
        expectRightOrNone(*opener);

        const auto goingOn = QBTTemplateCachePrototype::createInstance();
        EXPECT_EQ(goingOn == survivor, CacheImage{states[i]}.number(65, 4) == 1);
        ASSERT_TRUE(openWith({"z"}) && goingOn->getCopy("z"));
        const auto list = opener->getList();
        ASSERT_TRUE(list);
        for (const std::string& key : keysOf(*list)) EXPECT_EQ(goingOn->remove(key), 0);
        goingOn->reinit();
    }
    EXPECT_GT(states.size(), 30U);
    EXPECT_EQ(log.assertions(), 0);
}

TEST_F(CacheTest, ARemappingThatFailsGivesTheLockBack) {
    const int descriptor = ::dup(STDERR_FILENO);  // The lowest free one, which the cache gets next.
    ::close(descriptor);
    const auto cache = openWith({"a"});
    ASSERT_TRUE(fs::equivalent("/proc/self/fd/" + std::to_string(descriptor), path));
    ASSERT_TRUE(Cache::open(path)->insert("big", std::string(20'000, 'x')));

    // Through a read-only descriptor the file can be locked, but not mapped for writing.
    const int readOnly = ::open(path.c_str(), O_RDONLY);
    const int writable = ::dup(descriptor);
    ::dup2(readOnly, descriptor);
    EXPECT_EQ(cache->remove("a"), -9);
    EXPECT_EQ(::flock(writable, LOCK_EX | LOCK_NB), 0);

    ::dup2(writable, descriptor);
    EXPECT_EQ(cache->remove("a"), 0);
    ::close(readOnly);
    ::close(writable);
}

TEST_F(CacheTest, TheFileDoesNotTakeThePlaceOfAClosedStandardStream) {
    const int errors = ::dup(STDERR_FILENO);
    ::close(STDERR_FILENO);
    const auto cache = Cache::open(path);
    std::fputs("a line for the log\n", stderr);
    const CacheImage after = image();
    ::dup2(errors, STDERR_FILENO);
    ::close(errors);
    ASSERT_EQ(after.target(0), 80U);
    EXPECT_TRUE(cache->insert("a", "data"));
}

TEST_F(CacheTest, AnExitHandlerFindsWhatWasFirstUsedAfterItsRegistration) {
    support::setEnvironment("QBN_UPLOADS_DIR", folder / "");
    const auto useLibrary = [] {
        const auto cache = QBTTemplateCachePrototype::createInstance();
        QBT::QBTEnvConfig config;
        config.setOnBoot(true);
        config.setVeid(1);
        const Keys tags = support::childNames(support::xmlOf(config));
        if (!cache || cache->remove("a") != -6 || tags != Keys{"veid", "on_boot"}) ::_exit(1);
    };
    const auto useNowAndAtExit = [&] {
        std::atexit(useLibrary);
        useLibrary();
        std::exit(0);
    };
    EXPECT_EXIT(useNowAndAtExit(), testing::ExitedWithCode(0), "");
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
