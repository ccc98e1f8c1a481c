// Web analytics as measurement-protocol hits, read back as the stand-in server received them.
#include <gtest/gtest.h>

#include <utility>

#include "engine/core/Time.h"
#include "publisher/ReportsFixture.h"
#include "src/publisher/analytics/ABTesting.h"
#include "src/publisher/analytics/FPSTracker.h"
#include "src/publisher/analytics/GoogleAnalytics.h"
#include "src/publisher/privacy/PrivacySettings.h"
#include "src/publisher/storage/SavedData.h"

namespace hairsalon {
namespace {

// Steps the clock by hand and compares whole request lines, so each test spells out only the parts
// of a hit that differ and any stray or missing parameter fails it.
class GoogleAnalyticsTest : public testing_support::ReportsFixture {
protected:
    // The clock moves before Update, so each pass adds exactly 1/60 s to the time that hits have
    // waited in the queue.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            engine::Time::BeginFrame(1.0f / 60.0f);
            GoogleAnalytics::Update();
        }
    }
    // Web analytics started and the configuration (with this property id) in force.
    void Enabled(const std::string& ga_id = "UA-1") {
        // The configuration alone does not change the state here: one Update has to run after it
        // before the tests may count on STATE_ENABLED.
        GoogleAnalytics::Init();
        Configure(Settings([&](AppConfigSettings& s) { s.ga_id = ga_id; }));
        Frames(1);
        ASSERT_EQ(GoogleAnalytics::state(), GoogleAnalytics::STATE_ENABLED);
    }
    // The fixed part ends in "tid=", so the query passed in has to begin with the property id
    // itself.
    std::string Hit(const std::string& query) const { return "GET /collect?v=1&ds=app&tid=" + query; }
    // The tail of a hit that names nobody: the user agent decodes to "Pellimo/1 (Android)",
    // without the phone model that a consenting grown-up's hits carry.
    static std::string Anonymous() { return "&ua=Pellimo%2F1%20%28Android%29&sr=1280x720&vp=1280x720"; }
};

TEST_F(GoogleAnalyticsTest, HitsBeforeTheConfigurationGoOutAfterwardsWithIdVersionAndQueueTime) {
    GoogleAnalytics::Init();
    GoogleAnalytics::TrackPageview("Menu Screen/1");
    GoogleAnalytics::TrackEvent("Config Loaded", "cached");
    // Half a second without a configuration: both hits have to stay in the queue, since no
    // property id is known yet.
    Frames(30);
    EXPECT_TRUE(SettledHits().empty());
    ASSERT_EQ(GoogleAnalytics::url_stack().size(), 2u);

    // A property id from the configuration is outside input: escaped like every value.
    Configure(Settings([](AppConfigSettings& s) { s.ga_id = "UA-7 &x=1"; }));
    Frames(1);  // 31 frames of 1/60 s in the queue: 517 ms
    const std::string cid = GoogleAnalytics::ClientId();
    const std::vector<std::string> hits = Hits(2);
    ASSERT_EQ(hits.size(), 2u);
    // Contains is used because the two requests may arrive in either order. The id "UA-7 &x=1" has
    // to come out as "UA-7%20%26x%3D1", so that its "&" cannot start a parameter of its own. The
    // wait of 31/60 s is 516.67 ms, sent rounded as 517.
    EXPECT_TRUE(Contains(hits, Hit("UA-7%20%26x%3D1&t=screenview&cid=" + cid +
                                   "&cd=Menu%20Screen%2F1&an=app&av=1.0.0" + Anonymous() + "&qt=517")))
        << hits[0] << "\n" << hits[1];
    EXPECT_TRUE(Contains(hits, Hit("UA-7%20%26x%3D1&t=event&cid=" + cid + "&ec=Config%20Loaded&ea=cached" +
                                   Anonymous() + "&qt=517")));
    EXPECT_TRUE(GoogleAnalytics::url_stack().empty());
    EXPECT_EQ(GoogleAnalytics::state(), GoogleAnalytics::STATE_ENABLED);
}

