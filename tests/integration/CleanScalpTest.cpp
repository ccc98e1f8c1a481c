// A clean head keeps the colour of its scalp when it is washed, dried and grown: the scalp starts
// at the hair's own colour, the colour those tools paint it back to.
#include <gtest/gtest.h>

#include "engine/render/Texture.h"
#include "integration/HeadlessRun.h"
#include "integration/ScreenPixels.h"

namespace {

using testing_support::ChangedShare;
using testing_support::ScreenBox;

class CleanScalpTest : public testing_support::HeadlessRun {};

}  // namespace

TEST_F(CleanScalpTest, WashingAndGrowingLeaveACleanScalpAsItWas) {
    ASSERT_EQ(Run("--scene HairstylingScene --size 1280x720", "clean_scalp.txt", "scalp"), 0)
        << "see " << root << "/scalp.log";
    auto before = Shot("scalp_before.png"), washed = Shot("scalp_washed.png"), grown = Shot("scalp_grown.png");
    ASSERT_TRUE(before && washed && grown);
    // The middle of the scalp above her hair's roots, under the ears: only scalp in every shot,
    // however her head sways (a wider band caught its edge moving over the mirror).
    const ScreenBox cap{610, 166, 670, 184};
    EXPECT_LT(ChangedShare(*before, *washed, cap), 0.05) << "washing changed the colour of a clean scalp";
    EXPECT_LT(ChangedShare(*before, *grown, cap), 0.05) << "growing changed the colour of a clean scalp";
}
