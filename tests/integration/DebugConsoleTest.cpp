// The hidden developer console as the game builds it: the menu's hotspot, the unlock field
// and the pass phrase, the stored shown state across a restart, the ads page's rows over
// scripted ad networks, the SDK channels' switches, the logs page and its saved file.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "content/ui/DebugConsoleScreen.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Resources.h"
#include "engine/input/Input.h"
#include "engine/platform/Crypto.h"
#include "engine/platform/Device.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/FileSystem.h"
#include "publisher/ConfigBuilder.h"
#include "publisher/LogCapture.h"
#include "src/publisher/ads/AdData.h"
#include "src/publisher/ads/AdServices.h"
#include "src/publisher/config/AppConfig.h"
#include "src/publisher/console/ActionButton.h"
#include "src/publisher/console/AdServiceData.h"
#include "src/publisher/console/Console.h"
#include "src/publisher/console/ContentAds.h"
#include "src/publisher/console/ContentSDKDebugging.h"
#include "src/publisher/console/ContentStats.h"
#include "src/publisher/console/ContentText.h"
#include "src/publisher/console/DebugConsole.h"
#include "src/publisher/console/LogEntry.h"
#include "src/publisher/console/SDKDebug.h"
#include "src/publisher/console/SDKDebuggingEntry.h"
#include "src/publisher/storage/SavedData.h"
#include "src/publisher/storage/SystemUtils.h"
#include "support/FakeAdService.h"
#include "support/FrameDriver.h"
#include "support/TempFolder.h"

namespace hairsalon {
namespace {

using engine::Node;
using engine::Vec2;
using testing_support::FakeAdService;
using testing_support::StepFrame;
using testing_support::StepFrames;

// The development build's phrase (the README's); a build with its own key skips what needs it.
constexpr const char* kDevPhrase = "hairsalon-dev";

class DebugConsoleTest : public testing_support::TempFolder {
protected:
    void SetUp() override {
        TempFolder::SetUp();
        engine::RendererSettings s;
        s.width = 1280;
        s.height = 720;
        renderer = std::make_unique<engine::Renderer>(s);
        ASSERT_TRUE(renderer->ok()) << renderer->error();
        Launch();
    }
    void TearDown() override {
        TempFolder::TearDown();
        renderer.reset();
    }

    // A start of the game: the store, the menu's canvas with the hotspot, the console.
    void Launch() {
        engine::Input::SetScreenSize(1280, 720);
        content::RegisterDebugConsole();
        SavedData::Init();
        Node* menu = Node::Create("Menu");
        menu->AddComponent<engine::Canvas>();
        hotspot = content::AddConsoleHotspot(menu);
        Node* root = engine::Resources::Instantiate(DebugConsole::TEMPLATE);
        ASSERT_NE(root, nullptr);
        console = DebugConsole::instance();
        ASSERT_NE(console, nullptr);
        // A restored console's panel starts the frame after the console.
        StepFrames(2);
    }
    // What was stored is on disk; everything in memory is forgotten; the game starts again.
    void Restart() {
        SavedData::Save();
        ResetProcess();
        Launch();
    }

