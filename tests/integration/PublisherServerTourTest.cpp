// The whole game against the stand-in publisher server over real HTTP, read back from the
// server's record of hits; then the same tour with the server down, which must play the
// same frames.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "integration/HeadlessRun.h"
#include "integration/ScreenPixels.h"

namespace {

// Runs the built game as a separate process through a generated shell script, once per tour
// folder. The tests then work from what the run leaves there: the exit code, the log, the
// screenshots and the server's list of hits.
class PublisherServerTourTest : public testing_support::HeadlessRun {
protected:
    // Names of the screenshots taken along the tour, compared pair by pair between the two runs.
    static inline const char* kShots[] = {"ptour_1_intro.png", "ptour_2_menu.png", "ptour_3_salon.png",
                                          "ptour_4_after_ad.png", "ptour_5_map.png"};

    std::vector<std::string> Lines(const std::string& name) const {
        std::vector<std::string> lines;
        std::istringstream in(ReadFile(name));
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    // The tour in folder `dir`, against a server (up) or a closed port (down). Answers the
    // game's exit code; the server's hits land in <dir>/hits.txt.
    int Tour(const std::string& dir, bool up) const {
        // Each tour works inside its own folder, so its saves, preferences and log cannot affect
        // the other's. The game's exit code is stored before the server is killed, as kill and
        // wait would overwrite it, and waiting lets the server finish before its hits are read.
        // Code 90 means the folder could not be entered.
        const std::string script =
            "mkdir -p '" + root + "/" + dir + "' && cd '" + root + "/" + dir + "' || exit 90\n" +
            (up ? StartServerLines("--hits hits.txt") : "port=1\n") +
            "'" + kBinary + "' --headless --script '" + kScripts + "publisher_tour.txt' --data-dir data "
            "--prefs-dir prefs --ads stand-in --publisher-server http://127.0.0.1:$port/ > game.log 2>&1; code=$?\n" +
            (up ? "kill $server; wait $server 2>/dev/null\n" : "") + "exit $code\n";
        // The temporary stream closes at the end of this statement, so the script is complete on
        // disk before bash reads it.
        std::ofstream(root + "/" + dir + ".sh") << script;
        int status = std::system(("bash '" + root + "/" + dir + ".sh' 2>'" + root + "/" + dir + ".err'").c_str());
        // std::system gives a wait status, not an exit code. A game killed by signal 11 is
        // reported by bash as 139 and comes back as such; -1 is left for a shell that did not exit
        // normally.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    // An empty part is found in every string, so leaving it out counts by prefix alone.
    int Count(const std::vector<std::string>& hits, const std::string& prefix, const std::string& part = "") const {
        int n = 0;
        for (const std::string& hit : hits) n += hit.starts_with(prefix) && hit.find(part) != std::string::npos;
        return n;
    }
};

}  // namespace

TEST_F(PublisherServerTourTest, TheServerSeesTheConfigurationRequestAPageViewPerSceneAndTheConfigSource) {
    if (!std::filesystem::exists(kServer)) GTEST_SKIP() << "publisher-server is not built";
    ASSERT_EQ(Tour("up", true), 0) << ReadFile("up/game.log");
    const std::vector<std::string> hits = Lines("up/hits.txt");
    EXPECT_EQ(Count(hits, "GET /com.pellimo.hairsalon.android.json?production_app_id=1394"), 1) << ReadFile("up/hits.txt");
    // The prefix stops at the client id, whose value is not checked; the page name is looked for
    // further on in the hit.
    const std::string view = "GET /collect?v=1&ds=app&tid=UA-00000000-1&t=screenview&cid=";
    // The "&an=" after the name matters: without it "Loader" would also match the hit for
    // "LoaderScene" and be counted twice.
    for (const char* page : {"Loader", "Pellimo_Intro", "LoaderScene", "MainMenuScene", "HairstylingScene",
                             "ProgressScene"})
        EXPECT_EQ(Count(hits, view, std::string("&cd=") + page + "&an=app&av=1.0.0&"), 1) << page;
    EXPECT_EQ(Count(hits, "GET /collect?v=1&ds=app&tid=UA-00000000-1&t=event&cid=", "&ec=Config%20Loaded&ea=127&"), 1);
    EXPECT_EQ(Count(hits, "GET /log?category=none&object=none&type=none&msg=test%20event&"), 1);
    // The rewarded ad for coins, as the tracker saw it.
    const std::string tail = "&platform=android&bundle_id=com.pellimo.hairsalon&app_version=1.0.0";
    // Loading may be reported more than once, but the ad must be shown and finished exactly once.
    EXPECT_GE(Count(hits, "GET /tracker?action=load&ad_network=Pellimo%20Ads&ad_type="), 1);
    EXPECT_EQ(Count(hits, "GET /tracker?action=show&ad_network=Pellimo%20Ads&ad_type=video&ad_count=1&ad_id=1075"
                          "&ad_key=&ad_location=reward_coins&ad_campaign_id=10" + tail), 1) << ReadFile("up/hits.txt");
    EXPECT_EQ(Count(hits, "GET /tracker?action=finished&ad_network=Pellimo%20Ads&ad_type=video&ad_id=1075"
                          "&ad_key=&ad_location=reward_coins&ad_campaign_id=10" + tail), 1);
    // A child plays: no hit names the machine.
    for (const std::string& hit : hits) EXPECT_EQ(hit.find("Linux"), std::string::npos) << hit;
}

TEST_F(PublisherServerTourTest, WithTheServerDownTheSameTourPlaysTheSameFrames) {
    if (!std::filesystem::exists(kServer)) GTEST_SKIP() << "publisher-server is not built";
    // Both tours run inside this one test, so the frames compared come from the same build and
    // script, with the server as the difference.
    ASSERT_EQ(Tour("up", true), 0) << ReadFile("up/game.log");
    ASSERT_EQ(Tour("down", false), 0) << ReadFile("down/game.log");
    // These lines prove that the second run really went without a server: it used the embedded
    // configuration and its analytics requests failed, yet the game still exited with 0.
    EXPECT_NE(ReadFile("down/game.log").find("Config source: embedded"), std::string::npos);
    EXPECT_NE(ReadFile("down/game.log").find("GoogleAnalytics: request failed ("), std::string::npos);
    for (const char* shot : kShots) {
        auto up = engine::Texture::LoadPNG(root + "/up/" + shot), down = engine::Texture::LoadPNG(root + "/down/" + shot);
        ASSERT_TRUE(up && down) << shot;
        ASSERT_EQ(up->width(), down->width());
        // The box covers the whole picture and the share must be exactly zero, so one changed
        // pixel fails the test. Anything drawn on the tour must therefore not depend on the
        // server's answers or their timing.
        EXPECT_EQ(testing_support::ChangedShare(*up, *down, {0, 0, up->width(), up->height()}, 0), 0.0) << shot;
    }
}
