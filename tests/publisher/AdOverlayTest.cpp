// The driver's overlay darkens the whole screen over every game canvas when it shows, and
// the screen is untouched while it is hidden.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/platform/FileSystem.h"
#include "engine/platform/Prefs.h"
#include "src/publisher/config/Pellimo.h"
#include "ui/UiFixture.h"

namespace {

class AdOverlayTest : public ui_test::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // mkdtemp swaps the six X characters for a unique suffix inside the buffer it is given, so
        // the path has to be a writable string. After the call, pattern holds the real folder
        // name.
        std::string pattern = (std::filesystem::temp_directory_path() / "hairsalon-test-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root = pattern;
        engine::FileSystem::SetDataPath(root + "/data");
        engine::FileSystem::SetAssetsPath(root + "/assets");
        engine::Prefs::SetPath(root + "/prefs");
    }
    void TearDown() override {
        UiFixture::TearDown();
        std::filesystem::remove_all(root);
        // The paths are set through static calls and so outlast the fixture. They now name a place
        // inside the folder that was just deleted.
        engine::FileSystem::SetDataPath(root + "/gone");
        engine::Prefs::SetPath(root + "/gone");
    }
    std::string root;
};

TEST_F(AdOverlayTest, CoversTheGameOnlyWhileShown) {
    engine::Canvas* game = MakeCanvas("Game", 100);
    engine::RectTransform* full = MakeRect("Backdrop", &game->node(), {0, 0}, {0, 0});
    // Anchors from 0 to 1 stretch the white image over its whole parent, so each probed pixel
    // starts at 255.
    full->anchorMin = {0, 0};
    full->anchorMax = {1, 1};
    full->node().AddComponent<engine::Image>()->color = {1, 1, 1, 1};
    hairsalon::Pellimo::Create();

    Render();
    EXPECT_TRUE(ui_test::Near(Pixel(w / 2, h / 2), {255, 255, 255, 255})) << Pixel(w / 2, h / 2);
    hairsalon::Pellimo::SetOverlay(true);
    Render();
    // Points near two opposite corners and the centre show that the dimming reaches the edges.
    // White drops from 255 to 102, which is 0.4 of it, with 4 steps of tolerance for blending.
    for (auto [x, y] : {std::pair{2, 2}, std::pair{w / 2, h / 2}, std::pair{w - 3, h - 3}})
        EXPECT_TRUE(ui_test::Near(Pixel(x, y), {102, 102, 102, 255}, 4)) << Pixel(x, y);
    hairsalon::Pellimo::SetOverlay(false);
    Render();
    EXPECT_TRUE(ui_test::Near(Pixel(w / 2, h / 2), {255, 255, 255, 255})) << Pixel(w / 2, h / 2);
}

}  // namespace
