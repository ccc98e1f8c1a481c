// The salon in each of its seven themes, from the executable's own screenshots: every
// pair must differ over a large part of the picture, not just in a corner.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "integration/HeadlessRun.h"

namespace {

class SalonThemesTest : public testing_support::HeadlessRun {};

// Share of pixels whose colour differs clearly between two same-sized pictures.
double ChangedShare(const engine::Texture& a, const engine::Texture& b) {
    const auto& pa = a.pixels();
    const auto& pb = b.pixels();
    size_t changed = 0;
    for (size_t i = 0; i + 3 < pa.size(); i += 4) {
        const int d = std::abs(pa[i] - pb[i]) + std::abs(pa[i + 1] - pb[i + 1]) + std::abs(pa[i + 2] - pb[i + 2]);
        if (d > 60) ++changed;
    }
    return static_cast<double>(changed) / static_cast<double>(pa.size() / 4);
}

}  // namespace

TEST_F(SalonThemesTest, SevenThemesLookClearlyDifferent) {
    const std::vector<std::string> themes = {"urban", "witch", "royal", "pirate", "mermaid", "alien", "unicorn"};
    std::vector<std::shared_ptr<engine::Texture>> shots;
    // The seven salons to look at, kept beside the build.
    const std::string out = HAIRSALON_BINARY_DIR "/screenshots";
    std::filesystem::create_directories(out);
    for (const std::string& theme : themes) {
        ASSERT_EQ(Run("--scene HairstylingScene --theme " + theme, "salon_glance.txt", "salon_" + theme), 0)
            << "see " << root << "/salon_" << theme << ".log";
        shots.push_back(engine::Texture::LoadPNG(root + "/salon_" + theme + ".png"));
        ASSERT_TRUE(shots.back()) << theme;
        shots.back()->SavePNG(out + "/salon_" + theme + ".png");
    }
    for (size_t i = 0; i < shots.size(); ++i)
        for (size_t j = i + 1; j < shots.size(); ++j)
            EXPECT_GT(ChangedShare(*shots[i], *shots[j]), 0.3) << themes[i] << " vs " << themes[j];
}

TEST_F(SalonThemesTest, UnknownThemeNameIsRefused) {
    EXPECT_NE(Run("--scene HairstylingScene --theme disco", "salon_glance.txt", "disco"), 0);
}
