// The network adapters over the stand-in SDKs: what each tells its SDK, how each SDK's events
// change units, shows and the completion the game's reward depends on, and what is tracked.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/Messages.h"
#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "publisher/AdAdapterFixture.h"
#include "publisher/LogCapture.h"
#include "sdk/ChartboostSdk.h"
#include "sdk/IronSourceSdk.h"
#include "sdk/KidozSdk.h"
#include "sdk/PellimoNativeSdk.h"
#include "sdk/StandInNetwork.h"
#include "sdk/SuperAwesomeSdk.h"
#include "src/publisher/ads/AdLocation.h"
#include "src/publisher/ads/IronSourceWrapper.h"
#include "src/publisher/ads/PanelAdController.h"
#include "src/publisher/ads/PellimoAds.h"
#include "src/publisher/ads/SuperAwesomeWrapper.h"
#include "src/publisher/ads/TestAdsController.h"
#include "src/publisher/ads/TestAdsWrapper.h"
#include "src/publisher/console/SDKDebug.h"
#include "src/publisher/console/SDKLog.h"
#include "support/FakeAdService.h"

using hairsalon::AdData;
using hairsalon::AdLocation;
using hairsalon::AdService;
using hairsalon::AdServices;
using testing_support::AdAdapterTest;

namespace {

const hairsalon::AdLocationKeyword& kCoins = AdLocation::KEYWORD_REWARD_COINS;
const hairsalon::AdLocationKeyword& kBetween = AdLocation::KEYWORD_BETWEEN_SCENES;

// Cuts a recorded call at its first parenthesis, so "setDebugMode(true)" becomes "setDebugMode".
// Without a parenthesis find gives npos and the whole string is kept, as would happen with
// IronSource's "init key-1".
std::vector<std::string> MethodNames(const std::vector<std::string>& calls) {
    std::vector<std::string> names;
    for (const std::string& c : calls) names.push_back(c.substr(0, c.find('(')));
    return names;
}

}  // namespace

// Every network needs its credentials; without them its adapter stays disabled and its units
// are never asked for.
TEST_F(AdAdapterTest, AnAdapterWithoutCredentialsStaysDisabled) {
    struct Case {
        int id;
        const char* key1;
        const char* key2;
    };
    const Case cases[] = {{AdService::SERVICE_IRONSOURCE, "", "x"}, {AdService::SERVICE_CHARTBOOST, "id", ""},
                          {AdService::SERVICE_CHARTBOOST, "", "sig"}, {AdService::SERVICE_SUPER_AWESOME, "", ""},
                          {AdService::SERVICE_KIDOZ, "dev", ""},      {AdService::SERVICE_KIDOZ, "", "token"}};
    for (const Case& c : cases) {
        // gtest runs SetUp once before the body, so each row calls it again to start from a fresh
        // fixture instead of the networks and units of the row before.
        SetUp();
        Network(c.id, c.key1, c.key2);
        Ad("reward_coins", c.id, AdData::TYPE_VIDEO, "1");
        Start();
        // Two seconds is far more than the three frames other tests need for a load, so a unit
        // that is still EMPTY here was not merely caught too early.
        RunSeconds(2);
        // The adapter exists but is disabled. That differs from the missing bridge class and from
        // a network barred by age, where Adapter returns null. The assertion also guards the
        // dereference below.
        ASSERT_NE(Adapter(c.id), nullptr) << c.id;
        EXPECT_EQ(Adapter(c.id)->state, AdService::STATE_DISABLED) << c.id;
        EXPECT_EQ(Unit(c.id, AdData::TYPE_VIDEO)->state, AdData::STATE_EMPTY) << c.id;
        EXPECT_FALSE(AdServices::CanShowAd(kCoins)) << c.id;
    }
}

TEST_F(AdAdapterTest, VersionLinesAndConsoleChannels) {
    for (int id : {1, 3, 4, 7, 17}) Network(id);
    Start();
    const std::vector<std::string> versions = AdServices::GetVersions();
    // One line each from networks 1, 3 and 4 plus eleven from 7 make 14, so network 17 adds none.
    // The size is asserted because the indexes below depend on it.
    ASSERT_EQ(versions.size(), 14u);  // Chartboost, SuperAwesome, Kidoz, eleven of IronSource
    EXPECT_EQ(versions[0], "Chartboost SDK: 8.1.0");
    EXPECT_EQ(versions[1], "SuperAwesome SDK: 7.2.19");
    EXPECT_EQ(versions[2], "Kidoz SDK: 8.9.0");
    EXPECT_EQ(versions[3], "IronSource SDK: 7.0.4.1");
    // Only the publisher's channel gets a switch; every adapter writes its lines.
    using hairsalon::SDKDebug;
    EXPECT_EQ(SDKDebug::activated_debug_services(), std::vector<SDKDebug::ServiceName>{SDKDebug::ServiceName::PellimoAds});
    std::set<SDKDebug::ServiceName> writers;
    std::string lastPellimo;
    // The queue is walked from front to back, so lastPellimo ends as the last queued line of that
    // channel, while the set reduces the many lines to one entry for each writer.
    for (const hairsalon::SDKLog& line : SDKDebug::logQueue()) {
        writers.insert(line.service_name);
        if (line.service_name == SDKDebug::ServiceName::PellimoAds) lastPellimo = line.message;
    }
    EXPECT_EQ(writers, (std::set<SDKDebug::ServiceName>{SDKDebug::ServiceName::PellimoAds, SDKDebug::ServiceName::Chartboost,
                                                         SDKDebug::ServiceName::SuperAwesome, SDKDebug::ServiceName::Kidoz,
                                                         SDKDebug::ServiceName::IronSourceMediation}));
    EXPECT_EQ(lastPellimo, "PellimoAds: Initialization sucessful");
}

