// A character's wish: the card she brings, the stars her hairstyle earns on the win screen,
// the coins collected (doubled after an ad), and the cool-down shown between hairstyles.
#include <gtest/gtest.h>

#include <string>

#include "content/scenes/SalonWish.h"
#include "content/ui/UiKit.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/FileSystem.h"
#include "engine/ui/Text.h"
#include "salon/JudgingFixture.h"
#include "src/presentation/TweenAnimator.h"
#include "src/salon/HairstyleTimer.h"
#include "src/salon/HairstyleWishController.h"
#include "src/salon/ScenesManagement.h"
#include "src/salon/WinScreenAnimatorController.h"
#include "src/salon/Wish.h"
#include "src/salon/player/Player.h"
#include "src/salon/player/PlayerController.h"
#include "src/salon/state/DataManager.h"
#include "src/salon/state/GameManager.h"

using namespace hairsalon;
using engine::Node;
using testing_support::StepFrame;
using testing_support::StepFrames;

namespace {

// Drives a salon visit through the real scene manager and checks the wish controller from the
// drawn card to the paid coins. SetUp registers small scenes and loads the boot one; Visit then
// loads the salon, which rebuilds the controller, and Finish sets the elapsed time and asks for
// the win screen. A test therefore calls Visit first, adjusts the cards or the judging next, and
// finishes or collects last. The saved card index and the player's money outlive a scene load, so
// they link one visit to the next. Two plain tests at the end check name and time formatting
// without a scene.
class WishRewardTest : public testing_support::JudgingFixture {
protected:
    void SetUp() override {
        JudgingFixture::SetUp();
        // One node is enough here, because the tests only look at this scene's name to see that
        // the player has left the salon.
        engine::SceneManager::Register("ProgressScene", [](engine::Scene& s) { s.CreateNode("Map"); });
        engine::SceneManager::Register("Boot", [](engine::Scene& s) {
            s.CreateNode("GameManager")->AddComponent<GameManager>();
            Node* overlay = s.CreateNode("LoadingOverlay");
            overlay->AddComponent<engine::Animator>()->AddState("Idle");
            overlay->AddComponent<ScenesManagement>();
            s.CreateNode("PlayerController")->AddComponent<PlayerController>();
        });
        // The builder captures the fixture, so each load of the salon points controller, inspector
        // and gatherer at the new scene's components. Pointers copied from an earlier visit must
        // not be used after the next one.
        engine::SceneManager::Register("HairstylingScene", [this](engine::Scene& s) { BuildSalon(s); });
        engine::SceneManager::LoadSceneNow("Boot");
        GameManager::selectedCharacterName = "Tina";
        GameManager::SelectStartingAction("Hairstyling");
    }

    void BuildSalon(engine::Scene& s) {
        Node* salon = s.CreateNode("Salon");
        salon->AddComponent<HairStats>();
        content::BuildJudging(s);
        Node* character = engine::Resources::Instantiate("Characters/Tina", s.CreateNode("CharactersParent"));
        character->name = "Tina";
        inspector = salon->GetComponent<HairstyleStatsInspector>();
        gatherer = salon->GetComponent<HairstyleStatsGatherer>();
        Node* canvas = content::UiCanvas(s, "SalonCanvas", 0);
        content::BuildWishAndWinScreen(s, canvas);
        controller = s.FindRoot("HairstyleWishController")->GetComponent<HairstyleWishController>();
        // She wishes what Abby does, at known prices and in red (which she wears).
        controller->characterWishes["Tina"] = controller->characterWishes["Abby"];
        // The three amounts differ, so a payment tells which star count was used: 10 for one star,
        // 20 for two, 30 for three.
        for (auto& card : controller->characterWishes["Tina"]) {
            card->coinsForStars = {10, 20, 30};
            card->minColorHue1 = card->minColorHue2 = 0;
            card->maxColorHue1 = card->maxColorHue2 = 20;
        }
    }

