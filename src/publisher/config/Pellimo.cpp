/*
 * Starts the publisher services from one long-lived node and keeps their shared state in statics.
 * Create builds the overlay and attaches the component; Awake registers that driver, looks the
 * overlay up and runs StartServices. The configuration listeners are wired before the
 * configuration starts, and a source reported before web analytics is up waits in pending_source_
 * until StartServices sends it. OnDestroy and Reset drop the static pointers, after which the
 * overlay and frame-rate calls do nothing.
 */
#include "src/publisher/config/Pellimo.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/ResetRegistry.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Device.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "src/publisher/ads/AdServices.h"
#include "src/publisher/analytics/ABTesting.h"
#include "src/publisher/analytics/FirebaseWrapper.h"
#include "src/publisher/analytics/GoogleAnalytics.h"
#include "src/publisher/analytics/ScribbetWrapper.h"
#include "src/publisher/analytics/SingularWrapper.h"
#include "src/publisher/config/AppConfig.h"
#include "src/publisher/console/DebugConsole.h"
#include "src/publisher/console/SDKDebug.h"
#include "src/publisher/storage/SavedData.h"
#include "src/publisher/storage/SystemUtils.h"

namespace hairsalon {
namespace {
// Above every game canvas.
constexpr int kOverlaySortingOrder = 30000;

engine::Node* BuildOverlay(engine::Node* parent) {
    engine::Node* overlay = engine::Node::Create(Pellimo::AD_OVERLAY_NAME, parent);
    auto* canvas = overlay->AddComponent<engine::Canvas>();
    canvas->sortingOrder = kOverlaySortingOrder;
    engine::Node* cover = engine::Node::Create("Cover", overlay);
    auto* rect = cover->AddComponent<engine::RectTransform>();
    // Anchors at opposite corners tie the cover's edges to those of its parent, so it follows the
    // screen's size.
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 1};
    auto* image = cover->AddComponent<engine::Image>();
    image->color = {0, 0, 0, 0.6f};
    return overlay;
}
}  // namespace

Pellimo* Pellimo::Create() {
    engine::Node* node = engine::Node::Create("Pellimo");
    // The overlay has to be a child before the component is added: Awake finds it by name, and a
    // missing one would leave adOverlay_ null and SetOverlay without effect.
    BuildOverlay(node);
    // Awake keeps the node across scene changes.
    return node->AddComponent<Pellimo>();
}

void Pellimo::Awake() {
    // A second driver removes its own node and returns before it touches any static, so the first
    // keeps its overlay and the services are not started twice.
    if (instance_) {
        engine::Destroy(&node());
        return;
    }
    adOverlay_ = node().FindChild(AD_OVERLAY_NAME);
    // SetOverlay works through adOverlay_, so the lookup above must come first.
    SetOverlay(false);
    instance_ = this;
    engine::SceneManager::DontDestroyOnLoad(&node());
    // The analytics and attribution SDKs live on the driver's object, for the run.
    node().AddComponent<FirebaseWrapper>();
    node().AddComponent<SingularWrapper>();
    StartServices();
    // The developer console lives with the driver, for the run, where the game provides its look.
    if (const engine::Template* console = engine::Resources::LoadTemplate(DebugConsole::TEMPLATE))
        engine::Resources::Instantiate(*console, &node());
    // Every scene is a page of the web analytics.
    scene_handler_ = engine::SceneManager::AddLoadedHandler(
        [](engine::Scene& scene) { GoogleAnalytics::TrackPageview(scene.name()); });
}

void Pellimo::OnDestroy() {
    // A duplicate rejected by Awake ends here too; it must not unhook the scene handler or clear
    // the pointers of the registered driver.
    if (instance_ != this) return;
    engine::SceneManager::RemoveLoadedHandler(scene_handler_);
    instance_ = nullptr;
    adOverlay_ = nullptr;
}

void Pellimo::StartServices() {
    engine::Log::Info("Bundle ID: " + SystemUtils::GetBundleID() + ", platform: " + engine::Device::platform() +
                      ", package version: " + AppConfig::PACKAGE_VERSION);
    // The executable may have opened the store already, to read saved data before any scene.
    if (!SavedData::initialized()) SavedData::Init();
    // Listeners go in before AppConfig::Init because a stored copy can be reported during that
    // call.
    WireConfigListeners();
    AppConfig::Init();
    ABTesting::Init();
    AdServices::Init();
    GoogleAnalytics::Init();
    // Raised only after GoogleAnalytics::Init; from here on ReportConfigSource sends at once
    // instead of parking the source.
    analytics_started_ = true;
    // The exchange empties pending_source_ as it hands the text over, so a parked source is sent
    // once.
    if (!pending_source_.empty()) ReportConfigSource(std::exchange(pending_source_, {}));
    fps_tracker_.Init();
    GoogleAnalytics::TrackPageview("Loader");
    SDKDebug::InitDebugService(SDKDebug::ServiceName::StatsTracker);
}

void Pellimo::WireConfigListeners() {
    AppConfig::SetListeners({
        .taken =
            [] {
                // The settings are read when the configuration is taken, not when the listener is
                // wired, so the keys are those of the loaded document.
                ScribbetWrapper::Init();
                SingularWrapper::Init(AppConfig::settings().singular_api_key, AppConfig::settings().singular_api_secret);
            },
        .source = &ReportConfigSource,
    });
}

void Pellimo::ReportConfigSource(const std::string& source) {
    if (!analytics_started_) {
        // One slot, not a queue: of two early reports only the later is kept.
        pending_source_ = source;
        return;
    }
    GoogleAnalytics::TrackEvent("Config Loaded", source);
}

void Pellimo::UpdateFPSTracker() {
    if (instance_) fps_tracker_.Update();
}

void Pellimo::UpdateOverlay() { SetOverlay(AdServices::state() == AdServices::STATE_SHOWING_AD); }

void Pellimo::OnApplicationQuit() { SavedData::Save(); }

void Pellimo::SetOverlay(bool on) {
    if (adOverlay_ && adOverlay_->activeSelf() != on) adOverlay_->SetActive(on);
}

void Pellimo::Reset() {
    // Only the pointer is dropped, the node is not destroyed here; a driver destroyed later no
    // longer matches instance_ and leaves OnDestroy early.
    instance_ = nullptr;
    adOverlay_ = nullptr;
    fps_tracker_ = {};
    pending_source_.clear();
    analytics_started_ = false;
    scene_handler_ = 0;
}

namespace {
// With the scene objects: the driver's node goes with them.
const bool kResetRegistered =
    engine::ResetRegistry::Register("Pellimo", [] { Pellimo::Reset(); }, engine::ResetRegistry::Phase::Objects);
}  // namespace

}  // namespace hairsalon