// The publisher SDK hears its settings in a fixed order: the bridge's callback targets, every
// setter, then the start; loads before the start are dropped, setters are not.
TEST_F(AdAdapterTest, ThePublisherSdkStartsInItsOrder) {
    // Three recognisable values are planted before Start, which passes them on. They are looked
    // for at entries 5, 13 and 40 of the recorded calls.
    data.settings.pellimo_ads_debug_enabled = true;
    data.settings.pellimo_ads_vast_url = "https://vast.test/";
    data.settings.pellimo_ads_capping_by_game_limit = 7;
    Network(17);
    Start();
    const std::vector<std::string> calls = sdk::PellimoNativeSdk::calls();
    // The whole sequence of 43 calls is compared, so a setter that is added, removed or moved
    // fails here and also shifts the fixed indexes used below. The last setter is entry 40, init
    // is 41 and the app id is 42.
    const std::vector<std::string> expected = {
        "setStaticEvents", "setVideoInterstitialEvents", "setVideoEvents", "setPanelEvents",
        "setProductionAppIdRequest", "setDebugMode", "setCacheIdleTimeout", "setCacheFailedTimeout",
        "setCacheHandleTimeout", "setConnectionSpeedLimit", "setConnectionTimeout", "setSpeedTestPacketUrl",
        "setSpeedTestPacketSize", "setVastUrl", "setCacheStaticLimit", "setCacheVideoLimit", "setCachePanelLimit",
        "setAutoCacheStaticState", "setAutoCacheVideoState", "setAutoCachePanelState", "setInstallTrackingUrl",
        "setCloseableVideo", "interstitialVideoDuration", "setCampaignCappingState", "setCreativeCappingState",
        "setGameCappingState", "setCampaignInRowCappingState", "setCreativeInRowCappingState",
        "setGameInRowCappingState", "setCampaignMaxLoadsCappingState", "setCreativeMaxLoadsCappingState",
        "setGameMaxLoadsCappingState", "setCampaignsCappedByAdType", "setCreativeCappedByAdType",
        "setGamesCappedByAdType", "setCampaignsInRowLimit", "setCreativeInRowLimit", "setGameInRowLimit",
        "setCappingPerCampaign", "setCappingPerCreative", "setCappingPerGame", "init", "setProductionAppId"};
    EXPECT_EQ(MethodNames(calls), expected);
    // The callbacks are registered as plain strings, a target name followed by method names. Other
    // tests send messages to the same names, so renaming a callback on one side only would still
    // compile and then break delivery at run time.
    EXPECT_EQ(calls[0],
              "setStaticEvents(\"Pellimo\", \"OnInterstitialLoadedCallback\", \"OnInterstitialOpenedCallback\", "
              "\"OnInterstitialClickedCallback\", \"OnInterstitialClosedCallback\", \"OnInterstitialNoFillCallback\", "
              "\"OnInterstitialErrorCallback\")");
    // Only the beginning of this call is compared; the callback names after the clicked one are
    // left open. The whole call is printed if the comparison fails.
    EXPECT_TRUE(calls[2].starts_with(
        "setVideoEvents(\"Pellimo\", \"OnRewardedVideoLoadedCallback\", \"OnRewardedVideoOpenedCallback\", "
        "\"OnRewardedVideoClosedCallback\", \"OnRewardedVideoCompletedCallback\", \"OnRewardedVideoClickedCallback\""))
        << calls[2];
    EXPECT_EQ(calls[5], "setDebugMode(true)");
    EXPECT_EQ(calls[13], "setVastUrl(\"https://vast.test/\")");
    EXPECT_EQ(calls[40], "setCappingPerGame(7)");
    EXPECT_EQ(calls.back(), "setProductionAppId(\"1394\")");
    EXPECT_EQ(Adapter(17)->state, AdService::STATE_ENABLED);
}

TEST_F(AdAdapterTest, TheFacadeDropsLoadsBeforeItsStartAndAnswersTheAppIdBeforeAnyConfiguration) {
    // This test calls the facade directly, without Start or any network settings. The instance and
    // the native bridge have to exist before the first load or setter is tried.
    hairsalon::PellimoAds::EnsureInstance();
    hairsalon::PellimoAds::InitNativeBridge();
    hairsalon::PellimoAds::LoadRewardedVideo();
    hairsalon::PellimoAds::SetCloseableVideo(true);
    hairsalon::PellimoAds::Init();
    hairsalon::PellimoAds::LoadRewardedVideo();
    const std::vector<std::string> names = MethodNames(sdk::PellimoNativeSdk::calls());
    // Stepping back four places from the end is valid only if at least four calls were recorded.
    // The closing load comes from the second LoadRewardedVideo, made after Init.
    const std::vector<std::string> tail(names.end() - 4, names.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"setCloseableVideo", "init", "setProductionAppId", "loadRewardedVideo"}));
    // The names were built one for one from the calls, so size minus two is the entry just before
    // the final load, here with its argument.
    EXPECT_EQ(sdk::PellimoNativeSdk::calls()[names.size() - 2], "setProductionAppId(\"1394\")");
    // A callback nobody subscribed to, and one of a name the facade does not have.
    EXPECT_TRUE(engine::Messages::Send("Pellimo", "OnRewardedVideoLoadedCallback", ""));
    EXPECT_FALSE(engine::Messages::Send("Pellimo", "OnSomethingElse", ""));
}

