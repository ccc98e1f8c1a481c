// --authoring writes packaged defaults, so it must be told where: never the repository's folder
// by default, where the records would ship to every new player.
#include <filesystem>
#include <string>

#include "integration/HeadlessRun.h"

namespace {
class AuthoringOptionTest : public testing_support::HeadlessRun {
protected:
    int Start(const std::string& options) const {
        const std::string cmd = "cd '" + root + "' && '" + kBinary + "' --headless --frames 2 --data-dir '" + root +
                                "/data' --prefs-dir '" + root + "/prefs' " + options + " > '" + root + "/out.log' 2>&1";
        return std::system(cmd.c_str());
    }
    std::string Output() const { return engine::FileSystem::ReadText(root + "/out.log"); }
};
}  // namespace

TEST_F(AuthoringOptionTest, NeedsAnExplicitAssetsFolder) {
    EXPECT_NE(Start("--authoring"), 0);
    EXPECT_NE(Output().find("--assets-dir"), std::string::npos) << Output();
    EXPECT_FALSE(std::filesystem::exists(root + "/data"));

    std::filesystem::create_directories(root + "/authored");
    EXPECT_EQ(Start("--scene HairstylingScene --authoring --assets-dir '" + root + "/authored'"), 0) << Output();
    // Saves went to the named folder as plain JSON, none to the data folder.
    EXPECT_TRUE(std::filesystem::exists(root + "/authored/Player/player_data.json")) << Output();
    EXPECT_FALSE(std::filesystem::exists(root + "/data/Data/Player/player_data.data"));
}
