// Ad units and the adapter base: back-off, attempt budgets, unit changes by key and type,
// session counters and the release of a show that never reports back.
#include <gtest/gtest.h>

#include <memory>

#include "src/publisher/ads/AdData.h"
#include "src/publisher/ads/AdLocation.h"
#include "src/publisher/ads/AdService.h"
#include "src/publisher/ads/AdServices.h"
#include "src/publisher/config/AppConfig.h"
#include "support/FakeAdService.h"
#include "support/FrameDriver.h"

using hairsalon::AdData;
using hairsalon::AdService;
using hairsalon::AdServices;

namespace {

// Exercises ad units and the base adapter directly, mostly without the mediation and with no SDK
// behind them. Bind gives a unit its adapter and also adds it to the adapter's list, where changes
// by key and type find it; tests set attempt budgets on the adapter before binding. A unit turns
// its count of failures into a waiting time, while the adapter holds the state of the current show
// and releases it from Update. The clock, the session counters, the configuration and the tracker
// are static, so tests that depend on them reset the shared state first.
std::shared_ptr<AdData> Bind(AdService& service, const char* key, const char* type) {
    auto ad = std::make_shared<AdData>(service.service_id, key, "", type);
    ad->SetAdService(&service);
    service.ads.push_back(ad);
    return ad;
}

}  // namespace

TEST(AdDataTest, BackOffDoublesFromThreeSecondsAndASuccessRestartsIt) {
    // From the first failure on, the wait is 3 times 2 to the power n-1: n = 5 gives 3 * 16 = 48
    // and n = 11 gives 3 * 1024 = 3072. Zero and below mean no wait.
    const std::pair<int, double> waits[] = {{-1, 0}, {0, 0}, {1, 3}, {2, 6}, {3, 12}, {4, 24}, {5, 48}, {11, 3072}};
    for (auto [n, seconds] : waits) EXPECT_DOUBLE_EQ(AdData::GetTimeoutLenght(n), seconds) << n;

    AdData ad(7, "k", "", AdData::TYPE_VIDEO);
    EXPECT_EQ(ad.state, AdData::STATE_EMPTY);
    EXPECT_EQ(ad.preload_timeout, 0);  // requested at once
    for (double expected : {3.0, 6.0, 12.0, 24.0, 48.0}) {
        ad.SetStartedLoading();
        EXPECT_EQ(ad.state, AdData::STATE_LOADING);
        // One field serves two purposes: while loading it holds the limit for the request, and
        // after a failure it holds the wait before the next one. SetFailedToLoad therefore has to
        // overwrite it.
        EXPECT_EQ(ad.preload_timeout, AdData::LOADING_TIMEOUT);
        ad.SetFailedToLoad();
        EXPECT_EQ(ad.state, AdData::STATE_EMPTY);
        EXPECT_EQ(ad.preload_timeout, expected);
    }
    ad.SetLoaded();
    // A success sets the count to -1 rather than 0 because using up the ad takes it to 0. The
    // failure after that is number 1 again and waits 3 seconds.
    EXPECT_EQ(ad.attempt, -1);
    // Shown and used up: the next copy is asked for at once, the next failure waits 3 s again.
    ad.SetEmpty();
    EXPECT_EQ(ad.attempt, 0);
    EXPECT_EQ(ad.preload_timeout, 0);
    ad.SetFailedToLoad();
    EXPECT_EQ(ad.preload_timeout, 3);
    // Far down the back-off the wait is long but never overflows.
    EXPECT_GT(AdData::GetTimeoutLenght(5000), 1e300);
}

TEST(AdDataTest, EachTypeTakesItsAttemptBudgetFromTheAdapter) {
    testing_support::FakeAdService service(7);
    service.max_interstitial_attempts = 1;
    service.max_interstitial_video_attempts = 2;
    service.max_rewarded_video_attempts = 3;
    service.max_panel_attempts = 4;
    service.max_banner_attempts = 5;
    // Every budget has a different number, so two types that were mixed up would show. The types
    // without a budget of their own get -1.
    const std::pair<const char*, int> budgets[] = {
        {AdData::TYPE_INTERSTITIAL, 1}, {AdData::TYPE_INTERSTITIAL_VIDEO, 2}, {AdData::TYPE_VIDEO, 3},
        {AdData::TYPE_PANEL, 4},        {AdData::TYPE_BANNER, 5},             {AdData::TYPE_STATIC, -1},
        {AdData::TYPE_MORE_APPS, -1},   {AdData::TYPE_PLAYABLE, -1}};
    for (auto [type, budget] : budgets) EXPECT_EQ(Bind(service, "k", type)->max_attempts, budget) << type;
}