TEST_F(AdAdapterTest, WithoutTheNativeBridgeClassThePublisherAdapterIsDropped) {
    // The class has to be gone before Start, because the exception arises while Start adds the
    // adapter. The log capture must be in place by then for the same reason.
    sdk::PellimoNativeSdk::SetBridgeClassPresent(false);
    testing_support::LogCapture log;
    Network(17);
    // A second network shows that the exception costs only the adapter that raised it: network 7
    // is still added after 17 has failed.
    Network(7);
    Start();
    EXPECT_EQ(Adapter(17), nullptr);
    EXPECT_NE(Adapter(7), nullptr);
    EXPECT_TRUE(log.HasStart("Failed to add ad service ID: net17 with error: ClassNotFoundException"));
}

// The SDK keeps one video cache: either video's load fills both kinds of unit, and showing
// one empties both.
TEST_F(AdAdapterTest, ThePublisherSdkSharesOneVideoCache) {
    Network(17);
    Ad("reward_coins", 17, AdData::TYPE_VIDEO);
    Ad("forced", 17, AdData::TYPE_INTERSTITIAL_VIDEO);
    Start();
    Frames(3);
    EXPECT_EQ(Unit(17, AdData::TYPE_VIDEO)->state, AdData::STATE_LOADED);
    EXPECT_EQ(Unit(17, AdData::TYPE_INTERSTITIAL_VIDEO)->state, AdData::STATE_LOADED);
    // The two types are summed because it does not matter which of the units asked first. One load
    // event must account for both units being LOADED.
    EXPECT_EQ(Tracked("load", AdData::TYPE_VIDEO) + Tracked("load", AdData::TYPE_INTERSTITIAL_VIDEO), 1);
    ASSERT_TRUE(AdServices::ShowAd(kCoins, nullptr));
    // The test asks for "not LOADED" rather than EMPTY because a used-up unit has no wait before
    // its next request and may already be loading again.
    EXPECT_NE(Unit(17, AdData::TYPE_VIDEO)->state, AdData::STATE_LOADED);
    EXPECT_NE(Unit(17, AdData::TYPE_INTERSTITIAL_VIDEO)->state, AdData::STATE_LOADED);
    EXPECT_EQ(Adapter(17)->state, AdService::STATE_SHOWING_AD);
}

// Whether a rewarded video pays: watched to its end, closed early, its completion just after
// the close (paid: the child watched it) or long after (the answer was given), a failed show.
TEST_F(AdAdapterTest, APublisherVideoPaysOnlyWhenItsCompletionCame) {
    // The four middle fields are copied into the scenario as they are, and watched is the answer
    // expected from Watch: 1 when the show pays, 0 when it does not.
    struct Case {
        const char* name;
        double watch;
        double disorder;
        int reward_frames;
        double show_error;
        int watched;
    };
    // With disorder 1 the completion follows the close by reward_frames. Two frames later it still
    // counts and the answer is 1; sixty frames later, a second at 60 frames per second, the answer
    // has already been given as 0.
    const Case cases[] = {
        {"watched to the end", 1, 0, 0, 0, 1},
        {"closed early", 0, 0, 0, 0, 0},
        {"completion two frames after the close", 1, 1, 2, 0, 1},
        {"completion a second after the close", 1, 1, 60, 0, 0},
        {"the show fails", 1, 0, 0, 1, 0},
    };
    for (const Case& c : cases) {
        SetUp();
        Scenario([&](sdk::AdScenario& s) {
            s.watch = c.watch;
            s.disorder = c.disorder;
            s.reward_frames = c.reward_frames;
            s.show_error = c.show_error;
        });
        Network(17);
        Ad("reward_coins", 17, AdData::TYPE_VIDEO);
        Start();
        Frames(3);
        EXPECT_EQ(Watch(kCoins), c.watched) << c.name;
        // The mediation must be free again after every row, including the failed show; otherwise
        // the next ad could not be shown.
        EXPECT_EQ(AdServices::state(), AdServices::STATE_ENABLED) << c.name;
    }
}