    static Vec2 Centre(Node* n) {
        const engine::Rect r = n->GetComponent<engine::RectTransform>()->ScreenRect();
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
    static void Tap(Vec2 p) {
        engine::Input::QueuePointerDown(p);
        StepFrame();
        engine::Input::QueuePointerUp(p);
        StepFrame();
    }
    void PressHotspot(int times) {
        for (int i = 0; i < times; ++i) Tap(Centre(hotspot));
    }
    // Typed into the unlock field (tapped first, as a finger gives it the keyboard) and Return.
    void Enter(const std::string& text) {
        Tap(Centre(field()));
        engine::Input::QueueText(text);
        StepFrame();
        engine::Input::QueueKey(engine::InputField::SUBMIT_KEY);
        StepFrame();
    }
    void Click(const std::string& name) {
        Node* n = Node::Find(name);
        ASSERT_NE(n, nullptr) << name;
        Tap(Centre(n));
    }

    Node* field() const { return console->input_holder.get(); }
    bool FieldShown() const { return field()->activeInHierarchy(); }
    bool PanelShown() const { return console->console->node().activeInHierarchy(); }
    int Stored() const { return SavedData::GetInt(DebugConsole::KEY_SAVED_STATE, -1); }
    Console& panel() const { return *console->console; }
    static bool DevKey() { return engine::Crypto::Sha512Hex(kDevPhrase) == DebugConsole::KEY; }

    void Unlock() {
        PressHotspot(DebugConsole::CLICK_THRESHOLD);
        Enter(kDevPhrase);
        ASSERT_TRUE(PanelShown());
        StepFrame();  // the panel's first frame opens its navigation
    }

    std::unique_ptr<engine::Renderer> renderer;
    Node* hotspot = nullptr;
    DebugConsole* console = nullptr;
};

TEST_F(DebugConsoleTest, SevenPressesInARowOnTheHotspotOpenTheFieldForFifteenSeconds) {
    EXPECT_FALSE(FieldShown());
    EXPECT_FALSE(PanelShown());
    PressHotspot(6);
    Tap({640, 360});  // a press elsewhere starts the count again
    EXPECT_EQ(ActionButton::actions_couted, 0);
    PressHotspot(6);
    EXPECT_FALSE(FieldShown());
    PressHotspot(1);
    ASSERT_TRUE(FieldShown());
    EXPECT_TRUE(console->input_active);
    EXPECT_TRUE(console->input_field->isFocused());
    EXPECT_FALSE(PanelShown());
    // The window runs on frame time; left alone it hides everything and stores the hidden state.
    StepFrames(14 * 60);
    EXPECT_TRUE(FieldShown());
    StepFrames(61);
    EXPECT_FALSE(FieldShown());
    EXPECT_FALSE(console->input_active);
    EXPECT_EQ(Stored(), 0);
    EXPECT_EQ(ActionButton::actions_couted, 0);
}

TEST_F(DebugConsoleTest, OnlyThePassPhraseShowsItAndOnlyCloseWhileShownHidesIt) {
    if (!DevKey()) GTEST_SKIP() << "this build names its own console key";
    // While hidden every text goes through the digest, "close" too: a wrong one hides the field at once.
    for (const char* wrong : {"close", "hairsalon-dev ", "HAIRSALON-DEV", ""}) {
        SCOPED_TRACE(wrong);
        PressHotspot(7);
        ASSERT_TRUE(FieldShown());
        Enter(wrong);
        EXPECT_FALSE(FieldShown());
        EXPECT_FALSE(PanelShown());
        EXPECT_EQ(Stored(), 0);
    }
    testing_support::LogCapture log;
    PressHotspot(7);
    Enter(kDevPhrase);
    EXPECT_TRUE(PanelShown());
    EXPECT_TRUE(console->consoleContainer->activeInHierarchy());
    EXPECT_TRUE(FieldShown());
    EXPECT_EQ(Stored(), 1);
    EXPECT_EQ(console->input_field->text(), "");
    // Shown, the window no longer runs; near misses of "close" only empty the field.
    StepFrames(20 * 60);
    EXPECT_TRUE(PanelShown());
    for (const char* near : {"Close", "close ", kDevPhrase}) {
        Enter(near);
        EXPECT_TRUE(PanelShown()) << near;
        EXPECT_EQ(console->input_field->text(), "");
    }
    Enter(DebugConsole::CLOSE_WORD);
    EXPECT_FALSE(PanelShown());
    EXPECT_FALSE(FieldShown());
    EXPECT_EQ(Stored(), 0);
    // Nothing typed reaches the log.
    for (const std::string& line : log.lines) EXPECT_EQ(line.find(kDevPhrase), std::string::npos) << line;
}

TEST_F(DebugConsoleTest, AShownConsoleComesBackAfterARestartUntilClose) {
    if (!DevKey()) GTEST_SKIP() << "this build names its own console key";
    Unlock();
    Restart();
    EXPECT_TRUE(PanelShown());
    EXPECT_TRUE(FieldShown());
    EXPECT_FALSE(console->input_active);  // no window: the field waits for "close"
    StepFrames(20 * 60);
    EXPECT_TRUE(FieldShown());
    Enter(DebugConsole::CLOSE_WORD);
    EXPECT_FALSE(PanelShown());
    Restart();
    EXPECT_FALSE(PanelShown());
    EXPECT_FALSE(FieldShown());
}

// The row's words for each unit budget and state.
TEST_F(DebugConsoleTest, AUnitRowSaysItsBudgetAndNextLoad) {
    FakeAdService network(7);
    network.title = "Net";
    struct Case {
        int state, max_attempts, attempt;
        double preload_timeout;
        const char* words;
    };
    const Case cases[] = {
        {AdData::STATE_EMPTY, -1, 3, 2.5,
         "Net, type: video, max load attempts: unlimited, loads left: unlimited, next load: 2.5s."},
        {AdData::STATE_LOADED, 4, -1, 0, "Net, type: video, max load attempts: 4, loads left: 4, next load: 0.00s."},
        {AdData::STATE_LOADING, 4, 1, 3, "Net, type: video, max load attempts: 4, loads left: 3, next load: 0.00s."},
        {AdData::STATE_EMPTY, 4, 2, 6.006, "Net, type: video, max load attempts: 4, loads left: 2, next load: 6.01s."},
        {AdData::STATE_EMPTY, 4, 2, 0, "Net, type: video, max load attempts: 4, loads left: 2, next load: 0s."},
        {AdData::STATE_EMPTY, 4, 4, 12, "Net, type: video, max load attempts: 4, loads left: 0, next load: next session."},
    };
    for (const Case& c : cases) {
        AdData unit(7, "key", "key", AdData::TYPE_VIDEO);
        unit.ad_service = &network;
        unit.state = c.state;
        unit.max_attempts = c.max_attempts;
        unit.attempt = c.attempt;
        unit.preload_timeout = c.preload_timeout;
        std::string title;
        AdServiceData::AppendTitle(title, unit);
        EXPECT_EQ(title, c.words);
    }
}

TEST_F(DebugConsoleTest, TheAdsPageWaitsForTheConfigurationThenFollowsEveryUnit) {
    if (!DevKey()) GTEST_SKIP() << "this build names its own console key";
    Unlock();
    Click("ShowAdsContent");
    Click("ShowStatsContent");
    Click("ShowAdsContent");
    auto status = [&] { return panel().content_ads->loading_app_config.get(); };
    ASSERT_NE(status(), nullptr);
    EXPECT_EQ(status()->text, "Loading AppConfig...");
    EXPECT_EQ(panel().content_stats->text_total_ads_shown_counter->text, "Total Ads Shown: AdServices Not Initialized");

    // Two networks: one loads in a second, the other fails its loads.
    std::map<int, FakeAdService*> fakes;
    AdServices::SetAdapterFactory([&](int id) -> std::shared_ptr<AdService> {
        auto fake = std::make_shared<FakeAdService>(id);
        fake->plan_load = [id](const AdData&) {
            return FakeAdService::LoadPlan{id == 1 ? FakeAdService::LoadOutcome::Loaded : FakeAdService::LoadOutcome::Failed,
                                           1.0};
        };
        fakes[id] = fake.get();
        return fake;
    });
    AppConfigData data;
    data.settings.ads_enabled = true;
    data.settings.interstitial_ads_enabled = true;
    testing_support::AddNetwork(data, 1);
    testing_support::AddNetwork(data, 2);
    testing_support::AddAd(data, "menu", 1, AdData::TYPE_INTERSTITIAL, 0, 1).key = "a";
    testing_support::AddAd(data, "menu", 2, AdData::TYPE_VIDEO, 1, 1).key = "b";
    AppConfig::Adopt(data, "test");
    AdServices::Init();
    StepFrames(3);
    ASSERT_EQ(AdServices::state(), AdServices::STATE_ENABLED);
    ContentAds& ads = *panel().content_ads;
    ASSERT_EQ(ads.ad_service_data.size(), AdServices::unique_ads().size());
    ASSERT_EQ(ads.ad_service_data.size(), 2u);
    EXPECT_EQ(status(), nullptr);

    // Frame by frame each row reads its own unit: the rows read in the components' pass, the
    // mediation moves the units after it, so a row shows the state the frame began with.
    std::set<std::string> seen;
    for (int frame = 0; frame < 300; ++frame) {
        std::vector<std::string> want, titles;
        for (const auto& unit : AdServices::unique_ads()) {
            want.push_back(unit->state == AdData::STATE_LOADED    ? "Loaded"
                           : unit->state == AdData::STATE_LOADING ? "Loading"
                                                                  : "Empty");
            AdServiceData::AppendTitle(titles.emplace_back(), *unit);
        }
        StepFrame();
        for (size_t i = 0; i < ads.ad_service_data.size(); ++i) {
            AdServiceData* row = ads.ad_service_data[i].get();
            ASSERT_EQ(row->button_text->text, want[i]) << "frame " << frame << " row " << i;
            ASSERT_EQ(row->title_obj->GetComponent<engine::Text>()->text, titles[i]);
            seen.insert(want[i]);
        }
    }
    EXPECT_EQ(seen, (std::set<std::string>{"Loaded", "Loading", "Empty"}));

    // The loaded unit's button has its network show it, outside the mediation.
    AdServiceData* loaded = ads.ad_service_data[0].get();
    ASSERT_EQ(AdServices::unique_ads()[0]->state, AdData::STATE_LOADED);
    Tap(Centre(loaded->button_obj.get()));
    EXPECT_EQ(fakes[1]->shows_started, 1);
    EXPECT_EQ(AdServices::active_service(), fakes[1]);
    EXPECT_EQ(AdServices::state(), AdServices::STATE_ENABLED);
    // An empty unit's button does nothing.
    Tap(Centre(ads.ad_service_data[1]->button_obj.get()));
    EXPECT_EQ(fakes[2]->shows_started, 0);
    // The statistics read the mediation once it runs.
    Click("ShowStatsContent");
    EXPECT_EQ(panel().content_stats->text_total_ads_shown_counter->text, "Total Ads Shown: 0");
}

TEST_F(DebugConsoleTest, ChannelSwitchesShowTheirLinesAndSurviveARestart) {
    if (!DevKey()) GTEST_SKIP() << "this build names its own console key";
    SDKDebug::InitDebugService(SDKDebug::ServiceName::PellimoAds);
    SDKDebug::Log(SDKDebug::ServiceName::PellimoAds, "PellimoAds: Load interstitial ad");
    SDKDebug::Log(SDKDebug::ServiceName::Chartboost, "Chartboost: Load video");  // no switch row
    Unlock();
    Click("ShowSDKDebuggingContent");
    // Registered after the page exists: its row is made at once.
    SDKDebug::InitDebugService(SDKDebug::ServiceName::StatsTracker);
    SDKDebug::Log(SDKDebug::ServiceName::StatsTracker, "StatsTracker CallUrl (url: x)");
    StepFrames(2);
    const auto& rows = SDKDebuggingEntry::instances();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->textTitle->text, "PellimoAds");
    EXPECT_EQ(rows[1]->textTitle->text, "StatsTracker");
    EXPECT_EQ(rows[0]->textButton->text, "Disabled");
    EXPECT_TRUE(SDKDebug::logQueue().empty());
    ContentText& lines = *panel().content_sdk_debugging_logs;
    ASSERT_EQ(lines.rowCount(), 3);
    auto shown = [&] {
        std::vector<std::string> out;
        for (const LogEntry* row : LogEntry::instances())
            if (row->node().activeSelf() && row->node().parent() == &lines.transform_content_list->node())
                out.push_back(row->full_text);
        return out;
    };
    // A channel never switched on keeps its lines hidden.
    EXPECT_TRUE(shown().empty());
    Tap(Centre(&rows[0]->btn->node()));
    EXPECT_EQ(rows[0]->textButton->text, "Enabled");
    EXPECT_TRUE(SDKDebug::IsServiceInTestMode(SDKDebug::ServiceName::PellimoAds));
    EXPECT_EQ(shown(), std::vector<std::string>{"PellimoAds: Load interstitial ad"});
    // A new line of a switched-on channel shows; the unregistered channel's never do.
    SDKDebug::Log(SDKDebug::ServiceName::PellimoAds, "PellimoAds: Interstitial ad loaded");
    SDKDebug::Log(SDKDebug::ServiceName::Chartboost, "Chartboost: Loaded");
    StepFrames(2);
    EXPECT_EQ(shown(), (std::vector<std::string>{"PellimoAds: Load interstitial ad", "PellimoAds: Interstitial ad loaded"}));

