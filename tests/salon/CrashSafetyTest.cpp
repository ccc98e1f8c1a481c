// A child process saves in a loop through SavedData and DataManager and is killed with
// SIGKILL at random moments. After every kill a fresh load must find the last save the child
// finished or the one it was making, complete. It runs on a folder in memory and on one on
// the disk the build lives on (real flushes, real renames). HAIRSALON_CRASH_KILLS sets the
// number of kills of each (tools/crash-test runs many more).
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <random>
#include <thread>

#include "engine/platform/FileSystem.h"
#include "engine/platform/Prefs.h"
#include "src/publisher/storage/SavedData.h"
#include "src/salon/state/DataManager.h"
#include "support/TempFolder.h"

using hairsalon::DataManager;
using hairsalon::Field;
using hairsalon::SavedData;

namespace {

struct CrashRecord {
    static constexpr const char* kTypeName = "CrashRecord";
    int counter = 0;
    std::string payload;
    static constexpr auto Fields() {
        return std::tuple{Field{"counter", &CrashRecord::counter}, Field{"payload", &CrashRecord::payload}};
    }
};

// Sizes vary so that a cut-off write would show as a mismatch.
std::string PayloadFor(int n) { return std::to_string(n) + std::string(100 + (n * 7919) % 20000, 'a' + n % 26); }

struct Ack {
    char what;
    int counter;
};

[[noreturn]] void SaveForever(int ackFd) {
    try {
        SavedData::Reset();
        engine::Prefs::Reload();
        // As the game does at start, in the folder that is now its own.
        engine::FileSystem::RemoveLeftoverTemporaries(engine::FileSystem::DataPath(), 2);
        SavedData::Init();
        int s = SavedData::GetInt("counter", 0);
        auto record = DataManager::LoadData<CrashRecord>("crash");
        int d = record ? record->counter : 0;
        Ack ready{'R', 0};
        if (::write(ackFd, &ready, sizeof ready) != sizeof ready) _exit(3);
        for (;;) {
            ++s;
            SavedData::SetInt("counter", s);
            SavedData::SetString("payload", PayloadFor(s));
            SavedData::Save();
            Ack a{'S', s};
            if (::write(ackFd, &a, sizeof a) != sizeof a) _exit(3);
            ++d;
            DataManager::SaveData("crash", CrashRecord{d, PayloadFor(d)});
            DataManager::Flush();  // the save is finished once it is on disk
            Ack b{'D', d};
            if (::write(ackFd, &b, sizeof b) != sizeof b) _exit(3);
        }
    } catch (...) {
        _exit(2);
    }
}


enum class Medium { Memory, Disk };

// The disk's flushes take far longer than memory's: fewer kills by default, further apart.
int KillCount(Medium medium) {
    const char* env = std::getenv("HAIRSALON_CRASH_KILLS");
    if (env && std::atoi(env) > 0) return std::atoi(env);
    return medium == Medium::Memory ? 220 : 80;
}

// In memory the saves run fast enough for many kills in little time; on the disk the
// flushes are real. The build folder is on a disk, whatever the temporary folder is.
class CrashSafety : public testing_support::TempFolder, public testing::WithParamInterface<Medium> {
protected:
    void SetUp() override {
        if (GetParam() == Medium::Memory) {
            if (!engine::FileSystem::IsDirectory("/dev/shm")) GTEST_SKIP() << "no folder in memory here";
            SetUpIn("/dev/shm");
        } else {
            SetUpIn(HAIRSALON_BINARY_DIR);
        }
    }
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Folders, CrashSafety, testing::Values(Medium::Memory, Medium::Disk),
                         [](const testing::TestParamInfo<Medium>& info) {
                             return info.param == Medium::Memory ? "InMemory" : "OnDisk";
                         });

TEST_P(CrashSafety, KilledSavesLeaveThePreviousOrTheNewContent) {
    const int kills = KillCount(GetParam());
    std::mt19937 rng(12345);
    // Long enough to cover the child's start and a few save rounds.
    std::uniform_int_distribution<int> delayUs(0, GetParam() == Medium::Memory ? 40000 : 300000);
    int savedS = 0, savedD = 0;  // what the last check found
    int killsDuringSaves = 0;
    for (int kill = 0; kill < kills; ++kill) {
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::close(fds[0]);
            SaveForever(fds[1]);
        }
        ::close(fds[1]);
        // Most kills wait until the child has loaded, so that a busy machine still gets the
        // kills in among the saves; every fourth lands anywhere, start-up included.
        if (kill % 4 != 0) {
            pollfd p{fds[0], POLLIN, 0};
            Ack ready{};
            ASSERT_EQ(::poll(&p, 1, 20000), 1) << "child did not start, kill " << kill;
            ASSERT_EQ(::read(fds[0], &ready, sizeof ready), static_cast<ssize_t>(sizeof ready));
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs(rng)));
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "child ended by itself, status " << status << " at kill " << kill;