// An error of the SDK ends the show of its kind unwatched, except one it calls a timeout;
// an error of another kind (a load failing while a video plays) leaves the show alone.
TEST_F(AdAdapterTest, APublisherTimeoutErrorLeavesTheShowAlone) {
    Scenario([](sdk::AdScenario& s) { s.show = 30; });
    Network(17);
    Ad("reward_coins", 17, AdData::TYPE_VIDEO);
    Start();
    Frames(3);
    // The value -1 means that no answer has come yet, which keeps an unanswered show apart from
    // one answered with false. The waiting loop below relies on it.
    int answer = -1;
    ASSERT_TRUE(AdServices::ShowAd(kCoins, [&](bool done) { answer = done ? 1 : 0; }));
    Frames(2);
    // The timeout arrives with another word in front of it and still leaves the show running.
    engine::Messages::Send("Pellimo", "OnRewardedVideoErrorCallback", "CACHE TIMEOUT_ERROR");
    engine::Messages::Send("Pellimo", "OnInterstitialErrorCallback", "NETWORK_ERROR");  // another kind's load
    // Ten frames give a wrongly ended show time to surface. Together with the two above that is
    // about 0.2 seconds, well short of the five-second release of a silent show.
    Frames(10);
    EXPECT_EQ(Adapter(17)->state, AdService::STATE_SHOWING_AD);
    // This is the same callback as the timeout with a different text, so the text alone decides
    // whether the show ends.
    engine::Messages::Send("Pellimo", "OnRewardedVideoErrorCallback", "PLAYER_ERROR");
    FramesUntil([&] { return answer >= 0; });
    EXPECT_EQ(answer, 0);
}

TEST_F(AdAdapterTest, ThePublisherSdkTracksEveryStepAndNeverHoldsAShowForAPanel) {
    Network(17);
    Network(7);
    Ad("start_panel", 17, AdData::TYPE_PANEL, "", 0);
    Ad("between_scenes", 17, AdData::TYPE_INTERSTITIAL);
    Start();
    Frames(3);
    EXPECT_EQ(Tracked("load", AdData::TYPE_PANEL), 1);
    EXPECT_EQ(Tracked("load", AdData::TYPE_INTERSTITIAL), 1);
    // ShowAd answers false although the panel does go up, as the tracked show and the showPanel
    // call below confirm. The mediation therefore stays ENABLED and other ads are not blocked
    // while a panel is visible.
    EXPECT_FALSE(AdServices::ShowAd(AdLocation::KEYWORD_START_PANEL, nullptr));
    EXPECT_EQ(AdServices::state(), AdServices::STATE_ENABLED);
    Frames(2);
    EXPECT_EQ(Tracked("show", AdData::TYPE_PANEL), 1);
    // Nine characters are the length of "showPanel", so the arguments are left out of the
    // comparison.
    EXPECT_EQ(sdk::PellimoNativeSdk::calls().back().substr(0, 9), "showPanel");
    AdServices::HidePanelAd(false);
    EXPECT_EQ(sdk::PellimoNativeSdk::calls().back(), "hidePanel(object1, object2, false)");
    // An interstitial counts as watched once it opened.
    RunSeconds(1);
    EXPECT_EQ(Watch(AdLocation::KEYWORD_BETWEEN_SCENES), 1);
    EXPECT_EQ(Tracked("show", AdData::TYPE_INTERSTITIAL), 1);
    EXPECT_EQ(Tracked("finished", AdData::TYPE_INTERSTITIAL), 1);
}

// A panel of the publisher SDK answers false, so the mediation asks the next candidate.
TEST_F(AdAdapterTest, APanelRequestFallsThroughToTheNextNetwork) {
    // The factory has to be replaced before Start creates the adapters. Only id 7 gets the fake,
    // which can accept a panel; other ids still go to the real Create, so 17 is the adapter under
    // test.
    AdServices::SetAdapterFactory([](int id) -> std::shared_ptr<AdService> {
        if (id == 7) return std::make_shared<testing_support::FakeAdService>(7);
        return hairsalon::AdAdapters::Create(id);
    });
    Network(17);
    Network(7);
    // Ad returns a reference to the unit's entry, so fill_rate is written in place. It has to be
    // set before Start takes the configuration over.
    Ad("start_panel", 17, AdData::TYPE_PANEL, "", 0).fill_rate = 1;
    Ad("start_panel", 7, AdData::TYPE_PANEL, "", 1).fill_rate = 0;
    Start();
    Frames(3);
    // The true answer and the active service both belong to network 7. Had the false of network 17
    // ended the request, nothing would have been shown through 7.
    ASSERT_TRUE(AdServices::ShowAd(AdLocation::KEYWORD_START_PANEL, nullptr));
    EXPECT_EQ(AdServices::active_service(), Adapter(7));
}

