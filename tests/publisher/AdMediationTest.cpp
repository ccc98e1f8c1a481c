// The mediation: configuration, preloading with back-off and budgets, the gates of CanShowAd,
// the candidate order, forced-ad gaps, muting, the stuck-show watchdog and failing adapters.
#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Random.h"
#include "publisher/AdMediationFixture.h"
#include "src/publisher/ads/AdLocation.h"

using hairsalon::AdData;
using hairsalon::AdLocation;
using hairsalon::AdLocationKeyword;
using hairsalon::AdService;
using hairsalon::AdServices;
using testing_support::AdMediationTest;
using testing_support::FakeAdService;

namespace {

using Load = FakeAdService::LoadOutcome;
using Show = FakeAdService::ShowOutcome;

const AdLocationKeyword& kCoins = AdLocation::KEYWORD_REWARD_COINS;
const AdLocationKeyword& kBetween = AdLocation::KEYWORD_BETWEEN_SCENES;
// The name and the configuration differ here: this constant stands for the location written
// "forced" in the tests' configuration. It is the one that has a longer gap of its own.
const AdLocationKeyword& kForced = AdLocation::KEYWORD_BRANCH_END;

// Counts the callbacks of one request and what they said.
struct Answers {
    int calls = 0;
    int watched = 0;
    // The returned function keeps a pointer to this object, so an Answers must stay alive and in
    // place until its request has been answered or given up.
    hairsalon::OnAdFinished callback() {
        return [this](bool completed) {
            ++calls;
            watched += completed ? 1 : 0;
        };
    }
};

}  // namespace

TEST_F(AdMediationTest, RefusesEverythingUntilTheConfigurationIsInForce) {
    Network(7);
    Ad("reward_coins", 7, AdData::TYPE_VIDEO);
    // The data is filled in but not adopted, so the mediation starts with no configuration in
    // force and has to wait for one.
    AdServices::Init();
    EXPECT_EQ(AdServices::state(), AdServices::STATE_LOADING_CONFIG);
    Answers answers;
    // For 120 frames both calls must refuse, and the counter checked at the end shows that none of
    // these refusals reached the callback.
    for (int i = 0; i < 120; ++i) {
        Frame();
        EXPECT_FALSE(AdServices::CanShowAd(kCoins));
        EXPECT_FALSE(AdServices::ShowAd(kCoins, answers.callback()));
    }
    EXPECT_TRUE(fakes.empty());  // nothing read yet

    hairsalon::AppConfig::Adopt(data, "test");
    Frame();  // reads the configuration
    EXPECT_EQ(AdServices::state(), AdServices::STATE_ENABLED);
    Frame();  // requests the unit, which loads at once
    EXPECT_TRUE(AdServices::CanShowAd(kCoins));
    EXPECT_EQ(answers.calls, 0);
}

TEST_F(AdMediationTest, NothingToServeLeavesTheMediationDisabled) {
    struct Case {
        const char* name;
        bool ads_enabled;
        bool network_enabled;
        int network_id;  // the ad's network
    };
    // Each row removes one thing the mediation needs. In the last row network 7 is enabled, but
    // the only ad names network 4, for which no network was added.
    const Case cases[] = {
        {"ads off", false, true, 7},
        {"network off", true, false, 7},
        {"no adapter for the ad's network", true, true, 4},
    };
    for (const Case& c : cases) {
        // SetUp resets the engine and clears the data, the adapters and the configure hook.
        // Whatever a case needs must therefore be set after this call, or it is lost.
        SetUp();
        data.settings.ads_enabled = c.ads_enabled;
        Network(7).settings.enabled = c.network_enabled;
        Ad("reward_coins", c.network_id, AdData::TYPE_VIDEO);
        Start();
        RunSeconds(1);
        EXPECT_EQ(AdServices::state(), AdServices::STATE_DISABLED) << c.name;
        EXPECT_FALSE(AdServices::ShowAd(kCoins, nullptr)) << c.name;
    }
}