    // Into the salon for a new visit.
    void Visit() {
        engine::SceneManager::LoadSceneNow("HairstylingScene");
        // Her hair is found in the scene once it is the active one.
        inspector->GetComponent<HairStats>()->LoadSingleCharData("Tina");
        StepFrame();
    }

    void Finish(float seconds) {
        // Setting the clock directly saves running the frames. It must come before
        // PrepareWinScreen, which chooses by it between the map (9.9 seconds) and the win screen
        // (10 seconds).
        controller->timeSinceHairstyleStart = seconds;
        controller->PrepareWinScreen();
    }

    static int Coins() { return PlayerController::Instance()->player.money; }
    // Read apart from RewardCoins because the two can differ: after an ad the reward is 40 at once
    // while the label is still counting up.
    std::string CoinsLabel() const { return controller->coinsAmountText->text; }

    HairstyleWishController* controller = nullptr;
};

TEST_F(WishRewardTest, CardsTurnOneTwoGenericAsRewardsAreCollected) {
    EXPECT_EQ(HairstyleWishController::NextWishIndex(0), 1);
    EXPECT_EQ(HairstyleWishController::NextWishIndex(1), 2);
    EXPECT_EQ(HairstyleWishController::NextWishIndex(2), 0);
    EXPECT_EQ(HairstyleWishController::NextWishIndex(7), 1);  // a damaged store: as if the first card was last

    // With nothing saved the first visit gets card 1, as if card 0 had been last. Each collected
    // reward then moves on one step, so the fourth visit is back at 1.
    const int indices[] = {1, 2, 0, 1};
    for (int visit = 0; visit < 4; ++visit) {
        Visit();
        EXPECT_EQ(controller->wishIndex, indices[visit]) << visit;
        // Index 2 stands for the shared generic card, which is held outside the character's own
        // list; only 0 and 1 index that list.
        Wish* expected = indices[visit] == 2 ? controller->genericWish.get()
                                             : controller->characterWishes["Tina"][indices[visit]].get();
        EXPECT_EQ(HairstyleWishController::currentWishCard.get(), expected);
        EXPECT_TRUE(expected->node().activeSelf());
        // The card opens by itself after a second; a tap on it puts it back on the table.
        StepFrames(70);
        // 70 frames of 1/60 second are about 1.17 seconds, just past the one-second delay. State 1
        // is the opened card and 0 the card on the table.
        EXPECT_EQ(controller->cardAnimator->GetCurrentTweenState(), 1);
        controller->ToggleWishCard();
        EXPECT_EQ(controller->cardAnimator->GetCurrentTweenState(), 0);
        JudgeAs(1);
        Finish(30);
        controller->CollectReward();
        EXPECT_EQ(SavedData::GetInt("Tina_previous_hairstyle_index", -1), indices[visit]);
    }
}

TEST_F(WishRewardTest, GenericCardAndTheTutorialGiveThreeStarsFromTheFirstCard) {
    // The first pass forces the generic card with the tutorial state at 0, the second an ordinary
    // card with the state at 1, so each cause of the three stars is tested alone.
    for (int tutorial : {0, 1}) {
        Visit();
        CaptureExamples();
        // Set after Visit, since loading the salon writes 10, 20 and 30 again. A payment of 7 can
        // then only be the three-star amount of the first card, although neither pass has that
        // card as its wish.
        controller->characterWishes["Tina"][0]->coinsForStars = {5, 6, 7};
        GameManager::tutorialState = tutorial;
        controller->wishIndex = tutorial ? 1 : HairstyleWishController::GENERIC_WISH;
        // Judged as one star on purpose: the three stars expected below cannot come from the
        // judging.
        JudgeAs(1);
        Finish(30);
        EXPECT_EQ(HairstyleWishController::starsEarned, 3) << tutorial;
        EXPECT_EQ(controller->RewardCoins(), 7) << tutorial;
        EXPECT_EQ(CoinsLabel(), "7");
    }
}

TEST_F(WishRewardTest, AShortVisitGoesToTheMapUnpaidATenSecondOneShowsTheWinScreen) {
    Visit();
    CaptureExamples();
    const int before = Coins();
    JudgeAs(3);
    Finish(9.9f);
    EXPECT_FALSE(controller->winScreenShown());
    // Leaving takes some frames, so the loop runs until the map is active. The limit of 600
    // frames, ten seconds of game time, makes a missing scene change fail the next check instead
    // of hanging.
    for (int f = 0; f < 600 && engine::SceneManager::ActiveScene().name() != "ProgressScene"; ++f) StepFrame();
    EXPECT_EQ(engine::SceneManager::ActiveScene().name(), "ProgressScene");
    EXPECT_EQ(Coins(), before);
    // No index is stored for an unpaid visit, which is why the next visit offers the same card.
    EXPECT_FALSE(SavedData::HasKey("Tina_previous_hairstyle_index"));

    Visit();
    EXPECT_EQ(controller->wishIndex, 1);  // the same wish again
    JudgeAs(3);
    Finish(10);
    EXPECT_TRUE(controller->winScreenShown());
    EXPECT_EQ(HairstyleWishController::starsEarned, 3);
    EXPECT_TRUE(controller->collectButton->activeSelf());
    EXPECT_TRUE(controller->coinsBar->activeSelf());
    EXPECT_EQ(controller->coinsAnimation->AnimationName(), "start3Coins");
    auto* panel = controller->winScreenAnimatorController.get();
    EXPECT_TRUE(panel->noAd);
    EXPECT_EQ(panel->GetComponent<engine::SkeletonAnimation>()->AnimationName(), "start3Star");
    // Its animation ends in the idle loop; the cheer is one of three-star texts.
    StepFrames(240);
    EXPECT_EQ(panel->GetComponent<engine::SkeletonAnimation>()->AnimationName(), "idle3Star");
    // rfind with position 0 matches only at the start of the string, so whichever numbered variant
    // was picked passes.
    EXPECT_EQ(panel->lastTextAttachment.rfind("3starText0", 0), 0u) << panel->lastTextAttachment;
}

TEST_F(WishRewardTest, TwoStarsPayTheMiddleAmountTwiceAfterAWatchedAd) {
    Visit();
    CaptureExamples();
    JudgeAs(2);
    Finish(20);
    ASSERT_EQ(HairstyleWishController::starsEarned, 2);
    EXPECT_EQ(CoinsLabel(), "20");
    EXPECT_EQ(controller->coinsAnimation->AnimationName(), "start2Coins");
    EXPECT_EQ(controller->winScreenAnimatorController->GetComponent<engine::SkeletonAnimation>()->AnimationName(),
              "start2StarNoAd");

    // An ad that was not watched to the end changes nothing.
    const int before = Coins();
    // The argument says whether the ad was watched to its end; only true doubles the reward.
    controller->OnDoubleCoinsAdFinished(false);
    EXPECT_EQ(CoinsLabel(), "20");
    EXPECT_EQ(controller->RewardCoins(), 20);

    controller->OnDoubleCoinsAdFinished(true);
    EXPECT_EQ(controller->RewardCoins(), 40);
    // The button goes away because the doubled reward is collected without a tap.
    EXPECT_FALSE(controller->collectButton->activeSelf());
    EXPECT_EQ(GameManager::adsForDoubleCoinsAmount, 1);
    EXPECT_EQ(SavedData::GetInt("ads_watched_for_double_coins", 0), 1);
    // The label counts up over two seconds, through the amounts between, and it collects itself.
    StepFrames(30);
    // 30 frames are half a second, a quarter of the two-second count, so the label must lie
    // strictly between 20 and 40. The money is still unchanged at this point.
    const int halfway = std::stoi(CoinsLabel());
    EXPECT_GT(halfway, 20);
    EXPECT_LT(halfway, 40);
    EXPECT_EQ(Coins(), before);
    StepFrames(40);
    // 70 frames, about 1.17 seconds, have now passed since the ad: the payment is made while the
    // label is still counting. The next 70 frames bring it to 2.33 seconds, past the end of the
    // count.
    EXPECT_EQ(Coins(), before + 40);  // collected a second after the ad
    EXPECT_EQ(controller->coinsAnimation->AnimationName(), "end2Coins");
    EXPECT_TRUE(controller->rewardCollected);
    StepFrames(70);
    EXPECT_EQ(CoinsLabel(), "40");
    // Saved with everything else: a restart finds the coins.
    DataManager::Flush();
    // Reads the player back from the stored data rather than from the live controller, so it would
    // fail if the payment had changed only the object in memory.
    EXPECT_EQ(DataManager::LoadData<Player>(PlayerController::PLAYER_DATA_KEY)->money, before + 40);
    // A second collect pays nothing more.
    controller->CollectReward();
    EXPECT_EQ(Coins(), before + 40);
}

TEST_F(WishRewardTest, OneStarWithoutAnAdPaysTheFirstAmountOnce) {
    Visit();
    JudgeAs(1);
    Finish(12);
    EXPECT_EQ(HairstyleWishController::starsEarned, 1);
    const int before = Coins();
    controller->CollectReward();
    // The repeated call stands for a double tap; the total may rise by 10, not 20.
    controller->CollectReward();
    EXPECT_EQ(Coins(), before + 10);
    EXPECT_EQ(controller->coinsAnimation->AnimationName(), "end1Coins");
    EXPECT_FALSE(controller->coinsBar->activeSelf());
    // The ways on come in; collect goes away.
    StepFrames(30);
    // The two animators use opposite states here: 1 means the collect button has gone, while 0
    // means the map button is in place.
    EXPECT_EQ(controller->collectButtonAnimator->GetCurrentTweenState(), 1);
    EXPECT_EQ(controller->goToProgressMapButton->GetCurrentTweenState(), 0);
    EXPECT_GT(controller->goToProgressMapButton->node().transform().localScale().x, 0.9f);
}

// The suffix needs both conditions, no ad and fewer than three stars: two stars without an ad get
// it, while three stars without an ad and one star with an ad do not.
TEST(WinScreenNamesTest, NoAdOnlyChangesFewerThanThreeStars) {
    EXPECT_EQ(WinScreenAnimatorController::WinAnimationName(3, true), "start3Star");
    EXPECT_EQ(WinScreenAnimatorController::WinAnimationName(2, true), "start2StarNoAd");
    EXPECT_EQ(WinScreenAnimatorController::WinAnimationName(1, false), "start1Star");
    EXPECT_EQ(WinScreenAnimatorController::IdleAnimationName(3, true), "idle3Star");
    EXPECT_EQ(WinScreenAnimatorController::IdleAnimationName(1, true), "idle1StarNoAd");
}

TEST(HairstyleTimerTest, RemainingTimeShowsHoursOnlyWhileAWholeHourIsLeft) {
    struct Case {
        double remaining;
        const char* shown;
    } cases[] = {{3700 - 100, "01:00:00"}, {3599, "59:59"}, {3599.9, "59:59"}, {61, "01:01"},
                 {0, "00:00"},            {-5, "00:00"},   {7325, "02:02:05"}};
    // Fractions are cut off, not rounded (3599.9 gives 59:59), and negative times show as zero.
    // The hours field appears from exactly 3600 seconds; 7325 is 2 hours, 2 minutes and 5 seconds.
    // The streamed value names the failing case.
    for (const Case& c : cases) EXPECT_EQ(HairstyleTimer::FormatRemaining(c.remaining), c.shown) << c.remaining;
}

}  // namespace
