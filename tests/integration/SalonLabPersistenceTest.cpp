// Plays SalonLab twice with one data folder: the hair changed in the first visit
// is what the second visit restores and saves again.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "integration/HeadlessRun.h"
#include "src/hair/HairData.h"
#include "src/hair/ScalpData.h"

namespace {

namespace fs = std::filesystem;
using hairsalon::HairData;
using hairsalon::ScalpData;

class SalonLabPersistenceTest : public testing_support::HeadlessRun {
protected:
    int Visit(const std::string& script, const std::string& name) const {
        return Run("--scene SalonLab", script, name);
    }
};

}  // namespace

TEST_F(SalonLabPersistenceTest, SecondVisitRestoresAndSavesTheChangedHair) {
    ASSERT_EQ(Visit("salonlab_persistence.txt", "first"), 0);
    const HairData first = Saved<HairData>("HairData", "Abby_Hair");
    const ScalpData firstScalp = Saved<ScalpData>("ScalpData", "Abby_HairScalp");
    // The development keys changed the hair: shortened points and dyed colours.
    int shortened = 0;
    for (float s : first.scales) shortened += s < 1.0f ? 1 : 0;
    EXPECT_GT(shortened, 0);
    EXPECT_NE(firstScalp.colors, std::vector<engine::Color32>(firstScalp.colors.size(), {255, 255, 255, 255}));

    const auto firstWrite = fs::last_write_time(root + "/data/Data/HairData/Abby_Hair.data");
    ASSERT_EQ(Visit("salonlab_reload.txt", "second"), 0);
    // The second visit saved on its own, from the hair it restored.
    EXPECT_GT(fs::last_write_time(root + "/data/Data/HairData/Abby_Hair.data"), firstWrite);
    const HairData second = Saved<HairData>("HairData", "Abby_Hair");
    EXPECT_EQ(second.positions, first.positions);
    EXPECT_EQ(second.scales, first.scales);
    EXPECT_EQ(second.hairTypes, first.hairTypes);
    EXPECT_EQ(second.hairLengths, first.hairLengths);
    EXPECT_EQ(second.colors, first.colors);
    // The points are restored where they were, then keep swinging under physics.
    EXPECT_EQ(second.rotations.size(), first.rotations.size());
    EXPECT_EQ(Saved<ScalpData>("ScalpData", "Abby_HairScalp"), firstScalp);
}
