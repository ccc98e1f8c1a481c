// The back path a player expects: Escape closes the character selection, Escape and the back
// buttons go one screen back the way she came, and the main menu asks before the game closes.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/Texture.h"
#include "integration/HeadlessRun.h"
#include "integration/ScreenPixels.h"

namespace {

using testing_support::ChangedShare;
using testing_support::ScreenBox;

class BackPathTest : public testing_support::HeadlessRun {};

}  // namespace

TEST_F(BackPathTest, BackGoesTheWaySheCameAndTheMenuAsksBeforeClosing) {
    // The last step would fail the run: it passes only because "leave" closed the game first.
    ASSERT_EQ(Run("--size 1280x720", "back_path.txt", "back"), 0) << "see " << root << "/back.log";
    auto menu = Shot("back_menu.png"), question = Shot("back_question.png"), stay = Shot("back_stay.png");
    auto start = Shot("back_start.png"), closed = Shot("back_closed.png");
    ASSERT_TRUE(menu && question && stay && start && closed);
    // Between the stage's two customers.
    const ScreenBox middle{420, 240, 860, 520};
    EXPECT_LT(ChangedShare(*start, *closed, middle), 0.02) << "back left the selection or asked to close";
    EXPECT_GT(ChangedShare(*menu, *question, middle), 0.3) << "no question over the menu";
    EXPECT_LT(ChangedShare(*menu, *stay, middle), 0.02) << "staying did not take the question away";
}