TEST(AdDataTest, AnAttemptBudgetEndsLoadingUntilASuccess) {
    testing_support::FakeAdService service(7);
    // With a budget of 2, the first failure still allows a load and the second ends loading.
    service.max_rewarded_video_attempts = 2;
    auto ad = Bind(service, "k", AdData::TYPE_VIDEO);
    EXPECT_TRUE(ad->CanLoadAd());
    ad->SetFailedToLoad();
    EXPECT_TRUE(ad->CanLoadAd());
    ad->SetFailedToLoad();
    EXPECT_FALSE(ad->CanLoadAd());

    // One success in between gives the budget back.
    auto other = Bind(service, "k2", AdData::TYPE_VIDEO);
    // The count goes to 1 with this failure, to -1 with the success and to 0 when the ad is shown.
    // The next failure makes it 1, still under the budget of 2, and the one after that reaches it.
    other->SetFailedToLoad();
    other->SetLoaded();
    other->SetEmpty();  // shown
    other->SetFailedToLoad();
    EXPECT_TRUE(other->CanLoadAd());
    other->SetFailedToLoad();
    EXPECT_FALSE(other->CanLoadAd());

    // This unit is not bound to an adapter, so no budget applies and fifty failures do not stop
    // it.
    AdData unlimited(7, "k", "", AdData::TYPE_VIDEO);
    for (int i = 0; i < 50; ++i) unlimited.SetFailedToLoad();
    EXPECT_TRUE(unlimited.CanLoadAd());
}

TEST(AdServiceTest, UnitChangesMatchByTypeAndKeyOrEveryKey) {
    testing_support::FakeAdService service(7);
    auto videoA = Bind(service, "a", AdData::TYPE_VIDEO);
    auto videoB = Bind(service, "b", AdData::TYPE_VIDEO);
    auto inter = Bind(service, "a", AdData::TYPE_INTERSTITIAL);

    // Without a key the change reaches every unit of the type. The interstitial shares key "a"
    // with a video and still stays EMPTY, because the type has to match too.
    service.SetAdLoaded(std::nullopt, AdData::TYPE_VIDEO);
    EXPECT_EQ(videoA->state, AdData::STATE_LOADED);
    EXPECT_EQ(videoB->state, AdData::STATE_LOADED);
    EXPECT_EQ(videoA->attempt, -1);
    EXPECT_EQ(inter->state, AdData::STATE_EMPTY);

    service.SetAdFailedToLoad("b", AdData::TYPE_VIDEO);
    EXPECT_EQ(videoA->state, AdData::STATE_LOADED);
    EXPECT_EQ(videoB->state, AdData::STATE_EMPTY);
    // The count is 0 and not 1, because the load just before had set it to -1.
    EXPECT_EQ(videoB->attempt, 0);
    service.SetAdEmpty("a", AdData::TYPE_VIDEO);
    EXPECT_EQ(videoA->state, AdData::STATE_EMPTY);

    inter->SetStartedLoading();
    EXPECT_EQ(service.GetAdState("a", AdData::TYPE_INTERSTITIAL), AdData::STATE_LOADING);
    EXPECT_EQ(service.GetAdState(std::nullopt, AdData::TYPE_INTERSTITIAL), AdData::STATE_LOADING);
    // With no matching unit the answer is -1. Key and type must fit the same unit: "a" exists, but
    // not as a panel.
    EXPECT_EQ(service.GetAdState("unknown", AdData::TYPE_VIDEO), -1);
    EXPECT_EQ(service.GetAdState("a", AdData::TYPE_PANEL), -1);
}