// One unit per network, key and type, however many locations name it; the newest location
// is the unit's. Units of a network without an adapter are dropped.
TEST_F(AdMediationTest, UnitsAreSharedByNetworkKeyAndType) {
    // Networks 3 and 7 are added and 5 is not, so the ad for 5 below has no adapter to serve it.
    Network(3);
    Network(7);
    Ad("reward_coins", 7, AdData::TYPE_VIDEO, 0, 1, "a");
    Ad("reward_coins", 7, AdData::TYPE_INTERSTITIAL, 0, 1, "a");
    Ad("reward_coins", 3, AdData::TYPE_VIDEO, 0, 1, "a");
    Ad("reward_coins", 7, AdData::TYPE_VIDEO, 0, 1, "b");
    Ad("reward_coins", 5, AdData::TYPE_VIDEO, 0, 1, "a");
    Ad("increase_status", 7, AdData::TYPE_VIDEO, 0, 1, "a");
    Ad("tool_unlock", 7, AdData::TYPE_VIDEO, 0, 1, "b");
    Start();
    // All seven locations are kept, but they share four units: video "a", interstitial "a" and
    // video "b" of network 7, and video "a" of network 3. The ad for network 5 adds a location and
    // no unit.
    ASSERT_EQ(AdServices::ad_locations().size(), 7u);
    ASSERT_EQ(AdServices::unique_ads().size(), 4u);
    const auto& locations = AdServices::ad_locations();
    EXPECT_EQ(locations[0]->ad, locations[5]->ad);
    EXPECT_EQ(locations[3]->ad, locations[6]->ad);
    // A unit points back to one location only. Location 5 was added after location 0 and location
    // 6 after location 3, so the later ones are expected.
    EXPECT_EQ(locations[0]->ad->ad_location, locations[5].get());
    EXPECT_EQ(locations[3]->ad->ad_location, locations[6].get());
    for (int distinct : {1, 2, 3}) EXPECT_NE(locations[0]->ad, locations[distinct]->ad) << distinct;
    // The location for network 5 still has its ad object, but that ad has no service, so code that
    // walks the locations has to check for null.
    EXPECT_EQ(locations[4]->ad->ad_service, nullptr);
    EXPECT_EQ(fakes[7]->ads.size(), 3u);
    EXPECT_EQ(fakes[3]->ads.size(), 1u);
}

TEST_F(AdMediationTest, FailedLoadsBackOffThreeSixTwelveTwentyFourFortyEightSeconds) {
    configure = [](FakeAdService& f) {
        // The load fails with no delay, so the time between two requests is the back-off alone.
        f.plan_load = [](const AdData&) { return FakeAdService::LoadPlan{Load::Failed, 0, false}; };
    };
    Network(7);
    Ad("reward_coins", 7, AdData::TYPE_VIDEO);
    std::vector<double> starts;
    Start();
    const AdData* unit = AdServices::unique_ads().front().get();
    double t = 0;
    int seen = 0;
    // The five waits add up to 3 + 6 + 12 + 24 + 48 = 93 seconds, so 200 seconds leave ample room
    // for the six starts needed.
    while (t < 200) {
        Frame();
        t += kDt;
        // A start is noticed by the change of the counter and dated to the frame in which it
        // shows. That makes each time exact to about a frame, hence the tolerance of two frames
        // below.
        if (fakes[7]->loads_started[unit] != seen) {
            seen = fakes[7]->loads_started[unit];
            starts.push_back(t);
        }
    }
    ASSERT_GE(starts.size(), 6u);
    const double waits[] = {3, 6, 12, 24, 48};
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(starts[i + 1] - starts[i], waits[i], 2 * kDt) << i;
}

TEST_F(AdMediationTest, ALoadPendingTenSecondsCountsAsFailed) {
    configure = [](FakeAdService& f) {
        // A silent load never reports success or failure, so only the mediation's own time limit
        // can end it.
        f.plan_load = [](const AdData&) { return FakeAdService::LoadPlan{Load::Silent, 0, false}; };
    };
    Network(7);
    Ad("reward_coins", 7, AdData::TYPE_VIDEO);
    Start();
    const AdData& unit = *AdServices::unique_ads().front();
    Frame();
    EXPECT_EQ(unit.state, AdData::STATE_LOADING);
    RunSeconds(10);
    EXPECT_EQ(unit.state, AdData::STATE_EMPTY);
    EXPECT_EQ(unit.attempt, 1);
    // The time-out counts as the first failed attempt, so the usual first wait of 3 seconds
    // applies before the second request.
    RunSeconds(3);
    EXPECT_EQ(fakes[7]->loads_started[&unit], 2);
}

