// The ad tracker's and the remote log's requests as the stand-in server received them, and
// what a dead endpoint leaves behind.
#include <gtest/gtest.h>

#include "engine/platform/Device.h"
#include "publisher/ReportsFixture.h"
#include "src/publisher/analytics/ReportRequests.h"
#include "src/publisher/analytics/ScribbetWrapper.h"
#include "src/publisher/analytics/StatsTracker.h"
#include "src/publisher/console/SDKDebug.h"
#include "src/publisher/console/SDKLog.h"
#include "tools/publisher-server/PublisherServer.h"

namespace hairsalon {
namespace {

// The server records requests in the order they arrive, which parallel sending does not fix, so
// the tests look for an address with Contains instead of by index. Each sends first, then pumps
// the network through Hits or SettledHits before it compares.
class ReportUrlsTest : public testing_support::ReportsFixture {
protected:
    // Puts the remote log's settings in force; ScribbetWrapper::Init still has to follow before
    // anything is sent. The lambda may capture the parameters by reference because Settings runs
    // it before returning.
    void RemoteLog(int max_events, const std::string& url) {
        Configure(Settings([&](AppConfigSettings& s) {
            s.scribbet_enabled = true;
            s.scribbet_url = url;
            s.scribbet_max_events = max_events;
        }));
    }
};

TEST_F(ReportUrlsTest, TheTrackerAddsWhatTheAddressLacksAndOnlyWhenTrackingIsOn) {
    // The %20 is already escaped in the link and has to arrive unchanged: only the values the
    // tracker appends are escaped, so no %2520 may appear.
    const std::string link = base + "tracker?action=show&ad_network=Pellimo%20Ads";
    EXPECT_FALSE(StatsTracker::CallUrl(link));  // tracking is off until the configuration turns it on
    Configure(Settings([](AppConfigSettings& s) { s.ad_tracker_enabled = true; }));
    engine::Device::SetBundleId("com.pellimo.hair salon");  // escaped, as every value from outside
    EXPECT_TRUE(StatsTracker::CallUrl(link));
    // Carries its own platform and app_version, so ios and 9 stay in place of the device's android
    // and 1.0.0, and just bundle_id is appended.
    EXPECT_TRUE(StatsTracker::CallUrl(base + "tracker?action=load&platform=ios&app_version=9"));
    const std::vector<std::string> hits = Hits(2);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_TRUE(Contains(hits, "GET /tracker?action=show&ad_network=Pellimo%20Ads&platform=android"
                               "&bundle_id=com.pellimo.hair%20salon&app_version=1.0.0"));
    EXPECT_TRUE(Contains(hits, "GET /tracker?action=load&platform=ios&app_version=9&bundle_id=com.pellimo.hair%20salon"));
    // The address as sent is a line of the tracker's console channel.
    const std::deque<SDKLog>& lines = SDKDebug::logQueue();
    // Two lines for three calls: the one refused while tracking was off leaves no line.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].service_name, SDKDebug::ServiceName::StatsTracker);
    EXPECT_EQ(lines[0].message, "StatsTracker CallUrl (url: " + base +
                                    "tracker?action=show&ad_network=Pellimo%20Ads&platform=android"
                                    "&bundle_id=com.pellimo.hair%20salon&app_version=1.0.0)");
}

TEST_F(ReportUrlsTest, TheRemoteLogSendsItsTestEventAndAtMostItsBudget) {
    // A budget of 3 is used up by the test event that Init sends and the first two errors, so the
    // third error is dropped.
    RemoteLog(3, base + "log");
    ScribbetWrapper::Init();
    // The message holds characters that would break a query: a bare & would end msg early. Each is
    // sent as its code, & as %26, the quote as %22 and % as %25.
    ScribbetWrapper::LogError("ads", ScribbetWrapper::GetAdNetworkObjectByServiceID(7), "ads_failed_load",
                              "no fill & \"timeout\" 100%");
    ScribbetWrapper::LogError("ads", "ads_kidoz", "ads_failed_show", "second");
    ScribbetWrapper::LogError("ads", "ads_kidoz", "ads_failed_show", "over the budget");
    // Waits a fixed time instead of calling Hits(3), which would return at the third request and
    // miss a fourth arriving late.
    const std::vector<std::string> hits = SettledHits();
    ASSERT_EQ(hits.size(), 3u);
    const std::string tail = "&plaform=android&bundle_id=com.pellimo.hairsalon&app_version=1.0.0&production_app_id=";
    EXPECT_TRUE(Contains(hits, "GET /log?category=none&object=none&type=none&msg=test%20event" + tail));
    EXPECT_TRUE(Contains(hits, "GET /log?category=ads&object=ads_ironsource&type=ads_failed_load"
                               "&msg=no%20fill%20%26%20%22timeout%22%20100%25" + tail));
    EXPECT_TRUE(Contains(hits, "GET /log?category=ads&object=ads_kidoz&type=ads_failed_show&msg=second" + tail));
    EXPECT_EQ(ScribbetWrapper::events_logged(), 3);
}

TEST_F(ReportUrlsTest, TheRemoteLogIsSilentWhenOffWithoutAnAddressOrBeforeItStarts) {
    ScribbetWrapper::LogError("ads", "ads_kidoz", "ads_failed_show", "before Init");
    // Switched on but with no address, so Init has nowhere to send even its test event.
    RemoteLog(3, "");
    ScribbetWrapper::Init();
    // Wipes the state of the second case so the third starts like a new process; the store then
    // has to be opened again before a configuration is adopted.
    ResetProcess();
    SavedData::Init();
    Configure(Settings([&](AppConfigSettings& s) { s.scribbet_url = base + "log"; }));  // switched off
    ScribbetWrapper::Init();
    ScribbetWrapper::LogError("ads", "ads_kidoz", "ads_failed_show", "off");
    // One check covers the three cases, since the server keeps its hits across ResetProcess.
    EXPECT_TRUE(SettledHits().empty());
}

TEST_F(ReportUrlsTest, EveryNetworkHasItsLogObject) {
    // Ids 1 to 20 each have a name; 0 and 21 probe both edges of that range, and 100 and -1 lie
    // well outside it.
    const std::pair<int, const char*> cases[] = {
        {1, "ads_chartboost"}, {2, "ads_inmobi"}, {3, "ads_superawesome"}, {4, "ads_kidoz"}, {5, "ads_admob"},
        {6, "ads_applovin"}, {7, "ads_ironsource"}, {8, "ads_fyber"}, {9, "ads_aerserv"}, {10, "ads_ad_colony"},
        {11, "ads_heyzap"}, {12, "ads_ogury"}, {13, "ads_flymob"}, {14, "ads_revmob"}, {15, "ads_vungle"},
        {16, "ads_engine"}, {17, "ads_pellimo"}, {18, "ads_popjam"}, {19, "ads_playable"}, {20, "ads_startapp"},
        {0, "none"}, {21, "none"}, {100, "none"}, {-1, "none"}};
    for (const auto& [id, object] : cases) EXPECT_STREQ(ScribbetWrapper::GetAdNetworkObjectByServiceID(id), object) << id;
}

TEST_F(ReportUrlsTest, ADeadOrHangingEndpointLeavesLogLinesAndABoundedQueue) {
    const std::string dead = publisher_server::PublisherServer::DownUrl();
    // The network is not pumped between the sends, so no request can finish and free its place:
    // the first MAX_IN_FLIGHT go out and the rest of the 30 are dropped.
    for (int i = 0; i < 30; ++i) ReportRequests::Send("StatsTracker", dead + "tracker?action=show");
    // Requests on their way (a hanging endpoint keeps them so) bound the rest: dropped, not queued.
    EXPECT_EQ(ReportRequests::inFlight(), ReportRequests::MAX_IN_FLIGHT);
    EXPECT_EQ(ReportRequests::dropped(), 30 - ReportRequests::MAX_IN_FLIGHT);
    // Bounded at 500 turns of 2 ms, about a second, so a request that never ends fails the check
    // below instead of hanging the run.
    for (int i = 0; i < 500 && ReportRequests::inFlight() > 0; ++i) {
        engine::Http::Update();
        ReportRequests::Update();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(ReportRequests::inFlight(), 0);
    // Dropped requests do not count as failed; only those that went out do.
    EXPECT_EQ(ReportRequests::failed(), ReportRequests::MAX_IN_FLIGHT);
    // Ten lines for the channel, then one saying the rest are not logged.
    EXPECT_EQ(log.Count("StatsTracker: further failures are not logged this session"), 1);
    // Refused by its scheme before any request is made, which the false result shows.
    EXPECT_FALSE(ReportRequests::Send("StatsTracker", "file:///etc/passwd"));
}

}  // namespace
}  // namespace hairsalon
