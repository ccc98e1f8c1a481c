// The running services against the stand-in publisher server: what reaches it while ads are
// loaded and shown, read back from its record of hits, for a child and for a grown-up who
// consented.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/platform/Device.h"
#include "engine/platform/FileSystem.h"
#include "publisher/LogCapture.h"
#include "sdk/IronSourceSdk.h"
#include "src/publisher/ads/AdAdapters.h"
#include "src/publisher/ads/AdLocation.h"
#include "src/publisher/ads/AdServices.h"
#include "src/publisher/config/AppConfig.h"
#include "src/publisher/config/Pellimo.h"
#include "src/publisher/privacy/PrivacySettings.h"
#include "src/publisher/storage/SavedData.h"
#include "support/FrameDriver.h"
#include "support/TempFolder.h"
#include "support/TrackingAdService.h"
#include "tools/publisher-server/PublisherServer.h"

namespace hairsalon {
namespace {

using publisher_server::Mode;
using publisher_server::PublisherServer;

// Runs the real start-up and frame loop against a server in the same process. Launch points the
// device's addresses at it, Frames lets both sides make progress, and the tests then search the
// server's list of request lines.
class PublisherHitsTest : public testing_support::TempFolder {
protected:
    void SetUp() override {
        TempFolder::SetUp();
        // The same packed text is written to the test's assets and served by the server, so the
        // embedded and the downloaded configuration agree and the game can start from either.
        const std::string packed = engine::FileSystem::ReadText(HAIRSALON_SOURCE_DIR "/assets/app_config.android");
        engine::FileSystem::WriteText(assets + "/" + AppConfig::CONFIG_FILE_NAME_ANDROID, packed);
        server = std::make_unique<PublisherServer>(packed, Mode::Ok);
        ASSERT_GT(server->Start(), 0);
        base = server->BaseUrl();
    }
    // What the process has before the driver starts: its network, device and ad adapters.
    void Launch(const std::string& server_url) {
        // A recognisable model, so that a search of the hits shows whether the device was named.
        engine::Device::SetModel("Test Phone 7");
        engine::Input::SetScreenSize(1280, 720);
        // Only the Pellimo network gets a service; the null for every other id keeps them out, so
        // the tracker hits come from one known network.
        AdServices::SetAdapterFactory([](int id) -> std::shared_ptr<AdService> {
            return id == AdService::SERVICE_PELLIMO ? std::make_shared<testing_support::TrackingAdService>() : nullptr;
        });
        engine::Device::SetConfigServerUrls({server_url});
        engine::Device::SetEventCollectionUrl(server_url);
        // The address passed in has to end in a slash, because "collect" is added without one. All
        // addresses are set before Pellimo::Create, which starts the services that use them.
        engine::Device::SetAnalyticsCollectionUrl(server_url + "collect");
        Pellimo::Create();
    }
    // The game's start, as --publisher-server sets it up, until an ad can be shown.
    void StartTheGame() {
        Launch(base);
        ASSERT_TRUE(Frames([] { return AdServices::CanShowAd(AdLocation::KEYWORD_REWARD_COINS); }));
    }
    // Steps frames until the condition holds or the limit is reached. The sleep gives the network
    // threads real time: 5000 frames take at least 1.5 s. The condition is asked once more at the
    // end, so one met by the last frame still counts. A condition that is always false simply runs
    // the given number of frames.
    bool Frames(const std::function<bool()>& done, int limit = 5000) {
        for (int i = 0; i < limit && !done(); ++i) {
            testing_support::StepFrame();
            std::this_thread::sleep_for(std::chrono::microseconds(300));
        }
        return done();
    }
    // Shows one rewarded ad to its end and lets the reports arrive.
    void WatchAnAd() {
        // Takes the value of "completed", so an ad that closes early leaves it false and the wait
        // below fails.
        bool watched = false;
        ASSERT_TRUE(AdServices::ShowAd(AdLocation::KEYWORD_REWARD_COINS, [&](bool completed) { watched = completed; }));
        ASSERT_TRUE(Frames([&] { return watched; }));
        // The ad's end and its report are separate steps: the callback can run before the request
        // has reached the server, so the hit is waited for too.
        ASSERT_TRUE(Frames([&] { return Count("GET /tracker?action=finished") == 1; }));
        // Thirty more frames for the reports that have no condition of their own to wait for.
        Frames([] { return false; }, 30);
    }
    int Count(const std::string& prefix) const {
        int n = 0;
        // starts_with gives a bool, which adds 1 for a match and 0 otherwise.
        for (const std::string& hit : server->hits()) n += hit.starts_with(prefix);
        return n;
    }
    bool AnyHitHolds(const std::string& text) const {
        for (const std::string& hit : server->hits())
            if (hit.find(text) != std::string::npos) return true;
        return false;
    }