TEST(AdServiceTest, OnlyShowsOfFullScreenTypesAreCounted) {
    AdServices::Reset();
    // Of the eight events, four count: one interstitial, two rewarded videos and one interstitial
    // video, which gives a total of 4. The panel, the banner and the events other than a show add
    // nothing.
    const std::pair<const char*, const char*> events[] = {
        {AdService::EVENT_SHOW, AdData::TYPE_INTERSTITIAL},  {AdService::EVENT_SHOW, AdData::TYPE_VIDEO},
        {AdService::EVENT_SHOW, AdData::TYPE_VIDEO},         {AdService::EVENT_SHOW, AdData::TYPE_INTERSTITIAL_VIDEO},
        {AdService::EVENT_SHOW, AdData::TYPE_PANEL},         {AdService::EVENT_SHOW, AdData::TYPE_BANNER},
        {AdService::EVENT_LOADED, AdData::TYPE_VIDEO},       {AdService::EVENT_FINISHED, AdData::TYPE_INTERSTITIAL}};
    for (auto [event, type] : events) AdService::UpdateSessionAdStats(event, type);
    EXPECT_EQ(AdServices::interstitials_shown(), 1);
    EXPECT_EQ(AdServices::interstitial_videos_shown(), 1);
    EXPECT_EQ(AdServices::rewarded_videos_shown(), 2);
    EXPECT_EQ(AdServices::total_shown(), 4);
    AdServices::Reset();
}

// A child who sat through an ad whose network went silent keeps the reward.
TEST(AdServiceTest, AShowThatNeverReportsBackIsReleasedAfterFiveSecondsAsWatched) {
    testing_support::ResetEngine();
    AdService service;
    service.state = AdService::STATE_ENABLED;
    // A partly used timer is planted to show that Update fills it up again while no show is
    // running.
    service.ad_failed_timeout = 0.5;
    service.Update();
    EXPECT_EQ(service.ad_failed_timeout, AdService::AD_FAILED_TIMEOUT_ANDROID);  // kept full while idle

    AdData ad(7, "k", "", AdData::TYPE_VIDEO);
    service.ad_completed = true;  // left over from an earlier show
    ASSERT_TRUE(service.ShowAd(ad));
    EXPECT_EQ(service.ad_showing, &ad);
    EXPECT_FALSE(service.ad_completed);
    // ShowAd is called on the base adapter here, and the test sets the showing state itself.
    // Update counts the timeout down only in that state.
    service.state = AdService::STATE_SHOWING_AD;
    const float dt = 1.0f / 60.0f;
    int frames = 0;
    // The limit of 1000 frames, nearly 17 seconds, keeps the test from hanging if the show is
    // never released.
    while (service.state == AdService::STATE_SHOWING_AD && frames < 1000) {
        engine::Time::BeginFrame(dt);
        service.Update();
        ++frames;
    }
    // Five seconds are 300 frames of 1/60 second. Two frames of tolerance absorb rounding in the
    // summed time.
    EXPECT_NEAR(frames * dt, 5.0, 2 * dt);
    EXPECT_EQ(service.state, AdService::STATE_ENABLED);
    EXPECT_TRUE(service.ad_completed);
    // The next show, begun in the very frame the last one was released, gets its own five seconds.
    ASSERT_TRUE(service.ShowAd(ad));
    // The timer had just run out, and no idle Update came in between to refill it. If the new show
    // did not start with a full one, the single Update below would release it at once.
    service.state = AdService::STATE_SHOWING_AD;
    engine::Time::BeginFrame(dt);
    service.Update();
    EXPECT_EQ(service.state, AdService::STATE_SHOWING_AD);
}

// Every show has its own identity; what the network says about one show never changes another.
TEST(AdServiceTest, ReportsCountOnlyForTheShowTheyName) {
    AdService service;
    service.state = AdService::STATE_ENABLED;
    AdData ad(7, "k", "", AdData::TYPE_VIDEO);
    // Starts a show and returns its id, which later reports must quote to have an effect.
    auto show = [&] {
        EXPECT_TRUE(service.ShowAd(ad));
        service.state = AdService::STATE_SHOWING_AD;
        return service.show_id;
    };
    const int first = show();
    service.AdCompleted(first, false);
    EXPECT_EQ(service.state, AdService::STATE_ENABLED);
    EXPECT_FALSE(service.ad_completed);
    // The show is already closed, but no other has begun, so its reward can still turn the result
    // from unwatched to watched.
    service.AdRewarded(first);  // late: the show just closed was watched after all
    EXPECT_TRUE(service.ad_completed);

    const int second = show();
    EXPECT_NE(second, first);
    EXPECT_FALSE(service.ad_completed);
    service.AdRewarded(first);           // still later: it pays nothing of the next show
    service.AdCompleted(first, true);    // and a repeated close of the first ends nothing
    EXPECT_EQ(service.state, AdService::STATE_SHOWING_AD);
    EXPECT_FALSE(service.ad_completed);
    service.AdRewarded(second);          // a reward during the show decides its end
    // The close says unwatched, yet the reward received during the show prevails and the result
    // stays true.
    service.AdCompleted(second, false);
    EXPECT_TRUE(service.ad_completed);
    service.AdCompleted(second, false);  // a repeated close takes nothing back
    EXPECT_TRUE(service.ad_completed);

    const int third = show();
    service.AdCompleted(false);  // the plain form speaks of the current show
    EXPECT_EQ(service.state, AdService::STATE_ENABLED);
    EXPECT_FALSE(service.ad_completed);
    EXPECT_NE(third, second);
}

