// Hair grown under a held finger curls a little but stays on her head, and once the finger
// lets go it hangs again under its own weight.
#include <gtest/gtest.h>

#include "engine/render/Texture.h"
#include "integration/HeadlessRun.h"
#include "integration/ScreenPixels.h"

namespace {

using testing_support::ChangedShare;
using testing_support::ScreenBox;

class GrownHairTest : public testing_support::HeadlessRun {};

}  // namespace

TEST_F(GrownHairTest, GrownHairStaysInTheFrameAndHangsASecondAfterRelease) {
    ASSERT_EQ(Run("--scene HairstylingScene --size 1280x720", "grown_hair.txt", "grown"), 0)
        << "see " << root << "/grown.log";
    auto cut = Shot("grown_cut.png"), held = Shot("grown_held.png"), released = Shot("grown_released.png");
    ASSERT_TRUE(cut && held && released);
    // Above and beside her head, up to the top of the frame: stiff grown hair stood up there.
    const ScreenBox above{700, 0, 1100, 200};
    // The frame's right edge, which a stiff strand crossed.
    const ScreenBox rightEdge{1080, 0, 1280, 720};
    // Under her seat, where hanging long hair reaches.
    const ScreenBox underSeat{560, 560, 760, 700};
    EXPECT_LT(ChangedShare(*cut, *held, above), 0.1) << "grown hair stood up over her head";
    EXPECT_LT(ChangedShare(*cut, *held, rightEdge), 0.02) << "grown hair left the frame";
    EXPECT_LT(ChangedShare(*cut, *released, above), 0.1) << "grown hair stayed up after release";
    EXPECT_GT(ChangedShare(*cut, *released, underSeat), 0.2) << "grown hair does not hang a second after release";
}
