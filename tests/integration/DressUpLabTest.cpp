// The dress-up lab, played headless: Abby in each of the thirteen costumes and the ten
// hand-held items, gathered on one sheet, every costume clearly her own; and a restart
// that dresses her as she was left.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/FileSystem.h"
#include "engine/render/Texture.h"
#include "integration/HeadlessRun.h"
#include "integration/ScreenPixels.h"
#include "src/salon/player/Player.h"

namespace {

class DressUpLabTest : public testing_support::HeadlessRun {
protected:
    // Abby and her chair at the default 1280 x 720 output (top-left origin).
    static constexpr int kX = 460, kY = 30, kW = 360, kH = 540;

    static uint32_t At(const engine::Texture& t, int x, int y) {
        const auto& p = t.pixels();
        const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(t.width()) + static_cast<size_t>(x)) * 4;
        return (uint32_t{p[i]} << 16) | (uint32_t{p[i + 1]} << 8) | p[i + 2];
    }

    // Share of Abby's pixels that clearly differ between two shots.
    static double Changed(const engine::Texture& a, const engine::Texture& b) {
        int changed = 0;
        for (int y = kY; y < kY + kH; ++y)
            for (int x = kX; x < kX + kW; ++x) {
                const uint32_t p = At(a, x, y), q = At(b, x, y);
                int d = 0;
                for (int s : {0, 8, 16}) d += std::abs(static_cast<int>((p >> s) & 255) - static_cast<int>((q >> s) & 255));
                if (d > 60) ++changed;
            }
        return static_cast<double>(changed) / (kW * kH);
    }

    static std::shared_ptr<engine::Texture> Sheet(const std::vector<std::shared_ptr<engine::Texture>>& shots, int columns) {
        return testing_support::SheetOf(shots, {kX, kY, kX + kW, kY + kH}, columns);
    }
};

}  // namespace

TEST_F(DressUpLabTest, EveryCostumeAndItemShowsAndARestartKeepsThem) {
    ASSERT_EQ(Run("--scene DressUpLab", "dressuplab_sheet.txt", "lab"), 0) << "see " << root << "/lab.log";
    std::vector<std::shared_ptr<engine::Texture>> costumes, items;
    for (int i = 0; i <= 12; ++i) {
        costumes.push_back(Shot("costume_" + std::string(i < 10 ? "0" : "") + std::to_string(i) + ".png"));
        ASSERT_TRUE(costumes.back()) << i;
    }
    items.push_back(costumes.back());
    for (int i = 1; i <= 9; ++i) {
        items.push_back(Shot("holdable_0" + std::to_string(i) + ".png"));
        ASSERT_TRUE(items.back()) << i;
    }
    // Sheets to look at, kept beside the build.
    const std::string out = HAIRSALON_BINARY_DIR "/screenshots";
    std::filesystem::create_directories(out);
    Sheet(costumes, 7)->SavePNG(out + "/dressuplab_costumes.png");
    Sheet(items, 5)->SavePNG(out + "/dressuplab_holdables.png");

    for (size_t i = 0; i < costumes.size(); ++i)
        for (size_t j = i + 1; j < costumes.size(); ++j)
            EXPECT_GT(Changed(*costumes[i], *costumes[j]), 0.03) << "costumes " << i << " and " << j;
    for (size_t i = 0; i < items.size(); ++i)
        for (size_t j = i + 1; j < items.size(); ++j)
            EXPECT_GT(Changed(*items[i], *items[j]), 0.004) << "items " << i << " and " << j;

    // Left in the last costume with the last item in the royal salon: a restart shows the same.
    ASSERT_EQ(Run("--scene DressUpLab", "dressuplab_again.txt", "again"), 0) << "see " << root << "/again.log";
    auto again = Shot("again.png");
    auto last = Shot("theme_royal.png");
    ASSERT_TRUE(again && last);
    // Only her idle moves and the hair's swing differ.
    EXPECT_LT(Changed(*again, *last), 0.15);
    const std::string saved = engine::FileSystem::ReadText(root + "/data/saved_data.json");
    EXPECT_NE(saved.find("\"Abby_costume\",\n\t\t\t\"v\":\"12\""), std::string::npos) << saved;
    EXPECT_EQ(Saved<hairsalon::Player>("Player", "player_data").selectedTheme, 2);
}