TEST(AdServiceTest, SetDataTakesTitleBudgetsAndTestMode) {
    hairsalon::AppConfigAdNetwork network;
    network.title = "IronSource";
    network.settings.max_interstitial_attempts = 4;
    network.settings.max_rewarded_video_attempts = 2;
    network.settings.test_mode = 1;
    AdService service;
    service.SetData(network);
    EXPECT_EQ(service.title, "IronSource");
    EXPECT_EQ(service.max_interstitial_attempts, 4);
    EXPECT_EQ(service.max_rewarded_video_attempts, 2);
    // No panel budget was set in the network's settings, so the value stays at -1.
    EXPECT_EQ(service.max_panel_attempts, -1);
    EXPECT_TRUE(service.test_mode);
}

TEST(AdServiceTest, TrackEventBuildsTheTrackerAddress) {
    testing_support::ResetEngine();
    hairsalon::AppConfigData data;
    data.settings.ad_tracker_link = "https://tracker.test/ad";
    std::vector<std::string> sent;
    // The tracker is replaced by a list, so the addresses can be read back instead of being sent.
    AdService::SetTracker([&](const std::string& url) { sent.push_back(url); });
    // Each call adopts the configuration anew with the wanted switch and clears the list, so the
    // first entry belongs to this call. The marker "(nothing)" stands for an event that was not
    // sent.
    auto track = [&](bool requests_tracked, const char* event, const char* type, const hairsalon::AdLocation* where) {
        data.settings.ad_requests_tracker_enabled = requests_tracked;
        hairsalon::AppConfig::Adopt(data, "test");
        AdService service;
        service.title = "Super Awesome";
        sent.clear();
        service.TrackEvent(event, where, type);
        return sent.empty() ? std::string("(nothing)") : sent.front();
    };
    // In the address 41 appears as ad_campaign_id and 9 as ad_id. The key of the attached unit
    // contains an ampersand to prove that values are escaped: it comes out as %26.
    hairsalon::AdLocation coins(hairsalon::AdLocation::KEYWORD_REWARD_COINS, 3, 41, 9, 50, 1);
    coins.ad = std::make_shared<AdData>(3, "unit&1", "", AdData::TYPE_VIDEO);

    // The switch holds back request events only. The show events below are sent although it is
    // off.
    EXPECT_EQ(track(false, "request", "video", nullptr), "(nothing)");
    EXPECT_EQ(track(true, "request", "video", nullptr),
              "https://tracker.test/ad?action=request&ad_network=Super%20Awesome&ad_type=video");
    // A panel show carries a count of 0, since panels are not among the counted types.
    EXPECT_EQ(track(false, "show", "panel", nullptr),
              "https://tracker.test/ad?action=show&ad_network=Super%20Awesome&ad_type=panel&ad_count=0");
    // The count is already 1 for the first video, so the show is counted before the address is
    // built.
    EXPECT_EQ(track(false, "show", "video", &coins),
              "https://tracker.test/ad?action=show&ad_network=Super%20Awesome&ad_type=video&ad_count=1"
              "&ad_id=9&ad_key=unit%261&ad_location=reward_coins&ad_campaign_id=41");
    EXPECT_EQ(AdServices::rewarded_videos_shown(), 1);
    // An event without an action or without a type is not sent at all.
    EXPECT_EQ(track(false, "", "video", nullptr), "(nothing)");
    EXPECT_EQ(track(false, "show", "", nullptr), "(nothing)");
    testing_support::ResetEngine();
}