TEST_F(AdMediationTest, AnAttemptBudgetStopsRequestsAndASuccessGivesItBack) {
    // fail, fail: no more. With a success after the first failure: two more failures allowed.
    struct Case {
        std::vector<Load> outcomes;
        int expected_requests;
    };
    // With a budget of 2, the first row stops after two failures and its third outcome is never
    // asked for. In the second row the load that follows the first failure restores the budget, so
    // two more failures are allowed: 1 + 1 + 2 = 4 requests.
    const Case cases[] = {
        {{Load::Failed, Load::Failed, Load::Failed}, 2},
        {{Load::Failed, Load::Loaded, Load::Failed, Load::Failed, Load::Failed}, 4},
    };
    for (const Case& c : cases) {
        SetUp();
        // The position is held by a shared pointer because the lambdas are copied: every copy has
        // to advance the same counter. Each case gets a new one.
        auto next = std::make_shared<size_t>(0);
        configure = [&c, next](FakeAdService& f) {
            f.plan_load = [&c, next](const AdData&) {
                // Once the list is used up the answer is a failure, so a request too many shows in
                // the count and does not read past the end.
                Load o = *next < c.outcomes.size() ? c.outcomes[*next] : Load::Failed;
                ++*next;
                return FakeAdService::LoadPlan{o, 0, false};
            };
        };
        Network(7).settings.max_rewarded_video_attempts = 2;
        Ad("reward_coins", 7, AdData::TYPE_VIDEO);
        Start();
        const AdData& unit = *AdServices::unique_ads().front();
        // The first back-off of 3 seconds is over by now. The second case therefore has a loaded
        // unit here, and the first has spent its budget.
        RunSeconds(20);
        Answers answers;
        if (unit.state == AdData::STATE_LOADED) {
            // Showing the ad uses up the loaded unit, which makes the mediation request it again
            // and run into the remaining failures.
            ASSERT_TRUE(AdServices::ShowAd(kCoins, answers.callback()));
        }
        // Ten minutes in quarter-second steps leave time for further requests if the budget did
        // not stop them, with far fewer frames than at the normal rate.
        RunSeconds(600, 0.25f);
        EXPECT_EQ(fakes[7]->loads_started[&unit], c.expected_requests);
        EXPECT_EQ(unit.state, AdData::STATE_EMPTY);
    }
}

TEST_F(AdMediationTest, AThrowingLoadBacksOffInsteadOfRepeatingEveryFrame) {
    configure = [](FakeAdService& f) {
        // The last value makes the load throw, so the planned success is never reported.
        f.plan_load = [](const AdData&) { return FakeAdService::LoadPlan{Load::Loaded, 0, true}; };
    };
    Network(7).settings.max_rewarded_video_attempts = 3;
    Ad("reward_coins", 7, AdData::TYPE_VIDEO);
    Start();
    RunSeconds(120);
    // Calls are counted here, thrown ones included. Three is the whole budget, reached after waits
    // of 3 and 6 seconds; a request in every frame would come to thousands in 120 seconds.
    EXPECT_EQ(fakes[7]->load_calls, 3);
    EXPECT_EQ(AdServices::state(), AdServices::STATE_ENABLED);
}

TEST_F(AdMediationTest, ForcedLocationsWaitForTheirGaps) {
    data.settings.first_ad_delay = 30;
    data.settings.next_ad_delay = 60;
    data.settings.forced_video_ad_interval = 120;
    configure = [](FakeAdService& f) {
        f.plan_show = [](const AdData&) { return FakeAdService::ShowPlan{Show::Completed, 1, false}; };
    };
    Network(7);
    Ad("between_scenes", 7, AdData::TYPE_INTERSTITIAL);
    Ad("forced", 7, AdData::TYPE_INTERSTITIAL_VIDEO);
    Ad("reward_coins", 7, AdData::TYPE_VIDEO);
    Start();
    Frame();
    // Soft and plain locations never wait.
    EXPECT_TRUE(AdServices::CanShowAd(kCoins));
    // RunUntil returns the seconds it took from its own start, which is just after the mediation's
    // start, so the first gap can be read off directly.
    const double firstBetween = RunUntil([] { return AdServices::CanShowAd(kBetween); }, 200);
    EXPECT_NEAR(firstBetween, 30, 2 * kDt);
    EXPECT_FALSE(AdServices::CanShowAd(kForced));
    // This measurement begins where the last one ended, so the two are added: about 30 and 90
    // seconds make the 120 that "forced" waits even before its first ad.
    const double firstForced = RunUntil([] { return AdServices::CanShowAd(kForced); }, 200);
    EXPECT_NEAR(firstBetween + firstForced, 120, 2 * kDt);

    // Any shown ad (a rewarded one too) closes the forced locations for next_ad_delay.
    ASSERT_TRUE(AdServices::ShowAd(kCoins, nullptr));
    EXPECT_FALSE(AdServices::CanShowAd(kBetween));
    // The rewarded ad itself runs for 1 second within this time, yet the result is 60 and not 61:
    // the gap counts from the start of the show.
    const double afterCoins = RunUntil([] { return AdServices::CanShowAd(kBetween); }, 200);
    EXPECT_NEAR(afterCoins, 60, 2 * kDt);

    // An ad at "forced" also closes "forced" itself for forced_video_ad_interval.
    ASSERT_TRUE(AdServices::CanShowAd(kForced));
    ASSERT_TRUE(AdServices::ShowAd(kForced, nullptr));
    const double between = RunUntil([] { return AdServices::CanShowAd(kBetween); }, 200);
    EXPECT_NEAR(between, 60, 2 * kDt);
    EXPECT_FALSE(AdServices::CanShowAd(kForced));
    // Again the two times are added: "between_scenes" opens after 60 seconds, and "forced" needs
    // about 60 more to reach its own 120.
    const double forced = RunUntil([] { return AdServices::CanShowAd(kForced); }, 200);
    EXPECT_NEAR(between + forced, 120, 2 * kDt);
}

