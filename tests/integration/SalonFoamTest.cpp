// Foam and sparkles in a headless visit: the first shampoo shows on Abby's hair and the
// shower rinses it off; the second sparkles are saved and pop up on the same points when
// she comes back.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <tuple>

#include "integration/HeadlessRun.h"
#include "integration/ScreenPixels.h"
#include "src/hair/FoamContainer.h"

namespace {

using testing_support::CountMatching;
using testing_support::ScreenBox;

// Abby's hair and head (1280 x 720, rows from the top).
constexpr ScreenBox kHead{470, 150, 810, 450};

// The first shampoo's bubbles: near white with a cool tint, or their blue rims.
bool IsFoam(engine::Color32 c) {
    return (c.r > 225 && c.g > 235 && c.b > 245 && c.b >= c.r) || (c.b > 200 && c.r < 175 && c.g > 175 && c.b > c.r + 60);
}
// The second sparkles: hot pink stars and lilac ones.
bool IsSparkle(engine::Color32 c) {
    return (c.r > 230 && c.g < 140 && c.b > 170) || (c.r > 175 && c.r < 215 && c.g > 120 && c.g < 160 && c.b > 235);
}

class SalonFoamTest : public testing_support::HeadlessRun {
protected:
    int Count(const std::string& png, bool (*match)(engine::Color32)) const {
        auto t = Shot(png);
        return t ? CountMatching(*t, kHead, match) : 0;
    }
    std::set<std::tuple<int, int, std::string>> SavedSet() const {
        std::set<std::tuple<int, int, std::string>> out;
        for (const auto& f : Saved<hairsalon::FoamContainer>("FoamContainer", "Abby_Foams").foams)
            out.emplace(f.rbIndex, f.svIndex, f.type);
        return out;
    }
};

TEST_F(SalonFoamTest, ShampooShowsTheShowerRinsesItAndSparklesComeBackOnTheSamePoints) {
    ASSERT_EQ(Run("--scene HairstylingScene", "salon_foam.txt", "foam"), 0) << "see " << root << "/foam.log";
    const int before = Count("foam_before.png", IsFoam);
    const int lathered = Count("foam_lathered.png", IsFoam);
    const int rinsed = Count("foam_rinsed.png", IsFoam);
    EXPECT_GT(lathered, before + 3000) << "no foam on the hair: " << before << " -> " << lathered;
    EXPECT_LT(rinsed, before + 300) << "the shower left foam: " << before << " -> " << rinsed;

    const int noSparkles = Count("foam_rinsed.png", IsSparkle);
    const int sparkles = Count("foam_sparkles.png", IsSparkle);
    EXPECT_GT(sparkles, noSparkles + 1500) << "no sparkles: " << noSparkles << " -> " << sparkles;

    // Saved on leaving: only sparkles (the foam was rinsed), most of them on strand points.
    const auto saved = SavedSet();
    ASSERT_GE(saved.size(), 5u);
    int onPoints = 0;
    for (const auto& [rb, sv, type] : saved) {
        EXPECT_EQ(type, "Particles2");
        onPoints += rb >= 0 ? 1 : 0;
    }
    EXPECT_GT(onPoints, 0);

    // The next visit shows them again and, leaving, saves the very same set.
    ASSERT_EQ(Run("--scene HairstylingScene", "salon_foam_revisit.txt", "revisit"), 0) << "see " << root << "/revisit.log";
    const int back = Count("foam_revisit.png", IsSparkle);
    EXPECT_GT(back, noSparkles + sparkles / 3) << "the sparkles did not come back: " << back;
    EXPECT_EQ(SavedSet(), saved);
    // A fresh folder: no sparkles on her.
    std::filesystem::rename(root + "/data", root + "/data_visited");
    ASSERT_EQ(Run("--scene HairstylingScene", "salon_foam_revisit.txt", "fresh"), 0) << "see " << root << "/fresh.log";
    EXPECT_LT(Count("foam_revisit.png", IsSparkle), noSparkles + 200);
}

}  // namespace
