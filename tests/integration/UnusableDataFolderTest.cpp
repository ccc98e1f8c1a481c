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