TEST_F(AdMediationTest, InterstitialsOffBlockForcedLocationsOnly) {
    data.settings.interstitial_ads_enabled = false;
    Network(7);
    Ad("branch_start_end", 7, AdData::TYPE_INTERSTITIAL);
    Ad("reward_coins", 7, AdData::TYPE_VIDEO);
    Start();
    // Five minutes pass before the check, so the refusal cannot be put down to the mediation
    // having only just started.
    RunSeconds(300, 0.25f);
    EXPECT_FALSE(AdServices::CanShowAd(AdLocation::KEYWORD_BRANCH_START_END));
    EXPECT_FALSE(AdServices::ShowAd(AdLocation::KEYWORD_BRANCH_START_END, nullptr));
    EXPECT_TRUE(AdServices::CanShowAd(kCoins));
    Answers answers;
    EXPECT_TRUE(AdServices::ShowAd(kCoins, answers.callback()));
    RunSeconds(2);
    EXPECT_EQ(answers.watched, 1);
}

TEST_F(AdMediationTest, PriorityThenAnEvenWeightedPickThenThePreferenceOnce) {
    Network(7);
    Network(17);
    // The equal fill rates give both ads the same chance of the first place, although their
    // priorities differ. Priority alone would put network 17 first every time.
    Ad("reward_coins", 7, AdData::TYPE_VIDEO, /*priority*/ 2, /*fill*/ 50);
    Ad("reward_coins", 17, AdData::TYPE_VIDEO, /*priority*/ 1, /*fill*/ 50);
    Start();
    Frame();
    // A fixed seed makes the draws the same in every run, so the tolerance below cannot fail by
    // chance now and then.
    engine::Random::Seed(20261224);
    const int kOrderings = 4000;
    int priorityOneFirst = 0;
    for (int i = 0; i < kOrderings; ++i) {
        // Selecting only orders the candidates and shows nothing, so it can be repeated thousands
        // of times on the same loaded units.
        std::vector<AdLocation*> order = AdServices::SelectLocations(kCoins);
        ASSERT_EQ(order.size(), 2u);
        priorityOneFirst += order[0]->priority == 1 ? 1 : 0;
    }
    // Even odds; the binomial spread at 4000 draws is 0.8 %, so 4 % is five spreads.
    EXPECT_NEAR(static_cast<double>(priorityOneFirst) / kOrderings, 0.5, 0.04);
}