    Restart();
    SDKDebug::InitDebugService(SDKDebug::ServiceName::PellimoAds);
    SDKDebug::InitDebugService(SDKDebug::ServiceName::StatsTracker);
    Click("ShowSDKDebuggingContent");
    ASSERT_EQ(SDKDebuggingEntry::instances().size(), 2u);
    EXPECT_TRUE(SDKDebuggingEntry::instances()[0]->isEnabled);
    EXPECT_EQ(SDKDebuggingEntry::instances()[0]->textButton->text, "Enabled");
    EXPECT_FALSE(SDKDebuggingEntry::instances()[1]->isEnabled);
}

TEST_F(DebugConsoleTest, TheLogsButtonOpensThenPausesAndTheListKeepsItsLimit) {
    if (!DevKey()) GTEST_SKIP() << "this build names its own console key";
    Unlock();
    ContentText& logs = *panel().content_logs;
    Click("ShowLogsContent");
    EXPECT_EQ(panel().shownPage(), ConsoleMenu::ContentLogs);
    EXPECT_TRUE(panel().logsActive);
    engine::Log::Info("heard while active");
    StepFrames(2);
    ASSERT_FALSE(LogEntry::instances().empty());
    EXPECT_EQ(LogEntry::instances().back()->short_text, "heard while active");
    Click("ShowLogsContent");
    EXPECT_FALSE(panel().logsActive);
    EXPECT_EQ(panel().txtLogNavigationBtn->text, "Logs\n(paused)");
    const int before = logs.rowCount();
    engine::Log::Info("never heard");
    StepFrames(2);
    EXPECT_EQ(logs.rowCount(), before);
    Click("ShowLogsContent");
    EXPECT_TRUE(panel().logsActive);
    EXPECT_EQ(panel().txtLogNavigationBtn->text, "Logs\n(active)");

    // A row shows its first line; a press shows the whole text and a second the first line again.
    LogEntry* row = LogEntry::instances().back();
    // The message, the (empty) stack trace and the scene's name.
    EXPECT_EQ(row->full_text, "heard while active\n" + engine::SceneManager::ActiveScene().name() + "\n");
    row->button->onClick.Invoke();
    EXPECT_EQ(row->text->text, row->full_text);
    row->button->onClick.Invoke();
    EXPECT_EQ(row->text->text, row->short_text);

    // A game that logs a thousand lines a frame: the list never holds more than its limit.
    for (int frame = 0; frame < 100; ++frame) {
        for (int i = 0; i < 1000; ++i) engine::Log::Info("line " + std::to_string(frame * 1000 + i));
        StepFrame();
        ASSERT_LE(logs.rowCount(), logs.rows_limit);
        ASSERT_LE(logs.pendingCount(), logs.rows_limit);
    }
    EXPECT_EQ(logs.rowCount(), logs.rows_limit);
    EXPECT_EQ(LogEntry::instances().back()->short_text, "line 99999");
}

TEST_F(DebugConsoleTest, TheLogRowsScrollWithAFinger) {
    if (!DevKey()) GTEST_SKIP() << "this build names its own console key";
    Unlock();
    Click("ShowLogsContent");
    for (int i = 0; i < 60; ++i) engine::Log::Info("row " + std::to_string(i));
    StepFrames(3);
    engine::RectTransform* rows = panel().content_logs->transform_content_list.get();
    engine::RectTransform* view = rows->node().parent()->GetComponent<engine::RectTransform>();
    ASSERT_GT(rows->size().y, 2 * view->size().y);
    // The newest rows at the bottom; a finger pulling down brings the older ones into view.
    const float start = rows->anchoredPosition().y;
    const Vec2 from = Centre(&view->node());
    engine::Input::QueuePointerDown(from);
    StepFrame();
    for (int i = 1; i <= 10; ++i) {
        engine::Input::QueuePointerMove({from.x, from.y - 25.0f * static_cast<float>(i)});
        StepFrame();
    }
    engine::Input::QueuePointerUp({from.x, from.y - 250});
    StepFrames(60);
    EXPECT_LT(rows->anchoredPosition().y, start - 200) << "start " << start;
}

TEST_F(DebugConsoleTest, SaveLogsWritesEveryRowToTheMinutesFileReplacingIt) {
    if (!DevKey()) GTEST_SKIP() << "this build names its own console key";
    engine::Device::SetClock(std::chrono::system_clock::now());  // both saves in one minute
    Unlock();
    engine::Log::Info("first line");
    StepFrame();
    const std::string path = panel().SaveLogs();
    ASSERT_FALSE(path.empty());
    const std::string name = std::filesystem::path(path).filename().string();
    const std::string bundle = std::regex_replace(SystemUtils::GetBundleID(), std::regex("\\."), "\\.");
    EXPECT_TRUE(std::regex_match(name, std::regex("_" + bundle + "_[0-2][0-9]:[0-5][0-9]_logs\\.txt"))) << name;
    EXPECT_EQ(std::filesystem::path(path).parent_path(), std::filesystem::path(engine::FileSystem::DataPath()));
    auto read = [&] {
        std::ifstream in(path);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    };
    // Every row of every page in order, each row's whole text and a line break, the
    // mediation's state recorded last.
    std::string want;
    for (const LogEntry* row : LogEntry::instances()) want += row->full_text + "\n";
    EXPECT_EQ(read(), want);
    EXPECT_NE(want.find("first line\n"), std::string::npos);
    EXPECT_TRUE(want.ends_with("AdServices.state: " + std::to_string(AdServices::state()) + "\n" +
                               engine::SceneManager::ActiveScene().name() + "\n\n"))
        << want;
    // The saved path is logged, and the logs page records it in turn.
    StepFrame();
    EXPECT_EQ(LogEntry::instances().back()->short_text, "Logs were saved in: " + path);

    // A second save in the same minute replaces the first.
    engine::Log::Info("second line");
    StepFrame();
    EXPECT_EQ(panel().SaveLogs(), path);
    EXPECT_NE(read().find("second line\n"), std::string::npos);
    int files = 0;
    for (const auto& e : std::filesystem::directory_iterator(engine::FileSystem::DataPath()))
        files += e.path().filename().string().ends_with("_logs.txt");
    EXPECT_EQ(files, 1);
}

}  // namespace
}  // namespace hairsalon
