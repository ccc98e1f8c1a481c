/*
 * Checks that calls on GameEventsManager become analytics events, that its first instance outlives
 * a scene switch while a second one is removed, and that a rewarded ad is counted, reported and
 * stored. The tests call the manager, or GameManager for the ads, and read the outcome back from
 * Analytics' list of recent events and, for the ad counters, from the saved file in the temporary
 * folder. That list keeps growing from call to call, so it is cleared just before the action under
 * test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/FileSystem.h"
#include "src/publisher/storage/SavedData.h"
#include "src/salon/state/GameEventsManager.h"
#include "src/salon/state/GameManager.h"
#include "support/FrameDriver.h"
#include "support/TempFolder.h"

using engine::Analytics;
using engine::AnalyticsValue;
using hairsalon::GameEventsManager;
using hairsalon::GameManager;
using hairsalon::SavedData;

class GameEventsManagerTest : public testing_support::TempFolder {
protected:
    void SetUp() override {
        TempFolder::SetUp();
        // The instance is shared by the whole process: a manager left by an earlier test would
        // turn the one created here into a duplicate, hence a reset before each test.
        testing_support::ResetEngine();
    }
};

TEST_F(GameEventsManagerTest, EachOperationSendsItsEventWithOneParameter) {
    struct Case {
        // Takes the manager as an argument, so the table can be built before the manager exists.
        std::function<void(GameEventsManager&)> call;
        std::string event, parameter;
        AnalyticsValue value;
    };
    // Three operations build the event name from their argument: "Bagel" with 3 gives
    // "hairstyles_with_Bagel_made" carrying 3. Rating has two rows, false and true, to show that
    // the flag is passed on and not fixed.
    const Case cases[] = {
        {[](auto& m) { m.SetTutorialStepReached(4); }, "tutorial_step_reached", "step", 4},
        {[](auto& m) { m.SetProgressMapTileReached(7); }, "progress_tile_reached", "tile", 7},
        {[](auto& m) { m.SetPurchasableBought("Texture7"); }, "Texture7_bought", "bought", true},
        {[](auto& m) { m.SetHairstylesMadeWithCharacterAmount("Bagel", 3); }, "hairstyles_with_Bagel_made",
         "hairstyles", 3},
        {[](auto& m) { m.SetCharRemoveClickAmount(1); }, "char_remove_click_amount", "click_amount", 1},
        {[](auto& m) { m.SetDressUpButtonClickAmount(2); }, "dressup_button_click_amount", "click_amount", 2},
        {[](auto& m) { m.SetPhotosPlaceAmount(3); }, "photos_placed_amount", "photos_amount", 3},
        {[](auto& m) { m.SetAddCoinsClickAmount(4); }, "add_coins_click_amount", "click_amount", 4},
        {[](auto& m) { m.SetWatchAdForCoinsClickAmount(5); }, "watch_ad_for_coins_click_amount", "click_amount", 5},
        {[](auto& m) { m.SetTotalAdsWatchedAmount(6); }, "total_ads_watched_amount", "watched_amount", 6},
        {[](auto& m) { m.SetAdsForStarWatchedAmount(7); }, "ads_for_star_amount", "watched_amount", 7},
        {[](auto& m) { m.SetAdsForDoubleCoinsAmount(8); }, "ads_for_double_coins_amount", "watched_amount", 8},
        {[](auto& m) { m.SetInterstitialAdsWatchedAmount(9); }, "interstitial_ads_watched_amount", "watched_amount",
         9},
        {[](auto& m) { m.SetIfClickedToRateTheApp(false); }, "clicked_to_rate_app", "rated", false},
        {[](auto& m) { m.SetIfClickedToRateTheApp(true); }, "clicked_to_rate_app", "rated", true},
        {[](auto& m) { m.SetWatchAdForRefillAmount(10); }, "watched_ad_for_refill", "watched_amount", 10},
        {[](auto& m) { m.SetEnterCharSelectionAmount(11); }, "entered_char_selection_amount", "entered_amount", 11},
        {[](auto& m) { m.SetChangedThemeAmount(12); }, "changed_theme_amount", "change_amount", 12},
        {[](auto& m) { m.SetColoringRefillAmount(13); }, "coloring_refill_amount", "refill_amount", 13},
        {[](auto& m) { m.SetShampooRefillAmount(14); }, "shampoo_refill_amount", "refill_amount", 14},
        {[](auto& m) { m.SetUnlockedItemWithAd("Crown"); }, "Crown_unlocked_with_ad", "unlocked", true},
    };
    GameEventsManager* manager = engine::Node::Create("GameEventsManager")->AddComponent<GameEventsManager>();
    for (const Case& c : cases) {
        // Without this the second row would already find two events, its own and the first row's.
        Analytics::ClearRecent();
        c.call(*manager);
        // Has to be an assertion that ends the test, since back() on an empty list is undefined.
        ASSERT_EQ(Analytics::recent().size(), 1u) << c.event;
        const engine::AnalyticsEvent& e = Analytics::recent().back();
        EXPECT_EQ(e.name, c.event);
        ASSERT_EQ(e.parameters.size(), 1u) << c.event;
        // A missing name would make at() throw; this stops first and names the event.
        ASSERT_TRUE(e.parameters.count(c.parameter)) << c.event;
        EXPECT_EQ(e.parameters.at(c.parameter), c.value) << c.event;
    }
}

TEST_F(GameEventsManagerTest, FirstInstanceSurvivesScenesAndDuplicatesRemoveTheirNode) {
    engine::SceneManager::Register("A", [](engine::Scene&) {});
    engine::SceneManager::Register("B", [](engine::Scene&) {
        // A second manager while the first is alive; it must take its whole node with it, not just
        // the component.
        engine::Node::Create("Duplicate")->AddComponent<GameEventsManager>();
    });
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("A"));
    GameEventsManager* first = engine::Node::Create("Events")->AddComponent<GameEventsManager>();
    EXPECT_EQ(GameEventsManager::Instance(), first);
    engine::SceneManager::LoadScene("B");
    // LoadScene only asks for the switch, which then happens as frames run, unlike LoadSceneNow
    // above.
    testing_support::StepFrames(2);
    EXPECT_EQ(GameEventsManager::Instance(), first);
    EXPECT_NE(engine::Node::Find("Events"), nullptr);
    EXPECT_EQ(engine::Node::Find("Duplicate"), nullptr);
}

// Every rewarded ad is booked alike: the reason's counter and the total grow, are reported
// (the reason's first) and written, and the store is saved.
TEST_F(GameEventsManagerTest, ARewardedAdCountsForItsReasonAndInTheTotal) {
    SavedData::Init();
    engine::Node::Create("GameEventsManager")->AddComponent<GameEventsManager>();
    int forStars = 2;
    GameManager::totalAdsWatchedAmount = 5;
    Analytics::ClearRecent();
    // The counter refers to the local variable itself, so 2 becomes 3 in forStars. The text is the
    // key it is stored under, and the member function is the one that reports it.
    GameManager::RewardedAdWatched(GameManager::AdCounter{forStars, "ads_for_star_watched",
                                                          &GameEventsManager::SetAdsForStarWatchedAmount});
    GameManager::RewardedAdWatched();  // a reason without a counter of its own
    EXPECT_EQ(forStars, 3);
    EXPECT_EQ(GameManager::totalAdsWatchedAmount, 7);
    std::vector<std::pair<std::string, AnalyticsValue>> reported;
    for (const engine::AnalyticsEvent& e : Analytics::recent())
        reported.emplace_back(e.name, e.parameters.begin()->second);
    // The first ad reports its own counter (2 to 3) and then the total (5 to 6); the second has
    // only the total to report (6 to 7).
    EXPECT_EQ(
        reported,
        (std::vector<std::pair<std::string, AnalyticsValue>>{
            {"ads_for_star_amount", 3}, {"total_ads_watched_amount", 6}, {"total_ads_watched_amount", 7}}));
    std::map<std::string, std::string> saved;
    for (const auto& p :
         SavedData::ParseText(engine::FileSystem::ReadText(data + "/" + SavedData::SAVED_DATA_FILE)).pairs)
        saved[p.k] = p.v;
    // The store keeps its values as text. A key that was not written would read as an empty string
    // here and fail the comparison.
    EXPECT_EQ(saved["ads_for_star_watched"], "3");
    EXPECT_EQ(saved["total_ads_watched"], "7");
}
