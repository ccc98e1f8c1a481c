// Panels opened from one another stack in the order they were opened, and the one on top takes
// the taps: buying a refill without the coins opens the coins offer over the refill panel.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/Texture.h"
#include "integration/HeadlessRun.h"
#include "integration/ScreenPixels.h"
#include "src/records/Record.h"
#include "src/salon/player/Player.h"
#include "src/salon/state/StringEnvelope.h"

namespace {

using testing_support::ChangedShare;
using testing_support::ScreenBox;

class PanelStackTest : public testing_support::HeadlessRun {};

}  // namespace

TEST_F(PanelStackTest, TheCoinsOfferOpensOverTheRefillPanelAndTakesItsTaps) {
    // A player with an empty spray and fewer coins than the refill costs (40).
    hairsalon::Player poor = hairsalon::Player::NewPlayer();
    poor.money = 10;
    poor.coloringConsumableLeft = 0;
    engine::FileSystem::CreateDirectory(root + "/data/Data/Player");
    engine::FileSystem::WriteText(DataFile("Player", "player_data"),
                                  hairsalon::StringEnvelope::Encode(hairsalon::ToJsonText(poor)));
    ASSERT_EQ(Run("--scene HairstylingScene --size 1280x720", "panel_stack.txt", "stack"), 0)
        << "see " << root << "/stack.log";
    auto refill = Shot("stack_refill.png"), offer = Shot("stack_offer.png"), after = Shot("stack_after.png");
    ASSERT_TRUE(refill && offer && after);
    // The offer's two buttons, under its coin, in the middle of the screen; the refill panel has
    // only card there.
    const ScreenBox buttons{520, 390, 760, 480};
    EXPECT_GT(ChangedShare(*refill, *offer, buttons), 0.15) << "the offer did not show over the refill panel";
    EXPECT_GT(ChangedShare(*offer, *after, buttons), 0.15) << "the offer's close button did not take the tap";
    EXPECT_LT(ChangedShare(*refill, *after, buttons), 0.02) << "the refill panel is not as it was";
}
