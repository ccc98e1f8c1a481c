#include "src/publisher/config/Pellimo.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/ResetRegistry.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Device.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "src/publisher/ads/AdServices.h"
#include "src/publisher/config/AppConfig.h"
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
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 1};
    auto* image = cover->AddComponent<engine::Image>();
    image->color = {0, 0, 0, 0.6f};
    return overlay;
}
}  // namespace

Pellimo* Pellimo::Create() {
    engine::Node* node = engine::Node::Create("Pellimo");
    BuildOverlay(node);
    // Awake keeps the node across scene changes.
    return node->AddComponent<Pellimo>();
}

void Pellimo::Awake() {
    if (instance_) {
        engine::Destroy(&node());
        return;
    }
    adOverlay_ = node().FindChild(AD_OVERLAY_NAME);
    SetOverlay(false);
    instance_ = this;
    engine::SceneManager::DontDestroyOnLoad(&node());
    StartServices();
}

void Pellimo::OnDestroy() {
    if (instance_ != this) return;
    instance_ = nullptr;
    adOverlay_ = nullptr;
}

void Pellimo::StartServices() {
    engine::Log::Info("Bundle ID: " + SystemUtils::GetBundleID() + ", platform: " + engine::Device::platform() +
                      ", package version: " + AppConfig::PACKAGE_VERSION);
    // The executable may have opened the store already, to read saved data before any scene.
    if (!SavedData::initialized()) SavedData::Init();
    AppConfig::Init();
    // A/B tests start here as they land.
    AdServices::Init();
    // Web analytics and the frame-rate tracker start here, in this order, as they land.
}

void Pellimo::UpdateOverlay() { SetOverlay(AdServices::state() == AdServices::STATE_SHOWING_AD); }

void Pellimo::OnApplicationQuit() { SavedData::Save(); }

void Pellimo::SetOverlay(bool on) {
    if (adOverlay_ && adOverlay_->activeSelf() != on) adOverlay_->SetActive(on);
}

void Pellimo::Reset() {
    instance_ = nullptr;
    adOverlay_ = nullptr;
}

namespace {
// With the scene objects: the driver's node goes with them.
const bool kResetRegistered =
    engine::ResetRegistry::Register("Pellimo", [] { Pellimo::Reset(); }, engine::ResetRegistry::Phase::Objects);
}  // namespace

}  // namespace hairsalon
