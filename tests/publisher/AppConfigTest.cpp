// The configuration's load cycle against the stand-in servers, run in process on ports the
// OS picks: servers, then the kept copy, then the packed copy, then a new cycle.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "engine/core/Node.h"
#include "engine/platform/Device.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/FileWriter.h"
#include "publisher/LogCapture.h"
#include "src/publisher/config/AppConfig.h"
#include "src/publisher/config/Pellimo.h"
#include "src/publisher/storage/SavedData.h"
#include "src/publisher/storage/SystemUtils.h"
#include "support/FrameDriver.h"
#include "support/TempFolder.h"
#include "tools/publisher-server/PublisherServer.h"

namespace hairsalon {
namespace {

using publisher_server::Mode;
using publisher_server::PublisherServer;

// The servers and the packed copy both start from this text. The tests tell them apart by country,
// which is "US" after a download and "XX" from the package.
std::string PackedDocument() {
    return engine::FileSystem::ReadText(HAIRSALON_SOURCE_DIR "/assets/app_config.android");
}

// Gives each test its own folders, in-process servers and a way to run frames until the load cycle
// gets somewhere. AppConfig keeps its state in statics, so a test that plays several launches
// calls ResetProcess between them.
class AppConfigTest : public testing_support::TempFolder {
protected:
    // The caller owns the server and has to keep it alive while a load may still reach it. Start
    // returns the port, and a value above 0 means it is listening.
    std::unique_ptr<PublisherServer> Serve(Mode mode) {
        auto server = std::make_unique<PublisherServer>(PackedDocument(), mode);
        EXPECT_GT(server->Start(), 0);
        return server;
    }
    // Tests opt in to the packed copy. Without it, and without a kept copy, a cycle whose servers
    // all fail ends in STATE_FAILED.
    void PackTheGame() { engine::FileSystem::WriteText(assets + "/" + AppConfig::CONFIG_FILE_NAME_ANDROID, PackedDocument()); }
    std::string Cached() const { return File(AppConfig::CONFIG_FILE_NAME_JSON); }
    void Keep(const std::string& text) {
        // The data folder may not exist yet, so it is made before the file is written.
        engine::FileSystem::CreateDirectory(data);
        engine::FileSystem::WriteText(Cached(), text);
    }