    std::unique_ptr<PublisherServer> server;
    std::string base;
    testing_support::LogCapture log;
};

TEST_F(PublisherHitsTest, AShownAdReachesTheTrackerLoadedShownAndFinished) {
    StartTheGame();
    WatchAnAd();
    const std::string tail = "&platform=android&bundle_id=com.pellimo.hairsalon&app_version=1.0.0";
    const std::string at = "&ad_id=1075&ad_key=&ad_location=reward_coins&ad_campaign_id=10";
    const std::vector<std::string> hits = server->hits();
    // Compares whole request lines, so an extra, missing or reordered parameter fails the check.
    auto has = [&](const std::string& hit) { return std::find(hits.begin(), hits.end(), hit) != hits.end(); };
    EXPECT_TRUE(has("GET /tracker?action=show&ad_network=Pellimo%20Ads&ad_type=video&ad_count=1" + at + tail));
    EXPECT_TRUE(has("GET /tracker?action=finished&ad_network=Pellimo%20Ads&ad_type=video" + at + tail));
    // Matched by its beginning and at least once, because the number of loads is not fixed:
    // another ad may be loaded after the first is shown.
    EXPECT_GE(Count("GET /tracker?action=load&ad_network=Pellimo%20Ads&ad_type=video&ad_id="), 1);
    // The configuration request, the remote log's test event and web analytics came first.
    EXPECT_EQ(Count("GET /com.pellimo.hairsalon.android.json?production_app_id=1394"), 1);
    EXPECT_EQ(Count("GET /log?category=none&object=none&type=none&msg=test%20event&plaform=android"), 1);
    // The text stops at "cid=" because the client id differs from run to run.
    EXPECT_EQ(Count("GET /collect?v=1&ds=app&tid=UA-00000000-1&t=event&cid="), 1);  // "Config Loaded"
    EXPECT_TRUE(AnyHitHolds("&ec=Config%20Loaded&ea=127&"));
    EXPECT_TRUE(AnyHitHolds("&t=screenview&cid="));
}

TEST_F(PublisherHitsTest, NothingThatIdentifiesAChildsDeviceLeavesTheGame) {
    StartTheGame();
    WatchAnAd();
    // The checks below look for things that must be absent and would pass on an empty record, so
    // enough traffic is required first.
    ASSERT_GT(server->hits().size(), 5u);
    EXPECT_FALSE(AnyHitHolds(SavedData::player_id()));
    // Searched in its escaped form, since the space in "Test Phone 7" travels as "%20".
    EXPECT_FALSE(AnyHitHolds("Test%20Phone"));
    EXPECT_FALSE(PrivacySettings::MayIdentifyDevice());
}

TEST_F(PublisherHitsTest, AGrownUpWhoConsentedIsCountedAsThemself) {
    // The store a session that collected the settings left behind.
    SavedData::Init();
    // Saved and followed by a process reset, so that StartTheGame reads the values back as a
    // returning player's would be.
    SavedData::SetInt(PrivacySettings::KEY_AGE_OVER_KIDS_PROTECTION_LIMIT, 1);
    SavedData::SetInt(PrivacySettings::KEY_CONSENT_TO_COLLECT_DATA, 1);
    SavedData::SetInt(PrivacySettings::KEY_USER_AGE, 34);
    SavedData::Save();
    ResetProcess();
    StartTheGame();
    // A scene loaded once the configuration settled the settings is a page view that says who.
    engine::SceneManager::Register("HairstylingScene", [](engine::Scene&) {});
    // The scene has to be registered first. Its empty builder is enough, because only the page
    // view with the scene's name matters here.
    engine::SceneManager::LoadScene("HairstylingScene");
    WatchAnAd();
    ASSERT_TRUE(PrivacySettings::MayIdentifyDevice());
    EXPECT_TRUE(AnyHitHolds("&t=screenview&cid=" + SavedData::player_id() + "&cd=HairstylingScene&"));
    // Hits made once the configuration settled the settings carry the player and the device.
    EXPECT_TRUE(AnyHitHolds("&cid=" + SavedData::player_id() + "&"));
    EXPECT_TRUE(AnyHitHolds("&ua=Pellimo%2F1%20%28Android%3B%20Test%20Phone%207%29"));
}

TEST_F(PublisherHitsTest, TheAdNetworksAreToldWhetherTheyServeAChild) {
    struct Case {
        bool grown_up;
        std::vector<std::string> told;
    };
    // The child's case has to come first: it writes no keys and relies on the store being empty,
    // while the grown-up's values stay in the folder that both passes share.
    for (const Case& c : {Case{false, {"setConsent false", "setMetaData AdMob_TFCD=true", "setMetaData Pangle_COPPA=1"}},
                          Case{true, {"setConsent true", "setMetaData AdMob_TFCD=false", "setMetaData Pangle_COPPA=0"}}}) {
        // Reset twice in each pass: here to leave the previous run behind, and again after Save so
        // that the services start by reading what was stored.
        ResetProcess();
        SavedData::Init();
        if (c.grown_up) {
            SavedData::SetInt(PrivacySettings::KEY_AGE_OVER_KIDS_PROTECTION_LIMIT, 1);
            SavedData::SetInt(PrivacySettings::KEY_CONSENT_TO_COLLECT_DATA, 1);
        }
        SavedData::Save();
        ResetProcess();
        AdAdapters::Install(AdAdapters::Mode::StandIn);
        engine::Device::SetConfigServerUrls({base});
        Pellimo::Create();
        // The calls are looked at only after the mediation is enabled, and each is searched for on
        // its own, so their order does not matter.
        ASSERT_TRUE(Frames([] { return AdServices::state() == AdServices::STATE_ENABLED; }));
        const std::vector<std::string>& calls = sdk::IronSourceSdk::calls();
        for (const std::string& told : c.told)
            EXPECT_NE(std::find(calls.begin(), calls.end(), told), calls.end()) << told;
    }
}

TEST_F(PublisherHitsTest, WithTheServerGoneTheGameGoesOnAndOnlyLogs) {
    // The server from SetUp keeps running, but the game is given another address where nothing
    // answers.
    Launch(PublisherServer::DownUrl());
    ASSERT_TRUE(Frames([] { return AdServices::CanShowAd(AdLocation::KEYWORD_REWARD_COINS); }));
    bool watched = false;
    ASSERT_TRUE(AdServices::ShowAd(AdLocation::KEYWORD_REWARD_COINS, [&](bool completed) { watched = completed; }));
    ASSERT_TRUE(Frames([&] { return watched; }));
    // Gives the analytics requests time to fail and be logged before the lines are searched.
    Frames([] { return false; }, 60);
    EXPECT_TRUE(log.Has("Config source: embedded"));
    bool failureLogged = false;
    // Only the beginning is compared, since the reason in the brackets depends on how the
    // connection failed.
    for (const std::string& line : log.lines) failureLogged |= line.starts_with("GoogleAnalytics: request failed (");
    EXPECT_TRUE(failureLogged);
    // Proves that the game really used the dead address and did not reach the running server by
    // some other way.
    EXPECT_TRUE(server->hits().empty());
}

}  // namespace
}  // namespace hairsalon
