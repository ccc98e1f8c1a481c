// hairsalon: the game. Starts at the publisher intro like the real game; the
// options below are for development, tests and screenshots.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "content/Content.h"
#include "content/sounds/GameMixer.h"
#include "engine/app/App.h"
#include "engine/app/AutomationScript.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Alert.h"
#include "engine/platform/Browser.h"
#include "engine/platform/Device.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/FileWriter.h"
#include "engine/platform/Http.h"
#include "engine/platform/InstanceLock.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/QuitSignals.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UiLocate.h"
#include "sdk/AdScenario.h"
#include "src/publisher/PublisherServices.h"
#include "src/publisher/ads/AdAdapters.h"
#include "src/publisher/config/Pellimo.h"
#include "src/publisher/storage/SavedData.h"
#include "src/salon/ThemeController.h"
#include "src/salon/state/CharacterRoster.h"
#include "src/salon/state/DataManager.h"
#include "src/salon/state/GameManager.h"

namespace {
constexpr const char* kFirstScene = "Pellimo_Intro";
constexpr const char* kFallbackScene = "StrandLab";

// About 193 days of frames at 60 per second: any longer is a typing slip.
constexpr int64_t kMaxFrames = 1'000'000'000;

bool ParseSize(const std::string& text, int& w, int& h) {
    int used = 0;
    return std::sscanf(text.c_str(), "%dx%d%n", &w, &h, &used) == 2 && used == static_cast<int>(text.size()) &&
           w > 0 && h > 0 && w <= 8192 && h <= 8192;
}

// The centre of an active node on screen (top-left origin), for `click NAME`.
std::optional<engine::Vec2> LocateNode(const std::string& name) {
    if (auto ui = engine::UiLocate(name)) return ui;
    engine::Node* n = engine::Node::Find(name);
    engine::Camera* cam = engine::Camera::main();
    if (!n || !cam) return std::nullopt;
    engine::Vec3 s = cam->WorldToScreenPoint(n->transform().position());
    int w = 0, h = 0;
    engine::Camera::ScreenSize(w, h);
    return engine::Vec2{s.x, static_cast<float>(h) - s.y};
}

// "urban, witch, ...": the names --theme takes, in the theme controller's order.
std::string ThemeNames() {
    std::string names;
    for (const char* name : hairsalon::ThemeController::THEME_NAMES)
        names += (names.empty() ? "" : ", ") + std::string(name);
    return names;
}

// Says plainly, once at start, what is wrong with the folders the run depends on.
void ReportUnusableFolders(const std::string& dataDir, const std::string& assetsDir, const std::string& prefsDir) {
    if (std::string problem = engine::FileSystem::WritableProblem(dataDir); !problem.empty()) {
        engine::Log::Error("hairsalon: data folder unusable (" + problem + "): progress will not be saved");
    }
    if (std::string problem = engine::FileSystem::WritableProblem(prefsDir); !problem.empty()) {
        engine::Log::Error("hairsalon: preference folder unusable (" + problem + "): preferences will not be saved");
    }
    if (std::string problem = engine::FileSystem::PackagedDataProblem(assetsDir); !problem.empty()) {
        engine::Log::Warning("hairsalon: assets folder: " + problem + "; built-in defaults are used");
    }
}

// Exit codes of a run that refuses its folders before touching them.
constexpr int kFolderInUse = 4;
constexpr int kFolderHoldsForeignLinks = 5;

// Says why the run ends: on stderr, and in a window run also in a dialog.
int Refuse(bool headless, int code, const std::string& message) {
    std::fprintf(stderr, "hairsalon: %s\n", message.c_str());
    if (!headless) engine::Alert::Show("Hair Salon", message);
    return code;
}

// The folders the run writes in, made safe to write: none holds a link leading elsewhere
// (a write would land outside it), and no other game runs on them (two games would
// overwrite each other's progress). 0 when the run may go on, else the exit code, and then
// nothing has been written in them.
int GuardFolders(bool headless, const std::string& dataDir, const std::string& prefsDir) {
    for (const auto& [what, dir] : {std::pair{"data", dataDir}, std::pair{"preference", prefsDir}}) {
        std::vector<std::string> links = engine::FileSystem::ForeignLinks(dir);
        if (links.empty()) continue;
        std::string names;
        for (size_t i = 0; i < links.size() && i < 3; ++i) names += (i ? ", " : "") + links[i];
        if (links.size() > 3) names += ", ...";
        return Refuse(headless, kFolderHoldsForeignLinks,
                      std::string("the ") + what + " folder " + dir + " holds links that lead outside it (" + names +
                          "); it is not used. Remove them and start again.");
    }
    for (const auto& [what, dir] : {std::pair{"data", dataDir}, std::pair{"preference", prefsDir}}) {
        std::string problem;
        switch (engine::InstanceLock::Acquire(dir, problem)) {
            case engine::InstanceLock::Result::Held: break;
            case engine::InstanceLock::Result::InUse:
                return Refuse(headless, kFolderInUse,
                              std::string("another Hair Salon is already running on the ") + what + " folder " + dir +
                                  "; this one ends without touching it.");
            case engine::InstanceLock::Result::Unavailable:
                // An unusable folder is reported on its own; there is nothing to guard in it.
                engine::Log::Warning(std::string("hairsalon: no lock on the ") + what + " folder: " + problem);
                break;
        }
    }
    // Ours alone now: what a killed earlier run was in the middle of writing can go.
    engine::FileSystem::RemoveLeftoverTemporaries(dataDir, 2);
    engine::FileSystem::RemoveLeftoverTemporaries(prefsDir);
    return 0;
}

// --config-server URL, at most twice: web addresses only, each base ending in a slash.
bool SetConfigServers(std::vector<std::string> urls) {
    if (urls.empty()) return true;
    if (urls.size() > 2) {
        std::fprintf(stderr, "hairsalon: --config-server is given at most twice (primary, secondary)\n");
        return false;
    }
    for (std::string& url : urls) {
        if (!url.starts_with("http://") && !url.starts_with("https://")) {
            std::fprintf(stderr, "hairsalon: --config-server must be an http:// or https:// URL, not \"%s\"\n",
                         url.c_str());
            return false;
        }
        if (!url.ends_with("/")) url += "/";
    }
    engine::Device::SetConfigServerUrls(std::move(urls));
    return true;
}

// --publisher-server URL: every service address of the run at one stand-in server (the
// configuration unless --config-server names its own, the saved-data reports, the web
// analytics); the tracker, remote log and policy come from the document it serves.
bool SetPublisherServer(std::string url, bool configServersGiven) {
    if (url.empty()) return true;
    if (!url.starts_with("http://") && !url.starts_with("https://")) {
        std::fprintf(stderr, "hairsalon: --publisher-server must be an http:// or https:// URL, not \"%s\"\n",
                     url.c_str());
        return false;
    }
    if (!url.ends_with("/")) url += "/";
    if (!configServersGiven) engine::Device::SetConfigServerUrls({url});
    engine::Device::SetEventCollectionUrl(url);
    engine::Device::SetAnalyticsCollectionUrl(url + "collect");
    return true;
}
}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Hair salon: style the hair of animal customers."};
    bool headless = false;
    int64_t frames = -1;
    std::string scene, screenshot, scriptPath, size = "1280x720";
    std::string dataDir = engine::FileSystem::DefaultDataPath(), assetsDir = HAIRSALON_DEFAULT_ASSETS;
    std::string prefsDir = engine::Prefs::DefaultPath();
    uint32_t seed = 1;
    bool authoring = false;
    std::vector<std::string> configServers;
    std::string publisherServer;
    std::string theme, character;
    std::string ads = "off", adScenario;
    cli.add_flag("--headless", headless, "Run without a window or audio device, 1/60 s per frame");
    cli.add_option("--frames", frames, "Stop after this many frames")->check(CLI::Range(int64_t{1}, kMaxFrames));
    cli.add_option("--scene", scene, "Start in this scene instead of the intro (development)");
    cli.add_option("--screenshot", screenshot, "Write the last frame to this PNG file");
    cli.add_option("--seed", seed, "Seed of the game's random numbers");
    cli.add_option("--size", size, "Output size in pixels, WxH")->capture_default_str();
    cli.add_option("--data-dir", dataDir, "Writable folder for saved data")->capture_default_str();
    CLI::Option* assetsOption =
        cli.add_option("--assets-dir", assetsDir, "Packaged data folder")->capture_default_str();
    cli.add_option("--prefs-dir", prefsDir, "Folder of the preference store, apart from the data folder")
        ->capture_default_str();
    cli.add_option("--script", scriptPath, "Play this automation script");
    cli.add_flag("--authoring", authoring, "Saves write packaged defaults into the --assets-dir folder");
    cli.add_option("--config-server", configServers,
                   "Base URL of a configuration server; give it twice for primary and secondary");
    cli.add_option("--publisher-server", publisherServer,
                   "Base URL of a stand-in of the publisher's servers: every service of the run reports there");
    cli.add_option("--theme", theme, "Salon theme for the whole run, one of " + ThemeNames());
    cli.add_option("--character", character,
                   "Customer in the salon and the labs until another is picked, one of " + hairsalon::CharacterRoster::List());
    cli.add_option("--ads", ads,
                   "Ad networks of the run: off, test (the placeholder ad) or stand-in (the network adapters over "
                   "stand-in SDKs)")
        ->capture_default_str();
    cli.add_option("--ad-scenario", adScenario,
                   "What the stand-in ad networks do (development): a preset or key=value,... (see README)");
    CLI11_PARSE(cli, argc, argv);
    const std::optional<hairsalon::AdAdapters::Mode> adMode = hairsalon::AdAdapters::ParseMode(ads);
    if (!adMode) {
        std::fprintf(stderr, "hairsalon: --ads must be off, test or stand-in, not \"%s\"\n", ads.c_str());
        return 2;
    }
    if (!adScenario.empty()) {
        std::string error;
        std::optional<sdk::AdScenario> scenario = sdk::AdScenario::Parse(adScenario, error);
        if (!scenario) {
            std::fprintf(stderr, "hairsalon: --ad-scenario: %s\n", error.c_str());
            return 2;
        }
        sdk::AdScenario::SetCurrent(*scenario);
    }
    // From here on an end requested by the system saves first, as closing the window does.
    engine::QuitSignals::Install();
    if (!character.empty() && !hairsalon::CharacterRoster::Has(character)) {
        std::fprintf(stderr, "hairsalon: --character must be one of %s, not \"%s\"\n",
                     hairsalon::CharacterRoster::List().c_str(), character.c_str());
        return 2;
    }
    const int themeForRun = theme.empty() ? -1 : hairsalon::ThemeController::ThemeFromName(theme);
    if (!theme.empty() && themeForRun < 0) {
        std::fprintf(stderr, "hairsalon: --theme must be one of %s, not \"%s\"\n", ThemeNames().c_str(),
                     theme.c_str());
        return 2;
    }
    if (authoring && assetsOption->count() == 0) {
        // Never the packaged folder by default: records written there ship to every new player.
        std::fprintf(stderr, "hairsalon: --authoring writes packaged default records; name the folder with --assets-dir\n");
        return 2;
    }

    engine::AppSettings settings;
    settings.headless = headless;
    // A headless run never starts a browser: the address it would open is only logged.
    if (headless) engine::Browser::SetOpener([](const std::string&) { return true; });
    settings.maxFrames = frames;
    if (!ParseSize(size, settings.width, settings.height)) {
        std::fprintf(stderr, "hairsalon: --size must look like 1280x720, not \"%s\"\n", size.c_str());
        return 2;
    }
    if (!SetConfigServers(configServers)) return 2;
    if (!SetPublisherServer(publisherServer, !configServers.empty())) return 2;
    std::optional<engine::AutomationScript> script;
    if (!scriptPath.empty()) {
        std::string error;
        script = engine::AutomationScript::Load(scriptPath, error);
        if (!script) {
            std::fprintf(stderr, "hairsalon: %s\n", error.c_str());
            return 2;
        }
        script->locate = LocateNode;
    }

    if (dataDir.empty()) {
        // An empty folder would silently mean "the current folder".
        std::fprintf(stderr, "hairsalon: --data-dir must name a folder\n");
        return 2;
    }
    engine::FileSystem::SetDataPath(dataDir);
    engine::FileSystem::SetAssetsPath(assetsDir);
    engine::Prefs::SetPath(prefsDir);
    ReportUnusableFolders(dataDir, assetsDir, prefsDir);
    if (const int refused = GuardFolders(headless, dataDir, prefsDir); refused != 0) return refused;
    engine::Random::Seed(seed);
    hairsalon::DataManager::SetAuthoringEnvironment(authoring);
    if (themeForRun >= 0) hairsalon::ThemeController::themeForRun = themeForRun;
    if (!character.empty()) hairsalon::GameManager::selectedCharacterName = character;
    hairsalon::SavedData::Init();
    content::RegisterContent();

    std::string start = scene.empty() ? kFirstScene : scene;
    if (!engine::SceneManager::Has(start)) {
        if (!scene.empty()) {
            std::fprintf(stderr, "hairsalon: no scene named \"%s\"\n", scene.c_str());
            return 2;
        }
        start = kFallbackScene;
    }

    engine::App app(settings);
    std::string error;
    if (!app.Init(error)) {
        std::fprintf(stderr, "hairsalon: %s\n", error.c_str());
        return 1;
    }
    content::SetUpGameMixer(engine::Audio::mixer());
    hairsalon::InstallPublisherServices();
    hairsalon::AdAdapters::Install(*adMode);
    hairsalon::Pellimo::Create();
    engine::SceneManager::LoadSceneNow(start);
    engine::App::AddFrameStartHook([] {
        if (engine::QuitSignals::requested()) engine::App::Quit();
    });
    int code = app.Run(script ? &*script : nullptr);
    if (const int number = engine::QuitSignals::signal(); number != 0) {
        engine::Log::Info("hairsalon: signal " + std::to_string(number) + ": saving and quitting");
    }
    // Everything the player did is on disk before the window goes.
    hairsalon::GameManager::SaveOnLeaving();
    hairsalon::DataManager::Flush();  // the records' writes run on the writer's thread
    hairsalon::Pellimo::OnApplicationQuit();
    engine::Prefs::Save();
    engine::FileWriter::Wait();
    engine::Http::Shutdown();
    if (!screenshot.empty() && !app.renderer()->SaveScreenshot(screenshot)) code = code ? code : 1;
    if (script && script->failed()) std::fprintf(stderr, "hairsalon: %s\n", script->error().c_str());
    // A child cannot fix a broken disk, so a window plays on; a headless run must not pass
    // while keeping nothing.
    if (const int failed = engine::FileSystem::failedWrites(); failed > 0) {
        engine::Log::Error("hairsalon: " + std::to_string(failed) + " file writes failed; progress was not fully kept");
        if (headless && code == 0) code = 3;
    }
    return code;
}