// IronSource tells a child's age to every network it mediates, and waits for a reward that
// comes after the close.
TEST_F(AdAdapterTest, IronSourceTellsTheAgeAndWaitsFourFramesForALateReward) {
    Network(7);
    Ad("reward_coins", 7, AdData::TYPE_VIDEO);
    Start();
    const std::vector<std::string> calls = sdk::IronSourceSdk::calls();
    // Only the first eight calls are cut out, since loads may follow them. Consent and all
    // metadata must precede init, so that the SDK knows the child's age before it starts.
    const std::vector<std::string> start(calls.begin(), calls.begin() + 8);
    EXPECT_EQ(start, (std::vector<std::string>{"setConsent false", "setMetaData do_not_sell=true",
                                               "setMetaData AdMob_TFCD=true", "setMetaData AdMob_TFUA=true",
                                               "setMetaData AppLovin_AgeRestrictedUser=true",
                                               "setMetaData Pangle_COPPA=1", "init key-1", "validateIntegration"}));
    struct Case {
        const char* name;
        double watch;
        int reward_frames;
        int watched;
    };
    // In the first row the reward comes two frames after the close, inside the wait, and the
    // answer is 1. In the second it does not come at all, so the wait runs out and the answer is
    // 0.
    for (const Case& c : {Case{"reward two frames after the close", 1, 2, 1},
                          Case{"no reward: false after four waiting frames", 0, 0, 0}}) {
        SetUp();
        Scenario([&](sdk::AdScenario& s) {
            s.watch = c.watch;
            s.disorder = 1;
            s.reward_frames = c.reward_frames;
        });
        Network(7);
        Ad("reward_coins", 7, AdData::TYPE_VIDEO);
        Start();
        Frames(3);
        // The cast is unchecked and holds only because the normal factory builds network 7 as an
        // IronSourceWrapper. With the fake factory of the panel test it would be invalid.
        auto* iron = static_cast<hairsalon::IronSourceWrapper*>(Adapter(7));
        int answer = -1;
        ASSERT_TRUE(AdServices::ShowAd(kCoins, [&](bool done) { answer = done ? 1 : 0; })) << c.name;
        // First run to the close, where the adapter begins to wait, and only then count frames.
        // Counting from the start of the show would include the playing time of the ad.
        FramesUntil([&] { return iron->wait_for_reward; });
        const int waited = FramesUntil([&] { return iron->state != AdService::STATE_SHOWING_AD; });
        FramesUntil([&] { return answer >= 0; });
        EXPECT_EQ(answer, c.watched) << c.name;
        if (!c.watched) {
            // The count includes the frame in which the adapter gives up, hence one more than the
            // limit: four waiting frames give 5. A show with a reward ends its wait earlier, so it
            // is not held to this number.
            EXPECT_EQ(waited, hairsalon::IronSourceWrapper::WAIT_ITERATION_LIMIT + 1) << c.name;
        }
    }
}

TEST_F(AdAdapterTest, OlderAudiencesTakeTheNoCompKeysAndSkipNetworksThatAllowNone) {
    // The age has to be settled before Start, because both the choice of app key and the metadata
    // sent ahead of init depend on it.
    AdServices::WaitForPrivacySettings(false);
    AdServices::SetAgeOverKidsProtectionLimit(true);
    AdServices::PrivacySettingsCollected();
    Network(7);
    // Network returns a reference to the configuration entry, so the setting is changed in place
    // before Start reads it.
    Network(1).settings.allow_no_comp = false;
    Network(4);
    Ad("reward_coins", 7, AdData::TYPE_VIDEO);
    Start();
    EXPECT_EQ(Adapter(1), nullptr);
    EXPECT_EQ(static_cast<hairsalon::IronSourceWrapper*>(Adapter(7))->APP_KEY, "key-1-older");
    // Entries 2 and 5 are the places where the child's start sends true and 1. An older audience
    // gets the same calls in the same order with the opposite values.
    EXPECT_EQ(sdk::IronSourceSdk::calls()[2], "setMetaData AdMob_TFCD=false");
    EXPECT_EQ(sdk::IronSourceSdk::calls()[5], "setMetaData Pangle_COPPA=0");
}

TEST_F(AdAdapterTest, IronSourceBannersNeedTheirPreferences) {
    Network(7);
    Ad("scene_banner", 7, AdData::TYPE_BANNER);
    Start();
    Frames(3);
    // The three frames that load other units leave the banner EMPTY, since it is not requested
    // before its size and position are known.
    EXPECT_EQ(Unit(7, AdData::TYPE_BANNER)->state, AdData::STATE_EMPTY);
    hairsalon::AdPreferences preferences;
    preferences.banner_size = hairsalon::AdPreferences::LARGE;
    preferences.banner_position = hairsalon::AdPreferences::BOTTOM;
    AdServices::SetAdLoadPreferences(preferences);
    // The preferences take effect on a running mediation: the same three frames are now enough and
    // no new Start is needed.
    Frames(3);
    EXPECT_EQ(Unit(7, AdData::TYPE_BANNER)->state, AdData::STATE_LOADED);
    const auto& calls = sdk::IronSourceSdk::calls();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "loadBanner LARGE BOTTOM"), calls.end());
    // The last call hides the banner, so loading one does not put it on the screen.
    EXPECT_EQ(calls.back(), "hideBanner");
}

// Chartboost caches by location name; a cached location loads exactly the units of its key.
TEST_F(AdAdapterTest, ChartboostLoadsTheUnitsOfTheCachedLocation) {
    Network(1);
    Ad("reward_coins", 1, AdData::TYPE_VIDEO, "coins");
    Ad("tool_unlock", 1, AdData::TYPE_VIDEO, "unlock");
    // This interstitial shares the location name "coins" with the rewarded video above, so one
    // name serves units of two types and each has to reach LOADED.
    Ad("between_scenes", 1, AdData::TYPE_INTERSTITIAL, "coins");
    Start();
    Frames(3);
    for (const auto& u : AdServices::unique_ads()) EXPECT_EQ(u->state, AdData::STATE_LOADED) << u->key << u->type;
    EXPECT_EQ(sdk::ChartboostSdk::calls()[0], "start key-1 key-2");
    EXPECT_EQ(Watch(kCoins), 1);
    EXPECT_EQ(sdk::ChartboostSdk::calls().back(), "showRewardedVideo coins");
    EXPECT_EQ(Tracked("finished", AdData::TYPE_VIDEO), 1);
    // The scenario changes after all units are loaded, yet it governs the next show: the unlock
    // video plays and closes without being watched, so the answer is 0.
    Scenario([](sdk::AdScenario& s) { s.watch = 0; });
    EXPECT_EQ(Watch(AdLocation::KEYWORD_TOOL_UNLOCK), 0);
}