// Priorities order the candidates before the weighted pick moves one to the front, so the
// rest stay in priority order whatever the fill rates.
TEST_F(AdMediationTest, PriorityOrdersTheCandidatesBehindTheWeightedPick) {
    Network(3);
    Network(7);
    Network(17);
    // Lower priority numbers come first, so the order before the pick is 17, 7, 3. A fill rate of
    // 0 means that network 3 is never picked for the front.
    Ad("reward_coins", 3, AdData::TYPE_VIDEO, /*priority*/ 2, /*fill*/ 0);
    Ad("reward_coins", 7, AdData::TYPE_VIDEO, /*priority*/ 1, /*fill*/ 10);
    Ad("reward_coins", 17, AdData::TYPE_VIDEO, /*priority*/ 0, /*fill*/ 30);
    Start();
    Frame();
    engine::Random::Seed(7);
    const int kOrderings = 4000;
    int seventeenFirst = 0;
    for (int i = 0; i < kOrderings; ++i) {
        std::vector<int> ids;
        for (AdLocation* c : AdServices::SelectLocations(kCoins)) ids.push_back(c->ad->ad_network_id);
        ASSERT_EQ(ids.size(), 3u);
        if (ids[0] == 17) {
            ++seventeenFirst;
            EXPECT_EQ(ids, (std::vector<int>{17, 7, 3}));
        } else {
            // Moving 7 to the front leaves 17 and 3 in their old order; the two are not swapped or
            // drawn again.
            EXPECT_EQ(ids, (std::vector<int>{7, 17, 3}));
        }
    }
    // The chance follows the share of the fill rates: 30 of 0 + 10 + 30 is 0.75.
    EXPECT_NEAR(static_cast<double>(seventeenFirst) / kOrderings, 0.75, 0.04);
    // ShowAd falls through in that order: with 17 and 7 refusing, 3 shows.
    for (int id : {17, 7}) fakes[id]->plan_show = [](const AdData&) { return FakeAdService::ShowPlan{Show::Refused}; };
    // A fill rate of 0 only keeps an ad from being picked first. It is still a candidate and shows
    // when those before it refuse.
    ASSERT_TRUE(AdServices::ShowAd(kCoins, nullptr));
    EXPECT_EQ(AdServices::active_service(), fakes[3]);
}

TEST_F(AdMediationTest, APreferenceListIsConsumedOncePerEntry) {
    hairsalon::AppConfigAdPriorities& video = data.settings.ad_priorities.emplace_back();
    video.type = AdData::TYPE_VIDEO;
    video.ad_networks = {17, 5, 7};  // 5 serves nothing here: skipped, not consumed
    Network(3);
    Network(7);
    Network(17);
    // Fill rates 1, 0, 0 keep the weighted pick on the first: priority alone decides.
    Ad("reward_coins", 3, AdData::TYPE_VIDEO, 0, 1);
    Ad("reward_coins", 7, AdData::TYPE_VIDEO, 1, 0);
    Ad("reward_coins", 17, AdData::TYPE_VIDEO, 2, 0);
    Start();
    Frame();
    // Each call changes the mediation's state, because a preference that decides the order is
    // taken off the list. The number and order of the calls below therefore matter.
    auto first = [] { return AdServices::SelectLocations(kCoins).front()->ad->ad_network_id; };
    // The list 17, 5, 7 gives 17 first. The next call passes over 5, which has no ad here, and
    // takes 7, so only 5 is left.
    EXPECT_EQ(first(), 17);
    EXPECT_EQ(first(), 7);
    EXPECT_EQ(AdServices::ad_priorities().at(AdData::TYPE_VIDEO), std::vector<int>{5});
    // Nothing on the remaining list can serve, so the priorities decide: network 3 has priority 0
    // and comes first from now on.
    EXPECT_EQ(first(), 3);
    EXPECT_EQ(first(), 3);
    // ShowAd follows the same order and falls through to the next when one refuses.
    fakes[3]->plan_show = [](const AdData&) { return FakeAdService::ShowPlan{Show::Refused, 0, false}; };
    // By now the order is 3, 7, 17. When 3 refuses, 7 is next because of its priority of 1, its
    // place in the preference list being used up.
    ASSERT_TRUE(AdServices::ShowAd(kCoins, nullptr));
    EXPECT_EQ(AdServices::active_service(), fakes[7]);
}

TEST_F(AdMediationTest, TheCallbackHearsOnceWhetherThisShowRanToItsEnd) {
    struct Case {
        const char* name;
        Show outcome;
        int watched;
    };
    // A show that never reports back counts as watched, so the player is not denied the reward for
    // a missing report. One that never appears counts as not watched, although the adapter had
    // accepted it.
    const Case cases[] = {
        {"completed", Show::Completed, 1},
        {"closed early", Show::ClosedEarly, 0},
        {"never reports back: released after 5 s as watched", Show::Silent, 1},
        {"answers true but never shows", Show::NotStarted, 0},
    };
    for (const Case& c : cases) {
        SetUp();
        configure = [&c](FakeAdService& f) {
            f.plan_show = [&c](const AdData&) { return FakeAdService::ShowPlan{c.outcome, 3, false}; };
        };
        Network(7);
        Ad("reward_coins", 7, AdData::TYPE_VIDEO);
        Start();
        Frame();
        fakes[7]->ad_completed = true;  // an earlier ad's completion must not leak into this one
        Answers answers;
        ASSERT_TRUE(AdServices::ShowAd(kCoins, answers.callback())) << c.name;
        EXPECT_EQ(AdServices::state(), AdServices::STATE_SHOWING_AD) << c.name;
        // The refused request hands in the same counter, so a callback made for it by mistake
        // would raise the number of calls to 2.
        EXPECT_FALSE(AdServices::ShowAd(kCoins, answers.callback())) << c.name;  // one at a time
        // Ten seconds cover both the planned show of 3 seconds and the release after 5 seconds
        // without a report.
        RunSeconds(10);
        EXPECT_EQ(answers.calls, 1) << c.name;
        EXPECT_EQ(answers.watched, c.watched) << c.name;
        EXPECT_EQ(AdServices::state(), AdServices::STATE_ENABLED) << c.name;
    }
}