    void StartWith(std::vector<std::string> servers) {
        // The server list goes in before Init, because Init builds the URLs and begins the cycle
        // at once.
        engine::Device::SetConfigServerUrls(std::move(servers));
        AppConfig::Init();
    }
    // Frames of `dt` until `done` or `frames` frames; the network needs a little real time.
    bool StepUntil(const std::function<bool()>& done, int frames = 2000, float dt = 1.0f / 60.0f) {
        // The condition is tested before each frame, so one that already holds costs no frame. By
        // default 2000 frames of 1/60 s cover about 33 s of game time but only about a second of
        // sleeping.
        for (int i = 0; i < frames && !done(); ++i) {
            testing_support::StepFrame(dt);
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
        // Asked once more, since the last frame may have been the one that met the condition.
        return done();
    }
    // Short frames, so a busy machine's slow answer is not taken for a timeout.
    bool Loaded() {
        // 40000 frames of 1/600 s make about 67 s of frame time, enough to pass two 30 s timeouts,
        // with at least 20 s of real time for the network. The wait also ends on failure, so the
        // state is compared again afterwards.
        return StepUntil([] { return AppConfig::state() != AppConfig::STATE_LOADING; }, 40000, 1.0f / 600) &&
               AppConfig::state() == AppConfig::STATE_LOADED;
    }

    // Collects lines for the whole test, across ResetProcess. Tests that count lines per loop
    // round use a capture of their own.
    testing_support::LogCapture log;
};

TEST_F(AppConfigTest, FirstInstallWithoutNetworkUsesThePackedCopy) {
    PackTheGame();
    StartWith({PublisherServer::DownUrl(), PublisherServer::DownUrl()});
    ASSERT_TRUE(Loaded());
    EXPECT_EQ(AppConfig::info().country, "XX");
    EXPECT_EQ(AppConfig::source(), "embedded");
    EXPECT_TRUE(AppConfig::using_embeded_config());
    // One failure for each dead server. A kept copy that does not exist is not counted as a
    // failure.
    EXPECT_EQ(log.Count("Config failed to load"), 2);
    EXPECT_EQ(AppConfig::production_app_id(), "1394");
    // The packed copy is not saved as the kept one, so a later launch will not mistake it for a
    // download.
    EXPECT_FALSE(engine::FileSystem::Exists(Cached()));
}

TEST_F(AppConfigTest, NoServerSetStartsOnThePackedCopyAtOnceAndQuietly) {
    PackTheGame();
    StartWith({});
    // No frame has run yet: with no server to ask, Init finishes the load itself.
    EXPECT_EQ(AppConfig::state(), AppConfig::STATE_LOADED);
    EXPECT_EQ(AppConfig::source(), "embedded");
    EXPECT_FALSE(log.Has("Config failed to load"));
    EXPECT_TRUE(log.warnings.empty());
}

TEST_F(AppConfigTest, ADownloadIsKeptAndUsedWhenTheNetworkIsGone) {
    PackTheGame();
    {
        auto server = Serve(Mode::Ok);
        StartWith({server->BaseUrl(), PublisherServer::DownUrl()});
        ASSERT_TRUE(Loaded());
        // The source of a download is the first label of the server's host, here the 127 of
        // 127.0.0.1.
        EXPECT_EQ(AppConfig::source(), "127");
        EXPECT_EQ(AppConfig::info().country, "US");
        EXPECT_EQ(server->requests(), 1);
        EXPECT_TRUE(log.Has("Config loaded: com.pellimo.hairsalon"));
        // The files are written by a queue in the background, so reading them or resetting the
        // process has to wait for it.
        engine::FileWriter::Wait();
        EXPECT_EQ(engine::FileSystem::ReadText(File(AppConfig::CONFIG_FILE_NAME_XML)),
                  "<?xml version=\"1.0\" encoding=\"utf-8\"?><data><settings><production_app_id>1394"
                  "</production_app_id></settings></data>");
    }
    // Plays a restart: the state in memory is dropped while the files on disk remain. The server
    // from the block above is already gone.
    ResetProcess();
    StartWith({PublisherServer::DownUrl(), PublisherServer::DownUrl()});
    ASSERT_TRUE(Loaded());
    EXPECT_EQ(AppConfig::source(), "cached");
    EXPECT_EQ(AppConfig::info().country, "US");
    EXPECT_FALSE(AppConfig::using_embeded_config());
}

// A broken answer never costs the kept copy: it counts as a failure and the copy is used.
// JSON-shaped error answers and anything but a 200 are broken answers too.
TEST_F(AppConfigTest, BrokenAnswersLeaveTheKeptCopyUntouched) {
    for (Mode mode : {Mode::Html, Mode::Garbage, Mode::Truncated, Mode::Huge, Mode::Maintenance, Mode::Redirect}) {
        SCOPED_TRACE(static_cast<int>(mode));
        ResetProcess();
        // The kept text has both info and settings, the least a document needs to count as a
        // configuration.
        const std::string kept = R"({"info":{"bundle_id":"kept","country":"DE"},"settings":{"ads_enabled":true}})";
        Keep(kept);
        auto server = Serve(mode);
        StartWith({server->BaseUrl(), PublisherServer::DownUrl()});
        ASSERT_TRUE(Loaded());
        EXPECT_EQ(AppConfig::source(), "cached");
        EXPECT_EQ(AppConfig::info().bundle_id, "kept");
        EXPECT_TRUE(AppConfig::settings().ads_enabled);
        // A wrongly queued write would still be pending here, so the queue is drained before the
        // file is compared.
        engine::FileWriter::Wait();
        EXPECT_EQ(engine::FileSystem::ReadText(Cached()), kept);
        // A broken answer is not retried within the cycle: the next server is asked instead.
        EXPECT_EQ(server->requests(), 1);
    }
}

// The frame that receives the document hands the kept copy to the file writer and goes on.
TEST_F(AppConfigTest, TheKeptCopyIsWrittenOffTheFrame) {
    auto server = Serve(Mode::Ok);
    std::atomic<bool> release{false};
    // This job occupies the writer until release is set, so whatever the download queues has to
    // wait behind it.
    engine::FileWriter::Queue([&] {
        while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return std::string();
    });
    StartWith({server->BaseUrl()});
    // The result is stored rather than asserted here. An early return would destroy release while
    // the job still reads it, and leave the writer stuck.
    const bool loaded = Loaded();
    // Nothing is on disk yet: the writer is still busy with the job queued first.
    const bool writtenOnTheFrame = engine::FileSystem::Exists(Cached());
    // Has to come before the first ASSERT, for the same reason.
    release = true;
    ASSERT_TRUE(loaded);
    EXPECT_FALSE(writtenOnTheFrame);
    engine::FileWriter::Wait();
    EXPECT_EQ(AppConfig::ParseConfig(engine::FileSystem::ReadText(Cached()))->info.country, "US");
    EXPECT_EQ(engine::FileSystem::ReadText(File(AppConfig::CONFIG_FILE_NAME_XML)),
              AppConfig::GenerateAppConfigXML("1394"));
}

// A bundle id with a line break or a NUL would forge log lines and reach the server's
// answer and the kept files: it is refused, and the game starts on its packed copy.
TEST_F(AppConfigTest, ABundleIdWithControlCharactersIsRefused) {
    // The NUL is appended as a char because a plain literal would end at it. The cases cover a
    // line feed, a NUL, a carriage return and DEL.
    for (const std::string& forged : {std::string("com.pellimo.hairsalon\nConfig loaded: forged"),
                                      std::string("com.pellimo.hairsalon") + '\0' + ".full", std::string("com.a\rb"),
                                      std::string("com.a\x7f")}) {
        ResetProcess();
        testing_support::LogCapture run;
        PackTheGame();
        auto server = Serve(Mode::Ok);
        engine::Device::SetBundleId(forged);
        StartWith({server->BaseUrl()});
        EXPECT_EQ(SystemUtils::GetBundleID(), "");
        // With an empty id no URL is built, so the running server sees no request and the load
        // falls through to the packed copy.
        EXPECT_TRUE(AppConfig::config_urls().empty());
        ASSERT_TRUE(Loaded());
        EXPECT_EQ(AppConfig::source(), "embedded");
        EXPECT_EQ(AppConfig::bundle_id_postfix(), ".free");
        EXPECT_EQ(server->requests(), 0);
        // Starting the services logs as well, so their lines are included in the check below.
        Pellimo::StartServices();
        for (const std::string& line : run.lines) {
            // The length 4 is passed explicitly, or the set would end at its NUL and DEL would not
            // be searched for.
            EXPECT_EQ(line.find_first_of(std::string("\n\r\0\x7f", 4)), std::string::npos) << line;
            EXPECT_EQ(line.find("forged"), std::string::npos) << line;
        }
    }
}

TEST_F(AppConfigTest, ACorruptOrOversizedKeptCopyIsIgnoredForThePackedOne) {
    // The filler alone is MAX_CONFIG_BYTES long, so the JSON around it takes the text over the
    // limit.
    const std::string huge = R"({"info":{"title":")" + std::string(AppConfig::MAX_CONFIG_BYTES, 'x') + R"("}})";
    for (const std::string& kept : {std::string("{\"info\": {\"bundle_id\": tru"), huge}) {
        ResetProcess();
        testing_support::LogCapture run;
        PackTheGame();
        Keep(kept);
        StartWith({PublisherServer::DownUrl()});
        ASSERT_TRUE(Loaded());
        EXPECT_EQ(AppConfig::source(), "embedded");
        // One failure is the dead server and the other is the unusable kept copy.
        EXPECT_EQ(run.Count("Config failed to load"), 2);
        // The bad file is skipped but not deleted or overwritten.
        EXPECT_EQ(engine::FileSystem::ReadText(Cached()), kept);
    }
}

// The timeout counts frame time: a server that never answers is given up after 30 s of
// frames however fast they run, and the secondary is asked.
TEST_F(AppConfigTest, AServerThatNeverAnswersIsAbandonedAfterThirtySecondsOfFrames) {
    for (Mode mode : {Mode::Silent, Mode::Slow}) {
        SCOPED_TRACE(static_cast<int>(mode));
        ResetProcess();
        auto primary = Serve(mode);
        auto secondary = Serve(Mode::Ok);
        // The secondary is reached as localhost, which yields the source "undefined" where the
        // primary would yield "127". The source thus tells which server answered.
        StartWith({primary->BaseUrl(), "http://localhost:" + std::to_string(secondary->port()) + "/"});
        // The request has to reach the primary before the long frames below use up the timeout.
        ASSERT_TRUE(StepUntil([&] { return primary->requests() == 1; }));
        // Steps of 0.25 s stop between 29 and 29.25 s, just short of the limit, to show that the
        // primary is not given up early.
        StepUntil([] { return AppConfig::load_time() >= 29.0; }, 1000, 0.25f);
        EXPECT_EQ(AppConfig::state(), AppConfig::STATE_LOADING);
        EXPECT_EQ(AppConfig::url_index(), 0);
        EXPECT_EQ(secondary->requests(), 0);
        // Back to short frames: the last second takes about 600 of them, and the secondary then
        // gets enough real time to answer.
        ASSERT_TRUE(Loaded());
        EXPECT_EQ(secondary->requests(), 1);
        EXPECT_EQ(AppConfig::source(), "undefined");
    }
}

TEST_F(AppConfigTest, WhenNothingLoadsANewCycleStartsThirtySecondsLaterFromThePrimary) {
    // Neither a packed nor a kept copy is prepared, so nothing is left to fall back on.
    auto primary = Serve(Mode::Html);
    StartWith({primary->BaseUrl(), PublisherServer::DownUrl()});
    ASSERT_TRUE(StepUntil([] { return AppConfig::state() == AppConfig::STATE_FAILED; }));
    // The index is already back at the primary while the cycle waits.
    EXPECT_EQ(AppConfig::url_index(), 0);
    EXPECT_EQ(primary->requests(), 1);
    // Runs the wait down to its last half second and checks that no request goes out before it
    // ends.
    StepUntil([] { return AppConfig::retry_timeout() <= 0.5; }, 200, 0.25f);
    EXPECT_EQ(AppConfig::state(), AppConfig::STATE_FAILED);
    EXPECT_EQ(primary->requests(), 1);
    // The server recovers during the wait, so the second cycle can succeed where the first failed.
    primary->SetMode(Mode::Ok);
    ASSERT_TRUE(StepUntil([] { return AppConfig::state() == AppConfig::STATE_LOADED; }, 40000, 1.0f / 600));
    EXPECT_EQ(primary->requests(), 2);
    EXPECT_EQ(log.Count("Loading config: " + AppConfig::config_urls()[0]), 2);
}

TEST_F(AppConfigTest, TheFailureCounterEndsACycleAfterTenHandledFailures) {
    PackTheGame();
    auto server = Serve(Mode::Html);
    std::vector<std::string> servers;
    // All twelve addresses lead to one server and differ in their path, so its request count shows
    // how far down the list the cycle got.
    for (int i = 0; i < 12; ++i) servers.push_back(server->BaseUrl() + "mirror" + std::to_string(i) + "/");
    StartWith(servers);
    ASSERT_TRUE(StepUntil([] { return AppConfig::state() != AppConfig::STATE_LOADING; }));
    // The packed copy is available but not used: reaching the failure limit ends the cycle
    // outright.
    EXPECT_EQ(AppConfig::state(), AppConfig::STATE_FAILED);
    EXPECT_EQ(AppConfig::app_config_fail_counter(), AppConfig::MAX_APP_CONFIG_LOAD_FAILS);
    // The first ten broken answers are counted and logged. The eleventh finds the counter at its
    // limit and ends the cycle without a log line, and the twelfth address is never asked.
    EXPECT_EQ(server->requests(), 11);
    EXPECT_EQ(log.Count("Config failed to load"), 10);
    // The full wait is still ahead, because stepping stopped on the frame that failed.
    EXPECT_DOUBLE_EQ(AppConfig::retry_timeout(), AppConfig::RETRY_TIMEOUT);
}

TEST_F(AppConfigTest, AccountsAndPostfixesFollowTheBundleId) {
    struct Case {
        const char* bundle_id;
        int account;
        const char* postfix;
    };
    // The account follows the start of the id, with or without "air." in front. It is a text
    // match, so "com.brindlecapx" still counts as ACCOUNT_BRINDLECAP, and an unknown publisher
    // gets ACCOUNT_PELLIMO. The postfix runs from the last dot, and an id with no dot gets
    // ".free".
    for (Case c : {Case{"com.pellimo.kids.hairsalon.free", AppConfig::ACCOUNT_PELLIMO, ".free"},
                   Case{"com.brindlecap.salon.full", AppConfig::ACCOUNT_BRINDLECAP, ".full"},
                   Case{"com.toveroak.hair", AppConfig::ACCOUNT_TOVEROAK, ".hair"},
                   Case{"air.com.toveroak.hair", AppConfig::ACCOUNT_TOVEROAK, ".hair"},
                   Case{"org.someone.else", AppConfig::ACCOUNT_PELLIMO, ".else"},
                   Case{"com.brindlecapx", AppConfig::ACCOUNT_BRINDLECAP, ".brindlecapx"},
                   Case{"nodots", AppConfig::ACCOUNT_PELLIMO, ".free"}}) {
        SCOPED_TRACE(c.bundle_id);
        ResetProcess();
        // The id is set after the reset and before Init, which derives the account, postfix and
        // URLs from it.
        engine::Device::SetBundleId(c.bundle_id);
        StartWith({"http://config.example.test/"});
        EXPECT_EQ(AppConfig::account(), c.account);
        EXPECT_EQ(AppConfig::bundle_id_postfix(), c.postfix);
    }
    // Checks what the last case, "nodots", left behind. No document has loaded, so 1394 is the app
    // id used by default.
    EXPECT_EQ(AppConfig::config_urls(),
              std::vector<std::string>{"http://config.example.test/nodots.android.json?production_app_id=1394"});
}

// The bundle id and the app id are outside text inside a URL: each reaches the server as one
// path segment or one query value, whatever it holds.
TEST_F(AppConfigTest, TheConfigurationUrlEscapesBundleIdAndAppId) {
    engine::Device::SetBundleId("com.a b/../c?d#e&f");
    AppConfigData loaded;
    loaded.info.production_app_id = "12&x=1 #";
    // Adopt puts a configuration in place as if it had been loaded, so Init builds the URL with
    // its app id.
    AppConfig::Adopt(loaded, "test");
    StartWith({"http://config.example.test/"});
    // The slashes become %2F, so "b/../c" stays inside one segment as "b%2F..%2Fc" and cannot
    // climb to another path. In the query value & and = become %26 and %3D and so cannot start a
    // second parameter.
    EXPECT_EQ(AppConfig::config_urls(),
              std::vector<std::string>{"http://config.example.test/com.a%20b%2F..%2Fc%3Fd%23e%26f.android.json"
                                       "?production_app_id=12%26x%3D1%20%23"});
}

// The app id comes from the server; in the kept XML it is text, never markup.
TEST_F(AppConfigTest, TheKeptXmlEscapesTheAppId) {
    // The id holds all five special characters and even the closing tag of its own element, which
    // has to come out as text.
    EXPECT_EQ(AppConfig::GenerateAppConfigXML("1<2>&\"3'</production_app_id>"),
              "<?xml version=\"1.0\" encoding=\"utf-8\"?><data><settings><production_app_id>"
              "1&lt;2&gt;&amp;&quot;3&apos;&lt;/production_app_id&gt;</production_app_id></settings></data>");
}

TEST_F(AppConfigTest, SubdomainsOfServerUrls) {
    EXPECT_EQ(AppConfig::GetURLSubdomain("https://config2.pellimo.example/a.json"), "config2");
    // The rule is purely textual: the part between the slashes and the first dot, so an IP address
    // gives its first number. A host without a dot, a capital letter in that part or missing
    // slashes give "undefined".
    EXPECT_EQ(AppConfig::GetURLSubdomain("http://127.0.0.1:8080/"), "127");
    EXPECT_EQ(AppConfig::GetURLSubdomain("http://localhost:8080/"), "undefined");
    EXPECT_EQ(AppConfig::GetURLSubdomain("https://Config.example/"), "undefined");
    EXPECT_EQ(AppConfig::GetURLSubdomain("no slashes"), "undefined");
}

TEST_F(AppConfigTest, TheDriverStartsTheServicesOnceAndHidesItsOverlay) {
    // Create starts the services immediately, so the packed copy has to be in place first. The
    // configuration is then loaded before any frame runs.
    PackTheGame();
    testing_support::ResetEngine();
    Pellimo* driver = Pellimo::Create();
    ASSERT_EQ(Pellimo::instance(), driver);
    ASSERT_NE(Pellimo::adOverlay(), nullptr);
    EXPECT_FALSE(Pellimo::adOverlay()->activeSelf());
    EXPECT_EQ(AppConfig::state(), AppConfig::STATE_LOADED);
    EXPECT_TRUE(SavedData::initialized());
    // A second Create has to leave the first driver as the instance and not load again. The frame
    // gives the engine a chance to act on the extra one before the checks.
    Pellimo::Create();
    testing_support::StepFrame();
    EXPECT_EQ(Pellimo::instance(), driver);
    EXPECT_EQ(log.Count("Config loaded: com.pellimo.hairsalon"), 1);
    Pellimo::SetOverlay(true);
    EXPECT_TRUE(Pellimo::adOverlay()->activeSelf());
    // The overlay does not stay on by itself: the next frame hides it again.
    testing_support::StepFrame();
    EXPECT_FALSE(Pellimo::adOverlay()->activeSelf());
}

}  // namespace
}  // namespace hairsalon