// A SuperAwesome unit names several placements: one is loaded at random, the first that has
// an ad is played; an entry that is not a whole number is placement 0.
TEST_F(AdAdapterTest, SuperAwesomeLoadsOnePlacementAtRandomAndPlaysTheFirstAvailable) {
    EXPECT_EQ(hairsalon::SuperAwesomeWrapper::PlacementIds("123;456"), (std::vector<int>{123, 456}));
    // Entries keep their positions when they cannot be read, so three entries give three ids.
    // "7.5" becomes 0 rather than 7 because the whole entry has to be a number.
    EXPECT_EQ(hairsalon::SuperAwesomeWrapper::PlacementIds("12;x;7.5"), (std::vector<int>{12, 0, 0}));
    std::set<std::string> loaded;
    // Up to forty seeds are tried and the loop stops once both placements have been seen. The
    // seeds are fixed numbers, so the test makes the same picks on every run.
    for (int run = 0; run < 40 && loaded.size() < 2; ++run) {
        SetUp();
        // Seeded after SetUp and before Start, so that the seed is in force when the placement is
        // picked.
        engine::Random::Seed(static_cast<uint32_t>(run));
        Network(3);
        Ad("reward_coins", 3, AdData::TYPE_VIDEO, "123;456");
        Start();
        Frames(3);
        for (const std::string& c : sdk::SuperAwesomeSdk::calls())
            if (c.starts_with("video load ")) loaded.insert(c);
        // Searching backwards finds the latest load. The result is dereferenced without a check,
        // so at least one load must have been recorded, and calls() has to return a reference
        // because both iterators must belong to the same list.
        const std::string which = *std::find_if(sdk::SuperAwesomeSdk::calls().rbegin(), sdk::SuperAwesomeSdk::calls().rend(),
                                                [](const std::string& c) { return c.starts_with("video load "); });
        EXPECT_EQ(Watch(kCoins), 1);
        // "video load " is 11 characters long, so the rest is the placement id. Only that
        // placement was loaded in this pass, which makes it the first available one.
        EXPECT_EQ(sdk::SuperAwesomeSdk::calls().back(), "video play " + which.substr(11));
    }
    EXPECT_EQ(loaded, (std::set<std::string>{"video load 123", "video load 456"}));
}

TEST_F(AdAdapterTest, SuperAwesomeFindsAnAdThatCameWithoutItsEventWithinTenSeconds) {
    // One second between the request and its event leaves time to take the callback away after the
    // single frame that makes the request.
    Scenario([](sdk::AdScenario& s) { s.load = 1; });
    Network(3).settings.max_rewarded_video_attempts = 1;  // asked once: only the check can find it
    Ad("reward_coins", 3, AdData::TYPE_VIDEO, "5");
    Start();
    Frame();
    auto* sa = static_cast<hairsalon::SuperAwesomeWrapper*>(Adapter(3));
    ASSERT_NE(sa->rewarded_video_ad, nullptr);
    // The adapter misses the loaded event (its callback is taken away); the mediation gives
    // the load up after ten seconds, and the next check finds the ad.
    sdk::SuperAwesomeSdk::video().setCallback(nullptr);
    // Eleven seconds is one more than the loading timeout, so the unit has been given up and is
    // EMPTY. Its budget of one attempt is then spent, which rules out a second request as the
    // reason for the LOADED state further down.
    RunSeconds(11);
    EXPECT_EQ(Unit(3, AdData::TYPE_VIDEO)->state, AdData::STATE_EMPTY);
    RunSeconds(hairsalon::SuperAwesomeWrapper::AVAILABILITY_TIME_LIMIT);
    EXPECT_EQ(Unit(3, AdData::TYPE_VIDEO)->state, AdData::STATE_LOADED);
}

TEST_F(AdAdapterTest, KidozVideosPayOnTheirRewardAndInterstitialsOnceOpened) {
    Network(4);
    Ad("reward_coins", 4, AdData::TYPE_VIDEO);
    Ad("increase_status", 4, AdData::TYPE_INTERSTITIAL);
    Start();
    Frames(3);
    EXPECT_EQ(Tracked("load", AdData::TYPE_VIDEO), 1);
    EXPECT_EQ(Watch(kCoins), 1);
    // The first recorded call must be a rewarded load. Fourteen characters cover the method name
    // and leave out whatever follows it.
    EXPECT_EQ(sdk::KidozSdk::calls()[0].substr(0, 14), "loadRewardedAd");
    EXPECT_EQ(Watch(AdLocation::KEYWORD_INCREASE_STATUS), 1);
    Scenario([](sdk::AdScenario& s) { s.watch = 0; });
    // The first Watch used up the video, so three frames are needed to load another before it can
    // be watched again.
    Frames(3);
    EXPECT_EQ(Watch(kCoins), 0);
    // Both rewarded shows are tracked as finished, the paid one and the unpaid one. This event
    // therefore says that a show ended, not that it earned its reward.
    EXPECT_EQ(Tracked("finished", AdData::TYPE_VIDEO), 2);
}

