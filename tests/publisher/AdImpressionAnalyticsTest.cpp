// Tracked ad events as attribution and analytics impression events, and the two SDKs' starts.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "publisher/LogCapture.h"
#include "sdk/FirebaseAnalytics.h"
#include "sdk/Singular.h"
#include "src/publisher/analytics/AnalyticsHelper.h"
#include "src/publisher/analytics/FirebaseWrapper.h"
#include "src/publisher/analytics/SingularWrapper.h"
#include "src/publisher/storage/SavedData.h"
#include "support/FrameDriver.h"
#include "support/TempFolder.h"

namespace hairsalon {
namespace {

using sdk::FirebaseAnalytics;
using sdk::Singular;

class AdImpressionAnalyticsTest : public testing_support::TempFolder {
protected:
    void SetUp() override {
        TempFolder::SetUp();
        SavedData::Init();
    }
    // Both SDKs started, as the driver starts them.
    void StartSdks() {
        // The Firebase wrapper is a component and comes up with the frame stepped below, while
        // Singular is started by a direct call.
        engine::Node::Create("Driver")->AddComponent<FirebaseWrapper>();
        SingularWrapper::Init("key", "secret");
        testing_support::StepFrame();
        ASSERT_TRUE(FirebaseWrapper::firebase_initialized());
    }
    void Shows(int n, const std::string& title = "IronSource", const std::string& type = "video") {
        for (int i = 0; i < n; ++i) AnalyticsHelper::TrackAdImpressions(title, "show", "reward_coins", type);
    }
    // Names are compared whole, so counting "ad_finished" leaves out "ad_finished_10" and the
    // other milestones.
    static int Firebase(const std::string& name) {
        return static_cast<int>(std::count_if(FirebaseAnalytics::events().begin(), FirebaseAnalytics::events().end(),
                                              [&](const sdk::FirebaseEvent& e) { return e.name == name; }));
    }
    static int SingularCount(const std::string& name) {
        return static_cast<int>(std::count_if(Singular::events().begin(), Singular::events().end(),
                                              [&](const sdk::SingularEvent& e) { return e.name == name; }));
    }
    // As a member it is built before SetUp runs, so messages logged during the SDKs' start can be
    // checked too.
    testing_support::LogCapture log;
};

TEST_F(AdImpressionAnalyticsTest, MilestonesCountShowsOverAllSessionsAndTheInstallDay) {
    StartSdks();
    // Nine shows stop one short of the first milestone, so the tenth alone must set it off.
    Shows(9);
    EXPECT_EQ(Firebase("ad_finished_10"), 0);
    Shows(1);
    EXPECT_EQ(Firebase("ad_finished_10"), 1);
    EXPECT_EQ(Firebase("ad_finished_24h_10"), 1);  // installed today
    // This makes 15 shows in all. The install-day series has a milestone at 15 and the series over
    // all sessions has none, which is why only the 24h event is expected.
    Shows(5);
    EXPECT_EQ(Firebase("ad_finished_24h_15"), 1);
    EXPECT_EQ(Firebase("ad_finished_15"), 0);
    EXPECT_EQ(SavedData::GetInt(AnalyticsHelper::KEY_TOTAL_ADS_FINISHED, 0), 15);
    EXPECT_EQ(Firebase("ad_impression_day"), 15);
    // The milestone is sent after the impression events of the same show, so it ends the list.
    const sdk::FirebaseEvent& last = FirebaseAnalytics::events().back();
    EXPECT_EQ(last.name, "ad_finished_24h_15");
    // The search runs backwards to find the event of the fifteenth show; a forward search would
    // stop at the first show's event.
    const auto& finished = *std::find_if(FirebaseAnalytics::events().rbegin(), FirebaseAnalytics::events().rend(),
                                         [](const sdk::FirebaseEvent& e) { return e.name == "ad_finished"; });
    EXPECT_EQ(finished.parameters, (std::vector<std::pair<std::string, std::string>>{
                                       {"ad_network", "IronSource"}, {"ad_type", "video"}, {"finished_count", "15"}}));
    EXPECT_EQ(SingularCount("ad_finished"), 15);
    EXPECT_EQ(SingularCount("ad_finished_monetised"), 15);
}

TEST_F(AdImpressionAnalyticsTest, PanelsOtherEventsAndThePublishersOwnAdsAreCountedAsTheyShouldBe) {
    StartSdks();
    // None of these three may count: the first is a panel, the second reports a load and the third
    // has an empty event name. The saved total therefore stays at 0.
    AnalyticsHelper::TrackAdImpressions("Pellimo", "show", "start_panel", "panel");
    AnalyticsHelper::TrackAdImpressions("Pellimo", "load", "reward_coins", "video");
    AnalyticsHelper::TrackAdImpressions("Pellimo", "", "reward_coins", "video");
    EXPECT_EQ(SavedData::GetInt(AnalyticsHelper::KEY_TOTAL_ADS_FINISHED, 0), 0);
    // All three shows raise the total and "ad_finished", whichever network they come from. Only
    // the Kidoz one also counts as monetised.
    Shows(1, "Pellimo");
    Shows(1, "Chartboost", "interstitial");
    Shows(1, "Kidoz", "interstitial");
    EXPECT_EQ(SavedData::GetInt(AnalyticsHelper::KEY_TOTAL_ADS_FINISHED, 0), 3);
    EXPECT_EQ(SingularCount("ad_finished"), 3);
    EXPECT_EQ(SingularCount("ad_finished_monetised"), 1);  // neither the publisher's nor Chartboost's
}

TEST_F(AdImpressionAnalyticsTest, DaysCountWholeDaysSinceTheInstall) {
    // Times are in seconds and a started day does not count: 86399.9 seconds are still day 0,
    // 86400 make day 1, and three days and 5 seconds give 3.
    EXPECT_EQ(AnalyticsHelper::DaysSinceInstall(1000, 1000 + 86399.9), 0);
    EXPECT_EQ(AnalyticsHelper::DaysSinceInstall(1000, 1000 + 86400), 1);
    EXPECT_EQ(AnalyticsHelper::DaysSinceInstall(1000, 1000 + 3 * 86400 + 5), 3);
    // The install lies 172800 seconds after the given time, and the result is -2. Negative values
    // are passed on, not raised to 0, so callers must expect them.
    EXPECT_EQ(AnalyticsHelper::DaysSinceInstall(1000 + 86400 * 2, 1000), -2);  // a clock set back
}

TEST_F(AdImpressionAnalyticsTest, NothingIsSentBeforeTheSdksStartOrWhenTheyCannot) {
    Shows(1);
    EXPECT_EQ(FirebaseAnalytics::eventCount(), 0u);
    EXPECT_EQ(Singular::eventCount(), 0u);

    // The status has to be set before the component gets its first frame, because the wrapper
    // checks the dependencies as it starts.
    FirebaseAnalytics::SetDependencyStatusForTests(FirebaseAnalytics::DependencyStatus::UnavailableMissing);
    engine::Node::Create("Driver")->AddComponent<FirebaseWrapper>();
    SingularWrapper::Init("", "secret");
    testing_support::StepFrame();
    EXPECT_TRUE(log.Has("Could not resolve all Firebase dependencies: UnavailableMissing"));
    EXPECT_FALSE(FirebaseWrapper::firebase_initialized());
    // When Singular cannot start, its tracking is stopped altogether, and the show sent further
    // down must add no event to either SDK.
    EXPECT_TRUE(Singular::IsAllTrackingStopped());
    SingularWrapper::Init("key", "secret");  // once per process
    EXPECT_FALSE(SingularWrapper::initialized());
    Shows(1);
    EXPECT_EQ(FirebaseAnalytics::eventCount(), 0u);
    EXPECT_EQ(Singular::eventCount(), 0u);
}

TEST_F(AdImpressionAnalyticsTest, SingularStartsChildSafeAndOpensTheFirstRunFiveSecondsLater) {
    // Here the Singular wrapper is also put on a node as a component, which StartSdks does not do.
    engine::Node::Create("Driver")->AddComponent<SingularWrapper>();
    SingularWrapper::Init("key", "secret");
    EXPECT_TRUE(log.Has("Singular initialized"));
    EXPECT_TRUE(Singular::dataSharingLimited());
    EXPECT_TRUE(Singular::trackingUnder13());
    ASSERT_EQ(Singular::eventCount(), 1u);
    EXPECT_EQ(Singular::events()[0].name, "app_open");
    // At 60 frames a second, 298 frames are just under 5 seconds and bring no event. Three more
    // make 301, just over, and the event is there.
    testing_support::StepFrames(5 * 60 - 2);
    EXPECT_EQ(SingularCount("first_open"), 0);
    testing_support::StepFrames(3);
    EXPECT_EQ(SingularCount("first_open"), 1);
    // Ten further seconds show that the event is sent once and does not repeat every 5 seconds.
    testing_support::StepFrames(600);
    EXPECT_EQ(SingularCount("first_open"), 1);
    Singular::ReportConversionValueForTests(7);
    EXPECT_TRUE(log.Has("Singular updated conversion value to 7"));
}

TEST_F(AdImpressionAnalyticsTest, FirebaseTakesNoAdvertisingIdFromAChild) {
    StartSdks();
    Shows(1);
    // Without at least one event the loop below would pass without checking anything.
    ASSERT_GT(FirebaseAnalytics::eventCount(), 0u);
    for (const sdk::FirebaseEvent& e : FirebaseAnalytics::events()) EXPECT_FALSE(e.with_advertising_id) << e.name;
    EXPECT_TRUE(FirebaseAnalytics::analyticsCollectionEnabled());
    EXPECT_TRUE(log.Has("Firebase Analytics initialized"));
}

}  // namespace
}  // namespace hairsalon