TEST_F(GoogleAnalyticsTest, EventsCarryWhatIsGivenAndTheABTestOnceEnabled) {
    // Written and saved before the process is reset, because ABTesting::Init in the next run has
    // to find them in the store; they return below as "xid=3" and "xvar=2".
    SavedData::SetInt(ABTesting::KEY_TEST_ID, 3);
    SavedData::SetInt(ABTesting::KEY_VARIANT_ID, 2);
    SavedData::Save();
    ResetProcess();
    SavedData::Init();  // a later run: the stored test is in force
    ABTesting::Init();
    Enabled();
    const std::string cid = GoogleAnalytics::ClientId();
    GoogleAnalytics::TrackEvent("FPS", "After 1 min", "", 59);
    // Waiting for the first hit before sending the second fixes their order, which lets hits[0]
    // and hits[1] be compared by index.
    ASSERT_EQ(Hits(1).size(), 1u);
    // An empty action and NO_VALUE leave "ea" and "ev" out altogether, just as the empty label
    // above leaves out "el"; the "&" inside the label becomes "%26".
    GoogleAnalytics::TrackEvent("Shop", "", "Tool & Co", GoogleAnalytics::NO_VALUE);
    const std::vector<std::string> hits = Hits(2);
    ASSERT_EQ(hits.size(), 2u);
    // There is no "qt" at the end: hits made while analytics is already enabled carry no queue
    // time.
    EXPECT_EQ(hits[0], Hit("UA-1&t=event&cid=" + cid + "&ec=FPS&ea=After%201%20min&ev=59" + Anonymous() +
                           "&xid=3&xvar=2"));
    EXPECT_EQ(hits[1], Hit("UA-1&t=event&cid=" + cid + "&ec=Shop&el=Tool%20%26%20Co" + Anonymous() + "&xid=3&xvar=2"));
    // No Frames call follows the two events, so the time since the last one is still exactly zero.
    EXPECT_DOUBLE_EQ(GoogleAnalytics::time_from_last_call(), 0);
}

TEST_F(GoogleAnalyticsTest, OnlyAGrownUpWhoConsentedIsIdentified) {
    Enabled();
    GoogleAnalytics::TrackPageview("Salon");
    // at(0) throws when no hit arrived, so a missing hit fails the test here instead of letting
    // the "not found" checks below pass on nothing.
    const std::string child = Hits(1).at(0);
    EXPECT_EQ(child.find(SavedData::player_id()), std::string::npos) << child;
    EXPECT_EQ(child.find("Test"), std::string::npos) << child;

    // Over the age limit with consent, as collected and settled by the configuration.
    PrivacySettings::AllowChanges(false);
    PrivacySettings::SetAgeOverKidsProtectionLimit(true);
    PrivacySettings::SetDataCollectionConsent(true);
    PrivacySettings::ApplyAppConfig(AppConfig::settings());
    GoogleAnalytics::TrackPageview("Salon");
    // The client id is now the player id itself, and the user agent names the phone: "Pellimo/1
    // (Android; Test Phone 7)".
    EXPECT_EQ(Hits(2).at(1), Hit("UA-1&t=screenview&cid=" + SavedData::player_id() +
                                 "&cd=Salon&an=app&av=1.0.0&ua=Pellimo%2F1%20%28Android%3B%20Test%20Phone%207%29"
                                 "&sr=1280x720&vp=1280x720"));

    // Consent alone is not enough for a child.
    PrivacySettings::SetAgeOverKidsProtectionLimit(false);
    // The changed age takes effect on the very next hit, with no further ApplyAppConfig. The two
    // earlier hits stay in the server's record, so the new one is at index 2.
    GoogleAnalytics::TrackPageview("Salon");
    EXPECT_EQ(Hits(3).at(2).find(SavedData::player_id()), std::string::npos);
}

TEST_F(GoogleAnalyticsTest, TheGlobalSessionHitGoesOutOnceTheConfigurationIsKnown) {
    GoogleAnalytics::Init();
    Configure(Settings([](AppConfigSettings& s) {
        s.ga_id = "UA-1";
        s.global_ga_id = "UA-G";
    }));
    // Nothing is tracked in this test, so the single hit expected is the session hit, and "UA-1"
    // receives none.
    Frames(3);
    const std::vector<std::string> hits = Hits(1);
    ASSERT_EQ(hits.size(), 1u);
    // "ds=app" stands twice because Hit puts one before the id and the session hit has its own
    // after it. This hit goes to "UA-G" and has neither user agent nor queue time.
    EXPECT_EQ(hits[0], Hit("UA-G&ds=app&t=event&cid=" + GoogleAnalytics::ClientId() +
                           "&ec=App&ea=Version&el=SalonEngine_2021-02-25&an=com.pellimo.hairsalon&sr=1280x720"));
}