// An exception inside a load or a show is caught by the adapter, logged with its prefix and
// answered with false.
TEST_F(AdAdapterTest, ExceptionsInsideLoadsAndShowsAreAnsweredFalse) {
    Network(17);
    Ad("reward_coins", 17, AdData::TYPE_VIDEO);
    Start();
    Frames(3);
    // The unit must be ready before the bridge is broken; otherwise the false below could simply
    // mean that there was nothing to show.
    ASSERT_TRUE(AdServices::CanShowAd(kCoins));
    sdk::PellimoNativeSdk::SetBridgeClassPresent(false);  // every Java call throws from now on
    testing_support::LogCapture log;
    EXPECT_FALSE(AdServices::ShowAd(kCoins, nullptr));
    EXPECT_TRUE(log.HasStart("PellimoAds ShowAd exception: ClassNotFoundException"));
    // Four seconds cover the first back-off of three, so a new load is attempted in this time and
    // runs into the same exception.
    RunSeconds(4);
    EXPECT_TRUE(log.HasStart("PellimoAds LoadAd exception: ClassNotFoundException"));
    // A show that throws must not leave the mediation in its showing state, since that would block
    // later ads.
    EXPECT_EQ(AdServices::state(), AdServices::STATE_ENABLED);
}

// The test network: its units load at once, its ad is the placeholder screen with the
// location and the type, and its buttons or the end of its countdown close it.
TEST_F(AdAdapterTest, TheTestNetworkShowsItsPlaceholderUntilItCloses) {
    // The mode decides which adapters get created, so it has to be installed before Start.
    hairsalon::AdAdapters::Install(hairsalon::AdAdapters::Mode::Test);
    const hairsalon::AppConfigAdNetwork params = hairsalon::TestAdsWrapper::GetAdnetworkParameters();
    EXPECT_EQ(params.ad_network_id, 100);
    EXPECT_EQ(params.keyword, "testads");
    EXPECT_EQ(params.title, "Test Ads");
    EXPECT_TRUE(params.settings.enabled && params.settings.allow_no_comp);
    EXPECT_EQ(params.settings.max_rewarded_video_attempts, -1);
    // The packed configuration's networks have no adapter here: the test network serves their places.
    Network(17);
    Network(7);
    Ad("reward_coins", 17, AdData::TYPE_VIDEO);
    Ad("reward_coins", 7, AdData::TYPE_VIDEO);
    Ad("start_panel", 17, AdData::TYPE_PANEL);
    Start();
    Frame();
    EXPECT_EQ(AdServices::ad_services().size(), 1u);
    // The two reward_coins units of networks 17 and 7 become one unit of the test network. The
    // panel gets none, which is why the start panel cannot be shown.
    EXPECT_EQ(AdServices::unique_ads().size(), 1u);
    EXPECT_FALSE(AdServices::CanShowAd(AdLocation::KEYWORD_START_PANEL));
    struct Case {
        const char* close;
        int watched;
    };
    // All passes run on one Start, so each also proves that the close before it left the mediation
    // ready to show again.
    for (const Case& c : {Case{"CloseCompleted", 1}, Case{"CloseNotCompleted", 0}, Case{"", 1}}) {
        int answer = -1;
        ASSERT_TRUE(AdServices::ShowAd(kCoins, [&](bool done) { answer = done ? 1 : 0; })) << c.close;
        Frames(2);
        engine::Node* screen = hairsalon::TestAdsController::screen();
        ASSERT_NE(screen, nullptr) << c.close;
        EXPECT_EQ(screen->FindChild("Location")->GetComponent<engine::Text>()->text, "reward_coins");
        EXPECT_EQ(screen->FindChild("Type")->GetComponent<engine::Text>()->text, "video");
        RunSeconds(6);  // past the show lock's five seconds: the placeholder is still up
        EXPECT_EQ(AdServices::state(), AdServices::STATE_SHOWING_AD) << c.close;
        // A row that names a button clicks it. Otherwise nothing is pressed and the countdown,
        // which reads 4 at this point, is left to close the screen as watched.
        if (*c.close) screen->FindChild(c.close)->GetComponent<engine::Button>()->Click();
        else EXPECT_EQ(screen->FindChild("Countdown")->GetComponent<engine::Text>()->text, "4");
        // At 60 frames per second, 600 frames are ten seconds, enough for the remaining countdown
        // to run out.
        FramesUntil([&] { return answer >= 0; }, 600);
        EXPECT_EQ(answer, c.watched) << c.close;
        // The answer can arrive before the screen is gone, so one more frame is run before
        // checking that it has been removed.
        Frame();
        EXPECT_EQ(hairsalon::TestAdsController::screen(), nullptr) << c.close;
    }
}

