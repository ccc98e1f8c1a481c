// One game per folder: the lock holds against another process, not against ourselves, and
// a process that finds it taken has written nothing.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/platform/FileSystem.h"
#include "engine/platform/InstanceLock.h"
#include "engine/platform/QuitSignals.h"
#include "support/TempFolder.h"

using engine::FileSystem;
using engine::InstanceLock;

namespace {

class InstanceLockTest : public testing_support::TempFolder {
protected:
    void TearDown() override {
        InstanceLock::ReleaseAll();
        TempFolder::TearDown();
    }
    // What Acquire answers in another process.
    static InstanceLock::Result InAnotherProcess(const std::string& dir) {
        pid_t pid = ::fork();
        if (pid == 0) {
            // A forked child shares our locks; a process of its own starts with none.
            InstanceLock::ReleaseAll();
            std::string problem;
            _exit(static_cast<int>(InstanceLock::Acquire(dir, problem)));
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
        return static_cast<InstanceLock::Result>(WEXITSTATUS(status));
    }
};

}  // namespace

TEST_F(InstanceLockTest, ASecondProcessFindsTheFolderInUseAndChangesNothing) {
    std::string problem;
    ASSERT_EQ(InstanceLock::Acquire(data, problem), InstanceLock::Result::Held) << problem;
    // The same folder again, under another name: still ours.
    EXPECT_EQ(InstanceLock::Acquire(data + "/.", problem), InstanceLock::Result::Held);
    FileSystem::WriteText(File("saved"), "mine");
    const auto before = FilesIn(data);
    const auto lockTime = std::filesystem::last_write_time(File(InstanceLock::kFileName));
    EXPECT_EQ(InAnotherProcess(data), InstanceLock::Result::InUse);
    EXPECT_EQ(FilesIn(data), before);
    EXPECT_EQ(std::filesystem::last_write_time(File(InstanceLock::kFileName)), lockTime);
    EXPECT_EQ(FileSystem::FileSize(File(InstanceLock::kFileName)), 0);

    InstanceLock::ReleaseAll();
    EXPECT_EQ(InAnotherProcess(data), InstanceLock::Result::Held);
}

TEST_F(InstanceLockTest, AFolderThatCannotHoldALockIsReportedNotGuarded) {
    FileSystem::WriteText(root + "/file", "x");
    std::string problem;
    EXPECT_EQ(InstanceLock::Acquire(root + "/file", problem), InstanceLock::Result::Unavailable);
    EXPECT_NE(problem, "");
    EXPECT_EQ(FileSystem::ReadText(root + "/file"), "x");
}

TEST(QuitSignalsTest, TermIntAndHupAreRecordedInsteadOfEndingTheProcess) {
    engine::QuitSignals::Install();
    for (int number : {SIGTERM, SIGINT, SIGHUP}) {
        engine::QuitSignals::Clear();
        EXPECT_FALSE(engine::QuitSignals::requested());
        ASSERT_EQ(::raise(number), 0);
        EXPECT_TRUE(engine::QuitSignals::requested());
        EXPECT_EQ(engine::QuitSignals::signal(), number);
    }
    engine::QuitSignals::Clear();
    for (int number : {SIGTERM, SIGINT, SIGHUP}) ::signal(number, SIG_DFL);
}
