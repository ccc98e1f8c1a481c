// A headless run that could not keep the player's progress must not pass, whatever is wrong
// with the data folder; the same short visit with a usable folder passes.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/platform/FileSystem.h"
#include "integration/HeadlessRun.h"

namespace {

class UnusableDataFolderTest : public testing_support::HeadlessRun {
protected:
    std::string LogOf(const std::string& name) const {
        std::ifstream in(root + "/" + name + ".log");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

}  // namespace

TEST_F(UnusableDataFolderTest, AHeadlessRunThatSavedNothingExitsNonZero) {
    ASSERT_EQ(Run("--scene HairstylingScene", "salon_glance.txt", "usable"), 0) << LogOf("usable");

    std::filesystem::remove_all(root + "/data");
    engine::FileSystem::WriteText(root + "/data", "a file, not a folder");
    EXPECT_NE(Run("--scene HairstylingScene", "salon_glance.txt", "file"), 0);
    EXPECT_NE(LogOf("file").find("data folder unusable"), std::string::npos) << LogOf("file");
    EXPECT_NE(LogOf("file").find("file writes failed"), std::string::npos) << LogOf("file");
    EXPECT_EQ(engine::FileSystem::ReadText(root + "/data"), "a file, not a folder");

    if (::geteuid() != 0) {  // root writes into read-only folders
        std::filesystem::remove(root + "/data");
        std::filesystem::create_directories(root + "/data");
        ::chmod((root + "/data").c_str(), 0555);
        EXPECT_NE(Run("--scene HairstylingScene", "salon_glance.txt", "readonly"), 0) << LogOf("readonly");
        ::chmod((root + "/data").c_str(), 0755);
    }
}

// A link planted in the data folder would take a save outside it (across users too, when one
// made the folder and another plays): the run refuses the folder before writing anything.
TEST_F(UnusableDataFolderTest, ADataFolderHoldingALinkThatLeadsOutsideIsRefusedUntouched) {
    const std::string outside = root + "/outside.txt";
    engine::FileSystem::WriteText(outside, "someone else's file");
    for (const char* planted : {"Data/Player/player_data.data", "saved_data_temp.json", "Data/Player/player_data.data.tmp"}) {
        SCOPED_TRACE(planted);
        std::filesystem::remove_all(root + "/data");
        std::filesystem::create_directories(root + "/data/Data/Player");
        ASSERT_EQ(::symlink(outside.c_str(), (root + "/data/" + planted).c_str()), 0);
        EXPECT_EQ(WEXITSTATUS(Run("--scene HairstylingScene", "salon_glance.txt", "linked")), 5) << LogOf("linked");
        EXPECT_NE(LogOf("linked").find("links that lead outside"), std::string::npos) << LogOf("linked");
        EXPECT_EQ(engine::FileSystem::ReadText(outside), "someone else's file");
        EXPECT_FALSE(std::filesystem::exists(root + "/data/saved_data.json"));
    }
}