// The panel controller asks for the panel until it can be shown, never holds the mediation's
// showing state, and takes the panel down when its screen goes.
TEST_F(AdAdapterTest, ThePanelControllerKeepsThePanelUpWhileItsScreenIsOpen) {
    // Half a second of loading makes the WAITING state visible on the first frame. An immediate
    // load could hide it.
    Scenario([](sdk::AdScenario& s) { s.load = 0.5; });
    Network(17);
    Ad("start_panel", 17, AdData::TYPE_PANEL);
    Start();
    engine::Node* screen = engine::Node::Create("PanelScreen");
    auto* panel = screen->AddComponent<hairsalon::PanelAdController>();
    Frame();
    EXPECT_EQ(panel->state, hairsalon::PanelAdController::STATE_WAITING);
    RunSeconds(1);
    EXPECT_EQ(panel->state, hairsalon::PanelAdController::STATE_SHOWING);
    EXPECT_EQ(AdServices::state(), AdServices::STATE_ENABLED);
    const auto names = MethodNames(sdk::PellimoNativeSdk::calls());
    // The controller keeps asking while it waits, but the SDK must be told to show the panel only
    // once.
    EXPECT_EQ(std::count(names.begin(), names.end(), "showPanel"), 1);
    // The destruction takes effect within this call, without another frame, so hidePanel must
    // already be the last call on the next line. The panel pointer is dangling from here on.
    engine::DestroyImmediate(screen);
    EXPECT_EQ(sdk::PellimoNativeSdk::calls().back(), "hidePanel(object1, object2, false)");
}

// A request nobody fills: where the network says so its units are emptied and back off at
// once; where it only logs it (Chartboost's failures, Kidoz's no offers) the mediation's ten
// seconds of waiting end the load.
TEST_F(AdAdapterTest, NoFillEmptiesTheUnitsOrLeavesThemToTheLoadingWatchdog) {
    struct Case {
        int network;
        const char* type;
        const char* key;
        int state_after_two_seconds;
    };
    const Case cases[] = {
        {17, AdData::TYPE_INTERSTITIAL, "", AdData::STATE_EMPTY},
        {17, AdData::TYPE_INTERSTITIAL_VIDEO, "", AdData::STATE_EMPTY},
        {17, AdData::TYPE_VIDEO, "", AdData::STATE_EMPTY},
        {17, AdData::TYPE_PANEL, "", AdData::STATE_EMPTY},
        {7, AdData::TYPE_INTERSTITIAL, "", AdData::STATE_EMPTY},
        {3, AdData::TYPE_VIDEO, "4", AdData::STATE_EMPTY},
        {1, AdData::TYPE_VIDEO, "loc", AdData::STATE_LOADING},
        {4, AdData::TYPE_INTERSTITIAL, "", AdData::STATE_LOADING},
    };
    for (const Case& c : cases) {
        SetUp();
        // The empty answer comes after one second and the first back-off lasts three more. The
        // check at two seconds therefore falls between the failure and the next request, where a
        // unit that was told is EMPTY.
        Scenario([](sdk::AdScenario& s) {
            s.fill = 0;
            s.load = 1;
        });
        Network(c.network);
        Ad("reward_coins", c.network, c.type, c.key);
        Start();
        RunSeconds(2);
        const AdData* unit = Unit(c.network, c.type);
        EXPECT_EQ(unit->state, c.state_after_two_seconds) << c.network << " " << c.type;
        // Twelve seconds in total exceed the ten-second loading timeout, so the units that were
        // still LOADING have failed by now as well and count at least one attempt.
        RunSeconds(10);
        EXPECT_GE(unit->attempt, 1) << c.network << " " << c.type;
        EXPECT_FALSE(AdServices::CanShowAd(kCoins)) << c.network << " " << c.type;
    }
}

TEST(AdScenarioTest, ReadsPresetsAndKeyValuesAndRefusesTheRest) {
    std::string error;
    auto s = sdk::AdScenario::Parse("fill=0.5,load=2,error_message=TIMEOUT_ERROR,reward_frames=3,seed=9", error);
    ASSERT_TRUE(s) << error;
    EXPECT_DOUBLE_EQ(s->fill, 0.5);
    EXPECT_DOUBLE_EQ(s->load, 2);
    EXPECT_EQ(s->error_message, "TIMEOUT_ERROR");
    EXPECT_EQ(s->reward_frames, 3);
    EXPECT_EQ(s->seed, 9u);
    auto late = sdk::AdScenario::Parse("late-reward", error);
    ASSERT_TRUE(late);
    // The preset sets disorder to 1, the same value the cases above use to bring the reward after
    // the close.
    EXPECT_EQ(late->disorder, 1.0);
    // The refusals cover a share above 1, a negative time, a missing value, an unknown key, a
    // separator inside a text, an unknown preset and an empty entry between commas. NaN needs care
    // of its own, because it compares false with both ends of a range and slips through a plain
    // bounds check.
    for (const char* bad : {"fill=1.5", "load=-1", "show=nan", "watch=", "frames=3", "error_message=a;b", "sometimes",
                            "fill=0.5,,load=1"})
        EXPECT_FALSE(sdk::AdScenario::Parse(bad, error)) << bad;
}
