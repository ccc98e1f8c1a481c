// The animated characters and props seen in headless runs, asserted from screenshots.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "integration/HeadlessRun.h"
#include "integration/ScreenPixels.h"

namespace {

using testing_support::ChangedShare;
using testing_support::ScreenBox;

class AnimatedSceneTest : public testing_support::HeadlessRun {};

}  // namespace

TEST_F(AnimatedSceneTest, TappingTheClockAndTheVendingMachinePlaysTheirClicks) {
    ASSERT_EQ(Run("--scene HairstylingScene --seed 5 --size 1280x720", "salon_props.txt", "props"), 0)
        << "see " << root << "/props.log";
    auto early = Shot("props_early.png"), before = Shot("props_before.png"), clock = Shot("clock_after.png"),
         rest = Shot("clock_rest.png"), machine = Shot("machine_after.png");
    ASSERT_TRUE(early && before && clock && rest && machine);
    // The clock's house and face, above its pendulum: the pendulum swings on its own, tapped or not.
    const ScreenBox clockBox{950, 40, 1080, 160}, machineBox{885, 345, 1015, 583}, wall{250, 600, 350, 680};
    // Untapped, the house and face hold still; the click moves them (spinning hands, a hop or
    // the cuckoo) and leaves the wall alone.
    EXPECT_LT(ChangedShare(*early, *before, clockBox), 0.005);
    EXPECT_GT(ChangedShare(*before, *clock, clockBox), 0.02);
    EXPECT_LT(ChangedShare(*before, *clock, wall), 0.001);
    // Before the machine is tapped it has not moved; afterwards it has.
    EXPECT_LT(ChangedShare(*before, *rest, machineBox), 0.005);
    EXPECT_GT(ChangedShare(*rest, *machine, machineBox), 0.01);
}

TEST_F(AnimatedSceneTest, CharacterLabShowsDistinctReactionsWithTheHairOnTheHead) {
    const std::string lab = "--scene CharacterLab --seed 3 --size 1920x1080";
    const std::vector<std::string> names{"lab_idle.png", "lab_brush.png", "lab_grow.png", "lab_scissors.png",
                                         "lab_pose.png", "lab_thanks.png"};
    // First the same waits with no button pressed: what idling alone shows at each moment (her idle
    // sway and the hair move enough to tell any two moments apart, so each reaction is judged
    // against the idle shot of its own moment).
    {
        std::ifstream in(kScripts + "character_lab.txt");
        std::ofstream out(root + "/still.txt");
        for (std::string line; std::getline(in, line);) out << (line.starts_with("click ") ? "# " : "") << line << "\n";
    }
    ASSERT_EQ(Run(lab, root + "/still.txt", "still"), 0) << "see " << root << "/still.log";
    std::vector<std::shared_ptr<engine::Texture>> idle;
    for (const auto& n : names) idle.push_back(Shot(n));
    std::filesystem::remove_all(root + "/data");  // both runs start as a first install
    std::filesystem::remove_all(root + "/prefs");
    ASSERT_EQ(Run(lab, "character_lab.txt", "lab"), 0) << "see " << root << "/lab.log";
    std::vector<std::shared_ptr<engine::Texture>> shots;
    for (const auto& n : names) shots.push_back(Shot(n));
    for (size_t i = 0; i < names.size(); ++i) ASSERT_TRUE(shots[i] && idle[i]) << names[i];
    // Abby stands left of the buttons.
    const ScreenBox abby{380, 100, 1000, 860};
    EXPECT_LT(ChangedShare(*shots[0], *idle[0], abby), 0.002);  // a run is repeatable before any press
    for (size_t i = 1; i < shots.size(); ++i)
        EXPECT_GT(ChangedShare(*shots[i], *idle[i], abby), 0.08) << names[i] << " vs idling at that moment";
    for (size_t i = 0; i < shots.size(); ++i)
        for (size_t j = i + 1; j < shots.size(); ++j)
            EXPECT_GT(ChangedShare(*shots[i], *shots[j], abby), 0.03) << names[i] << " vs " << names[j];
    // Her hair's top follows her head down in the bow of thanks.
    auto hair = [](engine::Color32 c) { return c.r > 200 && c.g > 110 && c.g < 190 && c.b < 120; };
    const int idleTop = testing_support::FirstRowWith(*idle[5], abby, hair);  // idling at that moment
    const int bowTop = testing_support::FirstRowWith(*shots[5], abby, hair);
    ASSERT_GE(idleTop, 0);
    EXPECT_GT(bowTop - idleTop, 15) << "idle hair top " << idleTop << ", bowing " << bowTop;
}

TEST_F(AnimatedSceneTest, CharacterLabButtonNamesStayOnOneLine) {
    {
        std::ofstream out(root + "/labels.txt");
        out << "wait 0.2\nscreenshot labels.png\n";
    }
    ASSERT_EQ(Run("--scene CharacterLab --size 1920x1080", root + "/labels.txt", "labels"), 0)
        << "see " << root << "/labels.log";
    auto shot = Shot("labels.png");
    ASSERT_TRUE(shot);
    auto ink = [](engine::Color32 c) { return c.r < 130 && c.g < 110 && c.b < 160 && c.b > c.g; };
    // Three columns of names under the buttons, 176 pixels apart from 560 left of the right edge,
    // rows 196 apart; a name broken over two lines spans about twice a line's height.
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            const int cx = 1920 - 560 + 176 * col, cy = 120 + 196 * row + 75 + 16;
            int first = -1, last = -1;
            for (int y = cy - 40; y < cy + 40; ++y) {
                int n = 0;
                for (int x = cx - 85; x < cx + 85; ++x) n += ink(testing_support::ScreenPixel(*shot, x, y)) ? 1 : 0;
                if (n >= 3) {
                    if (first < 0) first = y;
                    last = y;
                }
            }
            ASSERT_GE(first, 0) << "no name under button " << row << "," << col;
            EXPECT_LT(last - first, 30) << "the name under button " << row << "," << col << " spans rows " << first
                                        << " to " << last;
        }
}