// An adapter that puts its ad up and then throws has an ad on screen: the mediation holds
// that show (muted, one at a time) instead of starting the next network's ad over it.
TEST_F(AdMediationTest, AnAdapterThatShowsThenThrowsHoldsTheShow) {
    for (Show outcome : {Show::Completed, Show::ClosedEarly}) {
        SetUp();
        configure = [outcome](FakeAdService& f) {
            // Only network 4 misbehaves; 7 keeps its default behaviour, so it could show at once
            // if the mediation passed on to it.
            if (f.service_id != 4) return;
            f.plan_show = [outcome](const AdData&) {
                FakeAdService::ShowPlan plan{outcome, 3};
                plan.throws_after_start = true;
                return plan;
            };
        };
        Network(4);
        Network(7);
        // The fill rates 1 and 0 make network 4 the first choice in every run, without a seed.
        Ad("reward_coins", 4, AdData::TYPE_VIDEO, 0, /*fill*/ 1);
        Ad("reward_coins", 7, AdData::TYPE_VIDEO, 1, /*fill*/ 0);  // asked only when 4 is not
        Start();
        Frame();
        Answers answers;
        // The exception counts as an accepted show because the ad is already up, so the request
        // succeeds and its callback is still owed.
        ASSERT_TRUE(AdServices::ShowAd(kCoins, answers.callback()));
        EXPECT_EQ(AdServices::active_service(), fakes[4]);
        EXPECT_EQ(fakes[7]->shows_started, 0);
        Frame();
        EXPECT_EQ(AdServices::state(), AdServices::STATE_SHOWING_AD);
        // The volume is set by the mediation's tick, which is why a frame runs before this check.
        EXPECT_EQ(engine::Audio::globalVolume(), 0.0f);
        EXPECT_FALSE(AdServices::ShowAd(kCoins, nullptr));
        RunSeconds(4);
        EXPECT_EQ(answers.calls, 1);
        EXPECT_EQ(answers.watched, outcome == Show::Completed ? 1 : 0);
        EXPECT_EQ(fakes[7]->shows_started, 0);
    }
}

// Each show has its identity: a reward reported just after the close still pays the show
// the child watched, and nothing said about one show ends or pays the next.
TEST_F(AdMediationTest, LateAndStrayReportsCountOnlyForTheirOwnShow) {
    struct Case {
        const char* name;
        FakeAdService::ShowPlan first;  // closed early after 1 s, then its network's late reports
        int first_watched;
        int second_watched;  // the next show: closed early after 3 s
    };
    // A negative time means that the report is not sent; the others are seconds after the close.
    // The stray close claims a completed ad, so it would pay the second show if it were taken for
    // that one's.
    auto plan = [](double late_reward, double stray_close, bool duplicate = false) {
        FakeAdService::ShowPlan p{Show::ClosedEarly, 1};
        p.late_reward = late_reward;
        p.stray_close = stray_close;
        p.stray_close_completed = true;
        p.duplicate_reward = duplicate;
        return p;
    };
    // A reward within a frame or two pays the first show. One that comes 1.5 seconds after the
    // close is too late for it and falls into the second show, where it must pay nothing.
    const Case cases[] = {
        {"reward two frames after the close", plan(2 * kDt, -1), 1, 0},
        {"reward twice", plan(kDt, -1, true), 1, 0},
        {"reward long after, during the next show", plan(1.5, -1), 0, 0},
        {"a close again, during the next show", plan(-1, 1.5), 0, 0},
    };
    for (const Case& c : cases) {
        SetUp();
        Network(7);
        Ad("reward_coins", 7, AdData::TYPE_VIDEO);
        Start();
        Frame();
        fakes[7]->plan_show = [&c](const AdData&) { return c.first; };
        Answers first, second;
        ASSERT_TRUE(AdServices::ShowAd(kCoins, first.callback())) << c.name;
        // The callback may come a little after the close, as the mediation leaves time for a late
        // reward, so the test waits for the answer and not for a fixed time.
        RunUntil([&] { return first.calls > 0; }, 5);
        ASSERT_EQ(first.calls, 1) << c.name;
        EXPECT_EQ(first.watched, c.first_watched) << c.name;
        RunSeconds(0.1);  // the unit loads again
        fakes[7]->plan_show = [](const AdData&) { return FakeAdService::ShowPlan{Show::ClosedEarly, 3}; };
        ASSERT_TRUE(AdServices::ShowAd(kCoins, second.callback())) << c.name;
        // The reports due 1.5 seconds after the first close have arrived by now, while the second
        // show still has half a second to run. If one had ended it, the check below would see it.
        RunSeconds(2.5);
        EXPECT_TRUE(fakes[7]->showing()) << c.name;  // nothing about the first ended it
        RunSeconds(2);
        EXPECT_EQ(first.calls, 1) << c.name;
        EXPECT_EQ(second.calls, 1) << c.name;
        EXPECT_EQ(second.watched, c.second_watched) << c.name;
    }
}