TEST_F(GoogleAnalyticsTest, TheSamplingDecisionIsMadeOnTheFirstRunAndKept) {
    bool first = true;
    // The two ends of the range make the outcome certain: an amount of 0 tracks nobody and an
    // amount of 1 tracks everybody.
    for (const auto& [amount, tracked] : {std::pair{0.0, false}, std::pair{1.0, true}}) {
        // exchange returns the old value, so the first pass uses the SetUp that gtest already ran,
        // and the second rebuilds the fixture to begin with no stored decision.
        if (!std::exchange(first, false)) {
            TearDown();
            SetUp();
        }
        GoogleAnalytics::Init();
        GoogleAnalytics::TrackPageview("Loader");
        Configure(Settings([amount](AppConfigSettings& s) {
            s.ga_id = "UA-1";
            s.ga_track_amount = amount;
        }));
        Frames(1);
        EXPECT_TRUE(log.Has(std::string("GA tracking enabled: ") + (tracked ? "True" : "False") +
                            ", track_amount: " + (tracked ? "1" : "0")));
        EXPECT_EQ(GoogleAnalytics::state(), tracked ? GoogleAnalytics::STATE_ENABLED : GoogleAnalytics::STATE_SKIPPED);
        // The default of -1 tells a decision that was never stored from a stored 0.
        EXPECT_EQ(SavedData::GetInt(GoogleAnalytics::KEY_TRACKING, -1), tracked ? 1 : 0);
        EXPECT_EQ(SettledHits().size(), tracked ? 1u : 0u);
        SavedData::Save();

        // The next run keeps the decision, whatever the configuration now says.
        ResetProcess();
        SavedData::Init();
        GoogleAnalytics::Init();
        // This configuration sets no track amount of its own, so the state below has to come from
        // the stored decision.
        Configure(Settings([](AppConfigSettings& s) { s.ga_id = "UA-1"; }));
        GoogleAnalytics::TrackPageview("Loader");
        Frames(1);
        EXPECT_EQ(GoogleAnalytics::state(), tracked ? GoogleAnalytics::STATE_ENABLED : GoogleAnalytics::STATE_SKIPPED);
        const std::vector<std::string> hits = SettledHits();
        // The server's record covers both runs: one page view from each makes 2 when tracked, and
        // none when not.
        EXPECT_EQ(hits.size(), tracked ? 2u : 0u) << amount;
    }
}

TEST_F(GoogleAnalyticsTest, WithoutAPropertyIdNothingIsSentAndTheQueueIsBounded) {
    GoogleAnalytics::Init();
    // Ten more than fit. The queue has to stop at its limit, and the ten dropped hits have to give
    // one log line between them, not ten.
    for (size_t i = 0; i < GoogleAnalytics::MAX_QUEUED_HITS + 10; ++i) GoogleAnalytics::TrackPageview("Loader");
    EXPECT_EQ(GoogleAnalytics::url_stack().size(), GoogleAnalytics::MAX_QUEUED_HITS);
    EXPECT_EQ(log.Count("GoogleAnalytics: the queue is full; later hits are dropped"), 1);
    Configure(Settings([](AppConfigSettings&) {}));
    Frames(1);
    EXPECT_EQ(GoogleAnalytics::state(), GoogleAnalytics::STATE_DISABLED);
    // Once disabled, a new page view is not sent, and neither are those queued before the
    // configuration came.
    GoogleAnalytics::TrackPageview("Salon");
    EXPECT_TRUE(SettledHits().empty());
}

TEST_F(GoogleAnalyticsTest, TheFrameRateIsReportedAfterOneAndFiveMinutesThenWhenAllIsQuiet) {
    Enabled();
    FPSTracker fps;
    fps.Init();
    // Eleven minutes at 30 frames a second, nothing else sent meanwhile.
    for (int frame = 0; frame < 11 * 60 * 30; ++frame) {
        // The loop makes 19,800 frames of 1/30 s, which is 660 s. Analytics is updated before the
        // tracker in each frame, so its quiet time is up to date when the tracker runs.
        engine::Time::BeginFrame(1.0f / 30.0f);
        GoogleAnalytics::Update();
        fps.Update();
    }
    EXPECT_EQ(fps.minutes_passed, 11);
    const std::string cid = GoogleAnalytics::ClientId();
    // All three go out within the run's frames, so they may arrive in any order.
    const std::vector<std::string> hits = Hits(3);
    // Exactly three also proves the silence in between: minutes 6 to 9 come too soon after the
    // fifth minute's report, and minute 11 too soon after the tenth's.
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_TRUE(Contains(hits, Hit("UA-1&t=event&cid=" + cid + "&ec=FPS&ea=After%201%20min&ev=30" + Anonymous())));
    EXPECT_TRUE(Contains(hits, Hit("UA-1&t=event&cid=" + cid + "&ec=FPS&ea=After%205%20min&ev=30" + Anonymous())));
    // Five quiet minutes after the fifth: the tenth minute's own rate.
    EXPECT_TRUE(Contains(hits, Hit("UA-1&t=event&cid=" + cid + "&ec=FPS&ea=Minute%2010&ev=30" + Anonymous())));
}

}  // namespace
}  // namespace hairsalon
