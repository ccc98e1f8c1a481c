// The animated characters and props seen in headless runs, asserted from screenshots.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "integration/HeadlessRun.h"
#include "integration/ScreenPixels.h"

namespace {

using testing_support::ChangedShare;
using testing_support::ScreenBox;

class AnimatedSceneTest : public testing_support::HeadlessRun {
protected:
    std::shared_ptr<engine::Texture> Shot(const std::string& name) const {
        auto t = engine::Texture::LoadPNG(root + "/" + name);
        EXPECT_TRUE(t) << name;
        return t;
    }
};

}  // namespace

TEST_F(AnimatedSceneTest, TappingTheClockAndTheVendingMachinePlaysTheirClicks) {
    ASSERT_EQ(Run("--scene HairstylingScene --seed 5 --size 1280x720", "salon_props.txt", "props"), 0)
        << "see " << root << "/props.log";
    auto before = Shot("props_before.png"), clock = Shot("clock_after.png"), rest = Shot("clock_rest.png"),
         machine = Shot("machine_after.png");
    ASSERT_TRUE(before && clock && rest && machine);
    const ScreenBox clockBox{950, 50, 1080, 210}, machineBox{885, 345, 1015, 583}, wall{250, 600, 350, 680};
    // The click moves the clock (spinning hands, a hop or the cuckoo) and leaves the wall alone.
    EXPECT_GT(ChangedShare(*before, *clock, clockBox), 0.02);
    EXPECT_LT(ChangedShare(*before, *clock, wall), 0.001);
    // Before the machine is tapped it has not moved; afterwards it has.
    EXPECT_LT(ChangedShare(*before, *rest, machineBox), 0.005);
    EXPECT_GT(ChangedShare(*rest, *machine, machineBox), 0.01);
}

TEST_F(AnimatedSceneTest, CharacterLabShowsDistinctReactionsWithTheHairOnTheHead) {
    ASSERT_EQ(Run("--scene CharacterLab --seed 3 --size 1920x1080", "character_lab.txt", "lab"), 0)
        << "see " << root << "/lab.log";
    const std::vector<std::string> names{"lab_idle.png", "lab_brush.png", "lab_grow.png", "lab_scissors.png",
                                         "lab_pose.png", "lab_thanks.png"};
    std::vector<std::shared_ptr<engine::Texture>> shots;
    for (const auto& n : names) shots.push_back(Shot(n));
    for (const auto& s : shots) ASSERT_TRUE(s);
    // Abby stands left of the buttons.
    const ScreenBox abby{380, 100, 1000, 860};
    for (size_t i = 0; i < shots.size(); ++i)
        for (size_t j = i + 1; j < shots.size(); ++j)
            EXPECT_GT(ChangedShare(*shots[i], *shots[j], abby), 0.03) << names[i] << " vs " << names[j];
    // Her hair's top follows her head down in the bow of thanks.
    auto hair = [](engine::Color32 c) { return c.r > 200 && c.g > 110 && c.g < 190 && c.b < 120; };
    const int idleTop = testing_support::FirstRowWith(*shots[0], abby, hair);
    const int bowTop = testing_support::FirstRowWith(*shots[5], abby, hair);
    ASSERT_GE(idleTop, 0);
    EXPECT_GT(bowTop - idleTop, 15) << "idle hair top " << idleTop << ", bowing " << bowTop;
}