TEST_F(AdMediationTest, TheGameIsSilentWhileAnAdPlays) {
    configure = [](FakeAdService& f) {
        f.plan_show = [](const AdData&) { return FakeAdService::ShowPlan{Show::Completed, 5, false}; };
    };
    Network(7);
    Ad("reward_coins", 7, AdData::TYPE_VIDEO);
    Start();
    Frame();
    ASSERT_TRUE(AdServices::ShowAd(kCoins, nullptr));
    Frame();
    EXPECT_EQ(engine::Audio::globalVolume(), 0.0f);
    // With the frame above, just over 4.5 of the show's 5 seconds have passed, so the silence must
    // still hold shortly before the end.
    RunSeconds(4.5);
    EXPECT_EQ(engine::Audio::globalVolume(), 0.0f);
    RunSeconds(1);
    EXPECT_EQ(AdServices::state(), AdServices::STATE_ENABLED);
    EXPECT_EQ(engine::Audio::globalVolume(), 1.0f);
    // A volume set elsewhere is left alone between ads.
    engine::Audio::SetGlobalVolume(0.5f);
    // The mediation restores the volume once, when the ad ends. If it wrote the volume in every
    // frame, the 0.5 would be overwritten here.
    RunSeconds(1);
    EXPECT_EQ(engine::Audio::globalVolume(), 0.5f);
}

TEST_F(AdMediationTest, AStuckShowIsGivenUpAfterSixtySecondsWithoutItsCallback) {
    configure = [](FakeAdService& f) {
        // A stuck show starts and then neither ends nor reports, so only the watchdog can release
        // it.
        f.plan_show = [](const AdData&) { return FakeAdService::ShowPlan{Show::Stuck, 0, false}; };
    };
    Network(7);
    Ad("reward_coins", 7, AdData::TYPE_VIDEO);
    // The second unit is loaded and was not used by the stuck show. When CanShowAd refuses later,
    // the reason is therefore the busy adapter and not the lack of a loaded ad.
    Ad("reward_coins", 7, AdData::TYPE_VIDEO, 0, 1, "second-key");
    Start();
    Frame();
    Answers answers;
    ASSERT_TRUE(AdServices::ShowAd(kCoins, answers.callback()));
    const double released = RunUntil([] { return AdServices::state() != AdServices::STATE_SHOWING_AD; }, 120);
    EXPECT_NEAR(released, 60, 2 * kDt);
    EXPECT_EQ(AdServices::state(), AdServices::STATE_ENABLED);
    // The state changes first and the sound comes back with the tick, so one more frame is needed
    // before the volume is checked.
    Frame();
    EXPECT_EQ(engine::Audio::globalVolume(), 1.0f);
    EXPECT_EQ(AdServices::active_service(), nullptr);
    // The adapter is still stuck, so nothing more can show from it; when it lets go at last,
    // the given-up ad's callback is still never called.
    EXPECT_FALSE(AdServices::CanShowAd(kCoins));
    // The late report says the ad was completed, but its show has already been given up, so it
    // pays nothing.
    fakes[7]->AdCompleted(true);
    RunSeconds(1);
    EXPECT_EQ(answers.calls, 0);
}

