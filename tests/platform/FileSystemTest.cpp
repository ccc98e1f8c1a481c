#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/platform/FileSystem.h"
#include "engine/platform/Prefs.h"
#include "publisher/TempDataFolder.h"

using engine::FileError;
using engine::FileSystem;
using engine::Prefs;

class FileSystemTest : public testing_support::TempDataFolder {
protected:
    void SetUp() override {
        TempDataFolder::SetUp();
        FileSystem::CreateDirectory(data);
    }
};

TEST_F(FileSystemTest, ReplaceWithBackupKeepsThePreviousFileAndConsumesTheSource) {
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
    EXPECT_THROW(FileSystem::ReplaceWithBackup(File("temp"), File("main"), File("backup")), FileError);
    EXPECT_EQ(FileSystem::ReadText(File("main")), "old");
}

TEST_F(FileSystemTest, PlainOperations) {
    FileSystem::CreateDirectory(File("a/b/c"));
    EXPECT_TRUE(FileSystem::IsDirectory(File("a/b/c")));
    FileSystem::WriteAtomic(File("a/b/c/f.txt"), std::string("x\0y", 3));
    EXPECT_EQ(FileSystem::ReadText(File("a/b/c/f.txt")), std::string("x\0y", 3));
    EXPECT_FALSE(FileSystem::Exists(File("a/b/c/f.txt.tmp")));
    FileSystem::Copy(File("a/b/c/f.txt"), File("copy"));
    EXPECT_EQ(FileSystem::ReadText(File("copy")), std::string("x\0y", 3));
    FileSystem::Delete(File("copy"));
    FileSystem::Delete(File("copy"));  // already gone: fine
    EXPECT_FALSE(FileSystem::Exists(File("copy")));
    EXPECT_THROW(FileSystem::ReadText(File("copy")), FileError);
    EXPECT_THROW(FileSystem::ReadText(File("a")), FileError);
    EXPECT_THROW(FileSystem::WriteText(File("missing/f"), "x"), FileError);
    EXPECT_EQ(FileSystem::Combine("a/", "b"), "a/b");
    EXPECT_EQ(FileSystem::Combine("a", "b"), "a/b");
}

TEST(FileSystemDefaults, DataFolderFollowsXdgDataHome) {
    const char* oldXdg = std::getenv("XDG_DATA_HOME");
    const std::string keep = oldXdg ? oldXdg : "";
    setenv("XDG_DATA_HOME", "/x/share", 1);
    EXPECT_EQ(FileSystem::DefaultDataPath(), "/x/share/hairsalon");
    setenv("XDG_DATA_HOME", "", 1);
    const char* home = std::getenv("HOME");
    EXPECT_EQ(FileSystem::DefaultDataPath(), std::string(home ? home : ".") + "/.local/share/hairsalon");
    if (oldXdg) setenv("XDG_DATA_HOME", keep.c_str(), 1);
    else unsetenv("XDG_DATA_HOME");
}

class PrefsTest : public testing_support::TempDataFolder {};

TEST_F(PrefsTest, SavedValuesSurviveAReloadAndUnsavedOnesDoNot) {
    Prefs::SetString("a", "1");
    Prefs::SetString("quote", "say \"hi\"\n");
    Prefs::Save();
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

TEST_F(PrefsTest, BrokenFileStartsEmptyInsteadOfFailing) {
    FileSystem::CreateDirectory(data);
    FileSystem::WriteText(File(Prefs::kFileName), "{\"a\": \"1\", broken");
    Prefs::Reload();
    EXPECT_FALSE(Prefs::HasKey("a"));
    Prefs::SetString("a", "2");
    Prefs::Save();
    Prefs::Reload();
    EXPECT_EQ(Prefs::GetString("a"), "2");
}

TEST_F(PrefsTest, EachWritableFolderHasItsOwnStore) {
    Prefs::SetString("where", "first");
    Prefs::Save();
    FileSystem::SetDataPath(root + "/other");
    EXPECT_FALSE(Prefs::HasKey("where"));
    FileSystem::SetDataPath(data);
    EXPECT_EQ(Prefs::GetString("where"), "first");
}
