// A wish judged in the real salon: Abby's first visit brings her second wish; replaying the
// authoring script of its example earns three stars, leaving her hair as it came earns one;
// both pay the card's coins, which the saved player record holds after the run, and the win
// screen shows the stars earned.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "content/scenes/WishTuning.h"
#include "content/ui/WinScreenTuning.h"
#include "engine/core/Color32.h"
#include "integration/HeadlessRun.h"
#include "integration/ScreenPixels.h"
#include "src/salon/player/Player.h"

namespace {

using testing_support::ScreenBox;

// The star panel on the win screen (1280 x 720 from the top left), and its gold.
ScreenBox StarPanelBox() {
    namespace t = content::win_screen_tuning;
    const float k = 1280.0f / 1920.0f;
    const int cx = static_cast<int>(640 + t::kPanelPosition.x * k), cy = static_cast<int>(360 - t::kPanelPosition.y * k);
    const int w = static_cast<int>(t::kCardSize.x * k / 2), h = static_cast<int>(t::kCardSize.y * k / 2);
    return {cx - w, cy - h, cx + w, cy + h};
}
bool IsGold(engine::Color32 c) { return c.r > 220 && c.g > 150 && c.g < 235 && c.b < 110; }

int CoinsOfAbbysSecondWish(int stars) {
    for (const auto& card : content::wish_tuning::kCards)
        if (std::string(card.character) == "Abby" && card.index == 2) return card.coins[static_cast<size_t>(stars - 1)];
    return -1;
}

class WishJudgingTest : public testing_support::HeadlessRun {
protected:
    // `styling` (a script's path, or none), then the finish, the win screen's shot and the collect.
    int Play(const std::string& styling, const std::string& name) {
        std::ofstream script(root + "/" + name + ".txt");
        if (!styling.empty()) {
            std::ifstream in(styling);
            script << in.rdbuf() << "\n";
        } else {
            script << "wait 12\n";
        }
        script << "click FinishHairstyleButton\nwait 3\nscreenshot " << name << "_win.png\n"
               << "click CollectButton\nwait 1.5\nscreenshot " << name << "_collected.png\n";
        script.close();
        return Run("--scene HairstylingScene --character Abby", root + "/" + name + ".txt", name);
    }
    int GoldIn(const std::string& shot) const {
        auto t = Shot(shot);
        if (!t) return 0;
        const ScreenBox b = StarPanelBox();
        int n = 0;
        for (int y = b.y0; y < b.y1; ++y)
            for (int x = b.x0; x < b.x1; ++x) n += IsGold(testing_support::ScreenPixel(*t, x, y)) ? 1 : 0;
        return n;
    }
    int SavedMoney() const { return Saved<hairsalon::Player>("Player", "player_data").money; }
};

TEST_F(WishJudgingTest, TheWishedHairstyleEarnsThreeStarsAndUntouchedHairOne) {
    ASSERT_EQ(Play(HAIRSALON_SOURCE_DIR "/tools/hairstyles/AbbyHairstyleData2.txt", "styled"), 0) << ReadFile("styled.log");
    EXPECT_NE(ReadFile("styled.log").find("Hairstyle judged: 3 stars, wish 1 of Abby"), std::string::npos)
        << ReadFile("styled.log");
    const int paid3 = SavedMoney() - 50;
    EXPECT_EQ(paid3, CoinsOfAbbysSecondWish(3));
    const int gold3 = GoldIn("styled_win.png");

    // A new player again, who finishes without touching her hair.
    std::filesystem::remove_all(root + "/data");
    std::filesystem::remove_all(root + "/prefs");
    ASSERT_EQ(Play("", "untouched"), 0) << ReadFile("untouched.log");
    EXPECT_NE(ReadFile("untouched.log").find("Hairstyle judged: 1 stars, wish 1 of Abby"), std::string::npos)
        << ReadFile("untouched.log");
    EXPECT_EQ(SavedMoney() - 50, CoinsOfAbbysSecondWish(1));
    const int gold1 = GoldIn("untouched_win.png");
    // One star shows gold in the panel, three show about three times as much.
    EXPECT_GT(gold1, 500);
    EXPECT_GT(gold3, 2 * gold1);
}

}  // namespace
