/*
 * Exercises the file layer and the preference store on real files in a temporary folder. The tests
 * mostly put files into a known state, run one operation, and compare contents, the folder listing
 * or the count of failed writes. Preferences live in memory until Save writes them, and Reload
 * drops the values in memory for those on disk, so a reload shows what was really stored. The
 * paths and the simulated free space are process-wide settings, so their order within a test
 * matters.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <vector>

#include "engine/platform/FileSystem.h"
#include "engine/platform/Prefs.h"
#include "support/TempFolder.h"

using engine::FileError;
using engine::FileSystem;
using engine::Prefs;

class FileSystemTest : public testing_support::TempFolder {
protected:
    // The data folder is made up front because WriteText does not create missing parents, which
    // PlainOperations checks with "missing/f".
    void SetUp() override {
        TempFolder::SetUp();
        FileSystem::CreateDirectory(data);
    }
};

TEST_F(FileSystemTest, ReplaceWithBackupKeepsThePreviousFileAndConsumesTheSource) {
    // Three different texts show which file ended up where: "new" moves to main, "old" moves to
    // backup, and "older" is gone.
    FileSystem::WriteText(File("main"), "old");
    FileSystem::WriteText(File("backup"), "older");
    FileSystem::WriteText(File("temp"), "new");
    FileSystem::ReplaceWithBackup(File("temp"), File("main"), File("backup"));
    EXPECT_EQ(FileSystem::ReadText(File("main")), "new");
    EXPECT_EQ(FileSystem::ReadText(File("backup")), "old");
    EXPECT_FALSE(FileSystem::Exists(File("temp")));
    // The backup is its own file: a later write to main leaves it alone.
    FileSystem::WriteAtomic(File("main"), "newer");
    EXPECT_EQ(FileSystem::ReadText(File("backup")), "old");
}

TEST_F(FileSystemTest, ReplaceWithBackupWithoutSourceFailsAndTouchesNothing) {
    FileSystem::WriteText(File("main"), "old");
    // The missing source has to be noticed before main is moved to the backup name, or main would
    // be lost with nothing to take its place.
    EXPECT_THROW(FileSystem::ReplaceWithBackup(File("temp"), File("main"), File("backup")), FileError);
    EXPECT_EQ(FileSystem::ReadText(File("main")), "old");
}

TEST_F(FileSystemTest, PlainOperations) {
    FileSystem::CreateDirectory(File("a/b/c"));
    EXPECT_TRUE(FileSystem::IsDirectory(File("a/b/c")));
    // The explicit length 3 keeps the NUL and the y; built from the literal alone the string would
    // be just "x", and a cut at the NUL would go unseen.
    FileSystem::WriteAtomic(File("a/b/c/f.txt"), std::string("x\0y", 3));
    EXPECT_EQ(FileSystem::ReadText(File("a/b/c/f.txt")), std::string("x\0y", 3));
    EXPECT_FALSE(FileSystem::Exists(File("a/b/c/f.txt.tmp")));
    FileSystem::Copy(File("a/b/c/f.txt"), File("copy"));
    EXPECT_EQ(FileSystem::ReadText(File("copy")), std::string("x\0y", 3));
    FileSystem::Delete(File("copy"));
    FileSystem::Delete(File("copy"));  // already gone: fine
    EXPECT_FALSE(FileSystem::Exists(File("copy")));
    EXPECT_THROW(FileSystem::ReadText(File("copy")), FileError);
    // Here "a" is a folder, which must give an error and not an empty text.
    EXPECT_THROW(FileSystem::ReadText(File("a")), FileError);
    EXPECT_THROW(FileSystem::WriteText(File("missing/f"), "x"), FileError);
    EXPECT_EQ(FileSystem::Combine("a/", "b"), "a/b");
    EXPECT_EQ(FileSystem::Combine("a", "b"), "a/b");
}

TEST(FileSystemDefaults, DataAndPreferenceFoldersFollowXdg) {
    struct Case {
        const char* variable;
        const char* fallback;
        std::string (*path)();
    };
    // Both functions follow the same rule with different variables, so one table drives them.
    for (const Case& c : {Case{"XDG_DATA_HOME", "/.local/share", &FileSystem::DefaultDataPath},
                          Case{"XDG_CONFIG_HOME", "/.config", &Prefs::DefaultPath}}) {
        SCOPED_TRACE(c.variable);
        const char* old = std::getenv(c.variable);
        // The value is copied at once, because setenv may invalidate the pointer that getenv
        // returned.
        const std::string keep = old ? old : "";
        setenv(c.variable, "/x/home", 1);
        EXPECT_EQ(c.path(), "/x/home/hairsalon");
        // A variable that is set but empty counts as unset. With HOME=/home/u the data path
        // becomes /home/u/.local/share/hairsalon, and without HOME it starts from ".".
        setenv(c.variable, "", 1);
        const char* home = std::getenv("HOME");
        EXPECT_EQ(c.path(), std::string(home ? home : ".") + c.fallback + "/hairsalon");
        // Only the null test uses the old pointer; the text comes from the copy. Unset and empty
        // are restored differently, so later tests see the environment as it was.
        if (old) setenv(c.variable, keep.c_str(), 1);
        else unsetenv(c.variable);
    }
}

class PrefsTest : public testing_support::TempFolder {};

TEST_F(PrefsTest, SavedValuesSurviveAReloadAndUnsavedOnesDoNot) {
    Prefs::SetString("a", "1");
    // Quotes and a newline would break the stored text if they were not escaped on saving and
    // restored on loading.
    Prefs::SetString("quote", "say \"hi\"\n");
    Prefs::Save();
    // Set after Save, so this value exists only in memory and the reload must drop it.
    Prefs::SetString("b", "2");
    Prefs::Reload();
    EXPECT_EQ(Prefs::GetString("a"), "1");
    EXPECT_EQ(Prefs::GetString("quote"), "say \"hi\"\n");
    EXPECT_FALSE(Prefs::HasKey("b"));
    EXPECT_EQ(Prefs::GetString("b", "none"), "none");
    Prefs::DeleteKey("a");
    Prefs::Save();
    Prefs::Reload();
    EXPECT_FALSE(Prefs::HasKey("a"));
}

TEST_F(PrefsTest, ADamagedFileIsKeptAsideAndTheValuesComeFromTheFileItReplaced) {
    const std::string file = prefs + "/" + Prefs::kFileName;
    Prefs::SetString("player_id", "123ABC");
    Prefs::Save();
    // Two saves are needed: the first file, with only player_id, becomes the backup when the
    // second one, with session_num added, takes its place.
    Prefs::SetString("session_num", "7");
    Prefs::Save();  // the first file is the backup now
    const std::string good = FileSystem::ReadText(file);
    // In order: broken syntax, a file cut in half, an empty file, valid JSON that is not an
    // object, and a good file with one character too many at the end.
    const std::string damages[] = {"{\"player_id\": \"1\", broken", good.substr(0, good.size() / 2), "", "[1]",
                                   good + "x"};
    int copies = 0;
    for (const std::string& damaged : damages) {
        SCOPED_TRACE(damaged);
        FileSystem::WriteText(file, damaged);
        Prefs::Reload();
        // The backup is one save behind: the id is there, the later session count is not.
        EXPECT_EQ(Prefs::GetString("player_id"), "123ABC");
        ++copies;
        // The first damaged copy gets the bare suffix and later ones a number, so the second round
        // looks for the suffix followed by ".2" and the fifth for ".5". No earlier copy is
        // overwritten.
        const std::string aside = file + Prefs::kCorruptSuffix + (copies == 1 ? "" : "." + std::to_string(copies));
        EXPECT_EQ(FileSystem::ReadText(aside), damaged);
        // Saving goes on, into a new main file; the backup stays a good one.
        Prefs::SetString("session_num", "8");
        Prefs::Save();
        Prefs::Reload();
        EXPECT_EQ(Prefs::GetString("session_num"), "8");
        // This second save moves the file holding "8" to the backup. It also carries player_id, so
        // the next round has something to recover from again.
        Prefs::SetString("session_num", "9");
        Prefs::Save();
    }
    // Main and backup both damaged: nothing to recover from, and both are kept.
    FileSystem::WriteText(file, "x");
    FileSystem::WriteText(prefs + "/" + Prefs::kBackupFileName, "y");
    Prefs::Reload();
    // With no good file left the store starts empty instead of failing.
    EXPECT_FALSE(Prefs::HasKey("player_id"));
    EXPECT_EQ(FileSystem::ReadText(prefs + "/" + Prefs::kBackupFileName + Prefs::kCorruptSuffix), "y");
}

TEST_F(PrefsTest, StoreLivesInItsOwnFolderApartFromTheDataFolder) {
    Prefs::SetString("where", "first");
    Prefs::Save();
    EXPECT_TRUE(FileSystem::Exists(prefs + "/" + Prefs::kFileName));
    EXPECT_FALSE(FileSystem::Exists(File(Prefs::kFileName)));
    // Moving the data folder must not move the preferences: the reload still finds the value under
    // the old preference path.
    FileSystem::SetDataPath(root + "/other");
    Prefs::Reload();
    EXPECT_EQ(Prefs::GetString("where"), "first");
    Prefs::SetPath(root + "/other-prefs");
    // SetPath alone switches the store, without a Reload: the values of the previous folder are
    // gone, and they return when the path is set back.
    EXPECT_FALSE(Prefs::HasKey("where"));
    Prefs::SetPath(prefs);
    EXPECT_EQ(Prefs::GetString("where"), "first");
}



TEST_F(FileSystemTest, AFullDiskLeavesNoPartialOrTemporaryFilesAndCountsTheFailure) {
    struct Case {
        const char* name;
        std::function<void(const std::string& dir)> write;
    };
    // Each case needs far more than the 100 bytes allowed below: 5000 for the two writes, 4000 for
    // the copy of main.
    const Case cases[] = {
        {"WriteText", [](const std::string& d) { FileSystem::WriteText(d + "/new", std::string(5000, 'x'), true); }},
        {"WriteAtomic", [](const std::string& d) { FileSystem::WriteAtomic(d + "/main", std::string(5000, 'x')); }},
        {"Copy", [](const std::string& d) { FileSystem::Copy(d + "/main", d + "/copy"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FileSystem::WriteText(File("main"), std::string(4000, 'm'));
        // Comparing the whole listing catches a partial target and a leftover temporary alike,
        // whatever name the temporary has.
        const auto before = FilesIn(data);
        const int failed = FileSystem::failedWrites();
        FileSystem::SimulateFreeSpace(100);
        EXPECT_THROW(c.write(data), FileError);
        // Minus one ends the simulation. This has to come before the next round, whose first step
        // writes main again.
        FileSystem::SimulateFreeSpace(-1);
        EXPECT_EQ(FilesIn(data), before);
        EXPECT_EQ(FileSystem::ReadText(File("main")), std::string(4000, 'm'));
        // One failed operation counts once, however many steps it took inside.
        EXPECT_EQ(FileSystem::failedWrites(), failed + 1);
    }
}

TEST_F(FileSystemTest, ReplaceWithBackupRenamesTheNewBackupOverTheOldOne) {
    FileSystem::WriteText(File("main"), "old");
    FileSystem::WriteText(File("backup"), "older");
    FileSystem::WriteText(File("temp"), "new");
    FileSystem::ReplaceWithBackup(File("temp"), File("main"), File("backup"));
    EXPECT_EQ(FilesIn(data), (std::vector<std::string>{"backup", "main"}));
    // Temporaries left by killed saves (of this build and of older ones) are not in the way,
    // and the start's clean-up removes them, and nothing else.
    FileSystem::WriteText(File("backup.tmp"), "stale");
    // A temporary is recognised by ".tmp" at the end, or ".tmp." and six characters.
    // "keep.tmp.toolong" below has seven there, so it must stay.
    FileSystem::WriteText(File("backup.tmp.Ab3xY9"), "stale");
    FileSystem::WriteText(File("temp"), "newer");
    FileSystem::ReplaceWithBackup(File("temp"), File("main"), File("backup"));
    EXPECT_EQ(FileSystem::ReadText(File("backup")), "new");
    FileSystem::WriteText(File("keep.tmp.toolong"), "x");
    FileSystem::CreateDirectory(File("Data/Player"));
    FileSystem::WriteText(File("Data/Player/player_data.data.tmp.q1w2e3"), "stale");
    // Only the two backup temporaries directly in the folder go. The third lies two levels down,
    // out of reach of the default depth, and is removed by the call with depth 2.
    EXPECT_EQ(FileSystem::RemoveLeftoverTemporaries(data), 2);
    EXPECT_EQ(FilesIn(data), (std::vector<std::string>{"Data", "backup", "keep.tmp.toolong", "main"}));
    EXPECT_EQ(FileSystem::RemoveLeftoverTemporaries(data, 2), 1);
    EXPECT_TRUE(FilesIn(File("Data/Player")).empty());
}

TEST_F(FileSystemTest, NamedPipesAndDevicesAreRefusedNotWaitedOn) {
    // Opening a pipe normally blocks until something opens the other end, so without the refusal
    // the test would hang here instead of failing.
    ASSERT_EQ(::mkfifo(File("pipe").c_str(), 0644), 0);
    EXPECT_THROW(FileSystem::ReadText(File("pipe")), FileError);
    EXPECT_THROW(FileSystem::WriteText(File("pipe"), "x"), FileError);
    EXPECT_EQ(FileSystem::FileSize(File("pipe")), -1);
    // This device never reports an end, so reading it to the end would never finish.
    EXPECT_THROW(FileSystem::ReadText("/dev/zero"), FileError);
    EXPECT_TRUE(FileSystem::Exists(File("pipe")));
}

TEST_F(FileSystemTest, WritableProblemNamesWhatIsWrongWithAFolder) {
    FileSystem::WriteText(File("plain"), "x");
    EXPECT_EQ(FileSystem::WritableProblem(data), "");
    // A folder still to be created is no problem, while a plain file in its place or above it is
    // one, as the checks below show.
    EXPECT_EQ(FileSystem::WritableProblem(File("not/yet/there")), "");
    EXPECT_NE(FileSystem::WritableProblem(""), "");
    EXPECT_NE(FileSystem::WritableProblem(File("plain")), "");
    EXPECT_NE(FileSystem::WritableProblem(File("plain/below")), "");
    EXPECT_THROW(FileSystem::CreateDirectory(File("plain")), FileError);
    EXPECT_THROW(FileSystem::CreateDirectory(""), FileError);
    if (::geteuid() != 0) {  // root writes anywhere
        FileSystem::CreateDirectory(File("ro"));
        ::chmod(File("ro").c_str(), 0555);
        EXPECT_NE(FileSystem::WritableProblem(File("ro")), "");
        ::chmod(File("ro").c_str(), 0755);
    }
}

TEST_F(FileSystemTest, PackagedDataProblemNamesAMissingOrEmptyFolder) {
    EXPECT_NE(FileSystem::PackagedDataProblem(root + "/nowhere"), "");
    EXPECT_NE(FileSystem::PackagedDataProblem(assets), "");
    FileSystem::CreateDirectory(assets + "/Player");
    EXPECT_NE(FileSystem::PackagedDataProblem(assets), "");  // folders, but no file
    // The packed configuration alone is a healthy folder: default records are optional.
    FileSystem::WriteText(assets + "/app_config.android", "{}");
    EXPECT_EQ(FileSystem::PackagedDataProblem(assets), "");
    // The configuration is removed again so that the last check rests on the record one level down
    // alone.
    FileSystem::Delete(assets + "/app_config.android");
    FileSystem::WriteText(assets + "/Player/player_data.json", "{}");
    EXPECT_EQ(FileSystem::PackagedDataProblem(assets), "");
}

TEST_F(PrefsTest, AFileThatCannotBeReadIsKeptAndNotSavedOver) {
    // A folder under the store's file name stands for a file that exists but cannot be read. Its
    // child shows afterwards that the save neither removed nor replaced it.
    FileSystem::CreateDirectory(prefs + "/" + Prefs::kFileName + "/inside");
    Prefs::Reload();
    const int failed = FileSystem::failedWrites();
    Prefs::SetString("a", "1");
    // Save does not throw here; the failure shows only in the counter.
    Prefs::Save();
    EXPECT_EQ(Prefs::GetString("a"), "1");  // in memory for the session
    EXPECT_TRUE(FileSystem::IsDirectory(prefs + "/" + Prefs::kFileName + "/inside"));
    EXPECT_EQ(FileSystem::failedWrites(), failed + 1);
}

TEST_F(PrefsTest, AHugeFileIsSetAsideInsteadOfLoaded) {
    FileSystem::CreateDirectory(prefs);
    const std::string file = prefs + "/" + Prefs::kFileName;
    // The text is valid JSON and eight bytes over the limit, six for the opening and two for the
    // closing characters, so size is the only reason to turn it away.
    std::string huge = "{\"a\":\"" + std::string(static_cast<size_t>(Prefs::kMaxLoadBytes), 'x') + "\"}";
    FileSystem::WriteText(file, huge);
    Prefs::Reload();
    EXPECT_FALSE(Prefs::HasKey("a"));
    // The file is kept whole, under a suffix of its own.
    EXPECT_EQ(FileSystem::FileSize(file + ".oversized"), static_cast<long long>(huge.size()));
    Prefs::SetString("b", "2");
    Prefs::Save();
    Prefs::Reload();
    EXPECT_EQ(Prefs::GetString("b"), "2");
}