TEST_F(AdMediationTest, FailingAdaptersAndCallbacksNeverReachTheGame) {
    configure = [](FakeAdService& f) {
        // Each adapter fails at a different point: 3 while starting, 4 when asked to show or for
        // its versions, and 7 in its update.
        if (f.service_id == 3) f.throw_on_init = true;
        if (f.service_id == 4) {
            f.plan_show = [](const AdData&) { return FakeAdService::ShowPlan{Show::Completed, 0, true}; };
            f.throw_on_versions = true;
        }
        // Throwing on even frames only lets every other update go through, so network 7 can still
        // load and finish its ads.
        if (f.service_id == 7) f.throw_in_update = [] { return engine::Time::frameCount() % 2 == 0; };
    };
    Network(3);
    Network(4);
    Network(7);
    Ad("reward_coins", 3, AdData::TYPE_VIDEO, 0);
    Ad("reward_coins", 4, AdData::TYPE_VIDEO, 1);
    Ad("reward_coins", 7, AdData::TYPE_VIDEO, 2);
    Start();
    EXPECT_EQ(AdServices::ad_services().size(), 2u);  // the one that failed to start is dropped
    // Network 4 is still in service, but its version call throws, so its entry is left out and the
    // rest of the list is returned.
    EXPECT_EQ(AdServices::GetVersions(), std::vector<std::string>{"fake-7"});
    Frame();
    int calls = 0;
    ASSERT_TRUE(AdServices::ShowAd(kCoins, [&](bool) {
        ++calls;
        // The callback counts before it throws. The count of 1 below shows that the mediation does
        // not call it again after the exception.
        throw std::runtime_error("the game's callback failed");
    }));
    EXPECT_EQ(AdServices::active_service(), fakes[7]);  // 4 threw, so 7 showed
    EXPECT_NO_THROW(RunSeconds(5));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(AdServices::state(), AdServices::STATE_ENABLED);
    RunSeconds(1);
    // A second ad can be shown, so the exceptions left behind neither a held show nor a unit that
    // no longer loads.
    EXPECT_TRUE(AdServices::ShowAd(kCoins, nullptr));
}

TEST_F(AdMediationTest, AdsLogShowsTheUnitsOfTheFullScreenLocations) {
    configure = [](FakeAdService& f) {
        f.plan_load = [](const AdData& ad) {
            // Videos load at once and interstitials stay pending, which gives two different marks
            // in the log from the same frame.
            return FakeAdService::LoadPlan{ad.type == AdData::TYPE_VIDEO ? Load::Loaded : Load::Silent, 0, false};
        };
    };
    Network(7);
    Network(3).settings.enabled = false;
    Ad("between_scenes", 7, AdData::TYPE_INTERSTITIAL);
    Ad("between_scenes", 3, AdData::TYPE_INTERSTITIAL);  // no adapter: not listed
    Ad("movie_theater", 7, AdData::TYPE_VIDEO);
    Ad("reward_coins", 7, AdData::TYPE_VIDEO);
    Start();
    // Start has read the configuration but requested nothing yet, so both units are marked as
    // empty. The "reward_coins" unit is missing because the log covers the full-screen locations
    // only.
    EXPECT_EQ(AdServices::GetAdsLog(),
              "between_scenes: net7 interstitial (<b><color=red>-</color></b>)\n"
              "movie_theater: net7 video (<b><color=red>-</color></b>)\n");
    Frame();
    // One frame later both loads have been requested: the interstitial is pending and marked "?",
    // and the video is loaded and marked "+".
    EXPECT_EQ(AdServices::GetAdsLog(),
              "between_scenes: net7 interstitial (<b>?</b>)\n"
              "movie_theater: net7 video (<b><color=green>+</color></b>)\n");
}

TEST_F(AdMediationTest, AnAdThatEndsAsTheWatchdogRunsOutIsStillFinishedWithItsCallback) {
    configure = [](FakeAdService& f) {
        f.plan_show = [](const AdData&) {
            // The show is as long as the watchdog's limit, so its end and the time-out fall
            // together. The completion has to win, or the player would lose a reward for an ad
            // watched to the end.
            return FakeAdService::ShowPlan{Show::Completed, AdServices::SHOWING_STATE_TIMEOUT, false};
        };
    };
    Network(7);
    Ad("reward_coins", 7, AdData::TYPE_VIDEO);
    Start();
    Frame();
    Answers answers;
    ASSERT_TRUE(AdServices::ShowAd(kCoins, answers.callback()));
    // The limit of 120 seconds only keeps the loop from running on if the show is never released.
    RunUntil([] { return AdServices::state() != AdServices::STATE_SHOWING_AD; }, 120);
    EXPECT_EQ(answers.calls, 1);
    EXPECT_EQ(answers.watched, 1);
}