        int lastS = savedS, lastD = savedD;
        Ack ack{};
        while (::read(fds[0], &ack, sizeof ack) == sizeof ack) {
            if (ack.what == 'S') lastS = ack.counter;
            if (ack.what == 'D') lastD = ack.counter;
        }
        ::close(fds[0]);
        if (lastS != savedS || lastD != savedD) ++killsDuringSaves;

        // A fresh process: nothing in memory.
        ResetProcess();
        const std::string main = File(SavedData::SAVED_DATA_FILE);
        if (engine::FileSystem::Exists(main)) {
            ASSERT_NO_THROW(SavedData::ParseText(engine::FileSystem::ReadText(main))) << "main file broken at kill " << kill;
        }
        std::string counter = "0", payload;
        for (const auto& p : SavedData::GetSavedData().pairs) {
            if (p.k == "counter") counter = p.v;
            if (p.k == "payload") payload = p.v;
        }
        // Once two saves have finished the store always has a backup, even mid-replace.
        if (lastS >= 2) {
            ASSERT_TRUE(engine::FileSystem::Exists(File(SavedData::SAVED_DATA_FILE_BACKUP))) << "at kill " << kill;
        }
        const int s = std::stoi(counter);
        ASSERT_TRUE(s == lastS || s == lastS + 1) << "store has " << s << ", last finished save " << lastS;
        if (s > 0) {
            ASSERT_EQ(payload, PayloadFor(s)) << "at kill " << kill;
        }

        // So has the record its previous copy, and no load ever has to fall back on it.
        const std::string recordFile = DataManager::SavedPath("CrashRecord", "crash");
        if (lastD >= 2) {
            ASSERT_TRUE(engine::FileSystem::Exists(recordFile + DataManager::BACKUP_SUFFIX)) << "at kill " << kill;
        }
        std::optional<CrashRecord> record;
        ASSERT_NO_THROW(record = DataManager::LoadData<CrashRecord>("crash")) << "at kill " << kill;
        ASSERT_FALSE(engine::FileSystem::Exists(recordFile + DataManager::CORRUPT_SUFFIX)) << "at kill " << kill;
        const int d = record ? record->counter : 0;
        ASSERT_TRUE(d == lastD || d == lastD + 1) << "record has " << d << ", last finished save " << lastD;
        if (d > 0) {
            ASSERT_EQ(record->payload, PayloadFor(d)) << "at kill " << kill;
        }

        savedS = s;
        savedD = d;
    }
    // The kills must have landed among the saves, not only before the first one.
    EXPECT_GT(savedS, kills / 4);
    EXPECT_GT(savedD, kills / 4);
    std::printf("crash-safety %s: %d kills, %d during saves; store reached save %d, record save %d\n",
                GetParam() == Medium::Memory ? "in memory" : ("on disk in " + root).c_str(), kills, killsDuringSaves,
                savedS, savedD);
}
