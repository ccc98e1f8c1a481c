/*
 * Gives the game one static front for the publisher's ad SDK and forwards each call to a bridge
 * chosen for the platform. Answers come back either as named messages through OnMessage or through
 * plain function pointers, and both ways meet in Raise, which finds the event's row in the
 * callback table and raises its event list. InitNativeBridge hands over the callbacks and Init
 * starts the SDK; loads, shows and hides are dropped until then, while settings pass at any time.
 * The instance, the bridge and the started flag are shared by all callers until Reset.
 */
#include "src/publisher/ads/PellimoAds.h"

#include <array>
#include <utility>

#include "engine/core/Node.h"
#include "engine/core/ResetRegistry.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Java.h"
#include "src/publisher/ads/PellimoAdsAndroid.h"
#include "src/publisher/ads/PellimoAdsDummy.h"
#include "src/publisher/ads/PellimoAdsIOS.h"
#include "src/publisher/ads/Utils.h"
#include "src/publisher/config/AppConfig.h"
#include "src/publisher/config/Pellimo.h"

#if defined(__APPLE__)
#include <TargetConditionals.h>
#endif

namespace hairsalon {
namespace {

using Id = PellimoAdsEvent::eventId;

// Ties the method name the SDK sends to an event id and to the list that is raised for it. The
// list is a static of PellimoAds; the row only points to it.
struct Callback {
    const char* method;
    Id id;
    PellimoAdsEventList* event;
};

// The SDK's callbacks, in event id order.
const std::array<Callback, 25>& Callbacks() {
    // Raise uses the event id as the index into this table, so a row out of place would raise the
    // wrong event. The 25 rows are 6 interstitial, 7 interstitial video, 7 rewarded video and 5
    // panel events, the same group sizes that InitNativeBridge registers.
    static const std::array<Callback, 25> c = {{
        {Utils::METHOD_NAME_INTERSTITIAL_LOADED, PellimoAdsEvent::INTERSTITIAL_LOADED, &PellimoAds::OnInterstitialLoaded},
        {Utils::METHOD_NAME_INTERSTITIAL_OPENED, PellimoAdsEvent::INTERSTITIAL_OPENED, &PellimoAds::OnInterstitialOpened},
        {Utils::METHOD_NAME_INTERSTITIAL_CLICKED, PellimoAdsEvent::INTERSTITIAL_CLICKED, &PellimoAds::OnInterstitialClicked},
        {Utils::METHOD_NAME_INTERSTITIAL_CLOSED, PellimoAdsEvent::INTERSTITIAL_CLOSED, &PellimoAds::OnInterstitialClosed},
        {Utils::METHOD_NAME_INTERSTITIAL_NOFILL, PellimoAdsEvent::INTERSTITIAL_NOFILL, &PellimoAds::OnInterstitialNoFill},
        {Utils::METHOD_NAME_INTERSTITIAL_ERROR, PellimoAdsEvent::INTERSTITIAL_ERROR, &PellimoAds::OnInterstitialError},
        {Utils::METHOD_NAME_INTERSTITIAL_VIDEO_LOADED, PellimoAdsEvent::INTERSTITIAL_VIDEO_LOADED,
         &PellimoAds::OnInterstitialVideoLoaded},
        {Utils::METHOD_NAME_INTERSTITIAL_VIDEO_OPENED, PellimoAdsEvent::INTERSTITIAL_VIDEO_OPENED,
         &PellimoAds::OnInterstitialVideoOpened},
        {Utils::METHOD_NAME_INTERSTITIAL_VIDEO_CLOSED, PellimoAdsEvent::INTERSTITIAL_VIDEO_CLOSED,
         &PellimoAds::OnInterstitialVideoClosed},
        {Utils::METHOD_NAME_INTERSTITIAL_VIDEO_COMPLETED, PellimoAdsEvent::INTERSTITIAL_VIDEO_COMPLETED,
         &PellimoAds::OnInterstitialVideoCompleted},
        {Utils::METHOD_NAME_INTERSTITIAL_VIDEO_CLICKED, PellimoAdsEvent::INTERSTITIAL_VIDEO_CLICKED,
         &PellimoAds::OnInterstitialVideoClicked},
        {Utils::METHOD_NAME_INTERSTITIAL_VIDEO_NOFILL, PellimoAdsEvent::INTERSTITIAL_VIDEO_NOFILL,
         &PellimoAds::OnInterstitialVideoNoFill},
        {Utils::METHOD_NAME_INTERSTITIAL_VIDEO_ERROR, PellimoAdsEvent::INTERSTITIAL_VIDEO_ERROR,
         &PellimoAds::OnInterstitialVideoError},
        {Utils::METHOD_NAME_REWARDED_VIDEO_LOADED, PellimoAdsEvent::REWARDED_VIDEO_LOADED, &PellimoAds::OnRewardedVideoLoaded},
        {Utils::METHOD_NAME_REWARDED_VIDEO_OPENED, PellimoAdsEvent::REWARDED_VIDEO_OPENED, &PellimoAds::OnRewardedVideoOpened},
        {Utils::METHOD_NAME_REWARDED_VIDEO_CLOSED, PellimoAdsEvent::REWARDED_VIDEO_CLOSED, &PellimoAds::OnRewardedVideoClosed},
        {Utils::METHOD_NAME_REWARDED_VIDEO_COMPLETED, PellimoAdsEvent::REWARDED_VIDEO_COMPLETED,
         &PellimoAds::OnRewardedVideoCompleted},
        {Utils::METHOD_NAME_REWARDED_VIDEO_CLICKED, PellimoAdsEvent::REWARDED_VIDEO_CLICKED,
         &PellimoAds::OnRewardedVideoClicked},
        {Utils::METHOD_NAME_REWARDED_VIDEO_NOFILL, PellimoAdsEvent::REWARDED_VIDEO_NOFILL, &PellimoAds::OnRewardedVideoNoFill},
        {Utils::METHOD_NAME_REWARDED_VIDEO_ERROR, PellimoAdsEvent::REWARDED_VIDEO_ERROR, &PellimoAds::OnRewardedVideoError},
        {Utils::METHOD_NAME_PANEL_LOADED, PellimoAdsEvent::PANEL_LOADED, &PellimoAds::OnPanelLoaded},
        {Utils::METHOD_NAME_PANEL_SHOW, PellimoAdsEvent::PANEL_SHOW, &PellimoAds::OnPanelShow},
        {Utils::METHOD_NAME_PANEL_CLICK, PellimoAdsEvent::PANEL_CLICK, &PellimoAds::OnPanelClick},
        {Utils::METHOD_NAME_PANEL_NOFILL, PellimoAdsEvent::PANEL_NOFILL, &PellimoAds::OnPanelNoFill},
        {Utils::METHOD_NAME_PANEL_ERROR, PellimoAdsEvent::PANEL_ERROR, &PellimoAds::OnPanelError},
    }};
    return c;
}

// A function-pointer callback per event, for bridges that take those.
template <int I>
void NativeCallback(const char* message) {
    // A plain function pointer cannot carry data, so the event id is built into the function as
    // its template argument. A null message becomes an empty string, because a std::string must
    // not be made from a null pointer.
    PellimoAds::Raise(static_cast<Id>(I), message ? message : "");
}

// The callbacks of Count events from the id From on.
template <int From, int... I>
std::vector<InterfaceNativeBridge::NativeCallback> NativeCallbackRange(std::integer_sequence<int, I...>) {
    return {&NativeCallback<From + I>...};
}

// Serves both the function-pointer form and OnMessage. The message is ignored: the answer is the
// id from the app configuration, and it is sent only while an instance is alive.
void NativeProductionAppIdRequest(const char*) {
    if (PellimoAds::instance()) PellimoAds::SetProductionAppId(AppConfig::production_app_id());
}

// iOS is decided when compiling, everything else when running: with Java available the Android
// bridge is used, and a desktop build, macOS included, gets the dummy.
std::unique_ptr<InterfaceNativeBridge> MakeBridge() {
#if defined(__APPLE__) && TARGET_OS_IPHONE
    return std::make_unique<PellimoAdsIOS>();
#else
    if (engine::Java::available()) return std::make_unique<PellimoAdsAndroid>();
    return std::make_unique<PellimoAdsDummy>();
#endif
}

// Forwards when the bridge exists.
template <class F>
void Forward(F&& f) {
    // Asking for the bridge also builds it, so a setting made before InitNativeBridge still has a
    // receiver. f runs before this returns, which is why the callers' lambdas may capture their
    // arguments by reference.
    if (InterfaceNativeBridge* bridge = PellimoAds::pellimoAds()) f(*bridge);
}

// Loads, shows and hides wait for the SDK to be started.
template <class F>
void ForwardStarted(F&& f) {
    // A call made too early is dropped, not queued, so the caller has to repeat it after Init.
    if (PellimoAds::is_initialized()) Forward(std::forward<F>(f));
}

// The initializer does the work: it registers Reset while the program's static objects are being
// set up, before anything here is used.
const bool kResetRegistered = engine::ResetRegistry::Register("PellimoAds", [] { PellimoAds::Reset(); });

}  // namespace

// Builds the bridge on first use and keeps ownership. The returned pointer is borrowed and stops
// being valid at Reset.
InterfaceNativeBridge* PellimoAds::pellimoAds() {
    if (!bridge_) bridge_ = MakeBridge();
    return bridge_.get();
}

PellimoAds* PellimoAds::EnsureInstance() {
    if (instance_) return instance_;
    // The driver's node is preferred as the home of the component. Only without a driver is a
    // separate node made, which must then be kept across scene changes. Setting instance_ is left
    // to Awake.
    if (Pellimo* driver = Pellimo::instance()) return driver->node().AddComponent<PellimoAds>();
    engine::Node* node = engine::Node::Create(Utils::PELLIMO_ADS_OBJECT_NAME);
    engine::SceneManager::DontDestroyOnLoad(node);
    return node->AddComponent<PellimoAds>();
}

void PellimoAds::Awake() {
    // The first instance stays. A later one destroys its whole node, not just the component, and
    // returns before it can replace instance_.
    if (instance_ && instance_ != this) {
        engine::Destroy(&node());
        return;
    }
    instance_ = this;
}

void PellimoAds::OnDestroy() {
    // The check matters when a duplicate is destroyed: it must not clear the pointer to the
    // instance that stays.
    if (instance_ == this) instance_ = nullptr;
}

// Entry point for callbacks sent by method name. It returns false for a name it does not know, so
// the caller can tell that nothing handled the message.
bool PellimoAds::OnMessage(std::string_view method, const std::string& data) {
    // Handled ahead of the table, since this request has no event of its own: it is answered with
    // the app id and nobody is notified.
    if (method == Utils::METHOD_NAME_PRODUCTION_APP_ID_REQUEST) {
        NativeProductionAppIdRequest(nullptr);
        return true;
    }
    for (const Callback& c : Callbacks()) {
        if (method != c.method) continue;
        Raise(c.id, data);
        return true;
    }
    return false;
}

void PellimoAds::Raise(PellimoAdsEvent::eventId id, const std::string& data) {
    const int index = static_cast<int>(id);
    // Ids outside the table are ignored: with 25 rows, 0 to 24 pass, while -1 or 25 raise nothing.
    if (index < 0 || index >= static_cast<int>(Callbacks().size())) return;
    const Callback& c = Callbacks()[static_cast<size_t>(index)];
    // The message is parsed only if somebody listens, which spares the work for events nobody
    // subscribed to.
    if (!c.event->empty()) c.event->Raise(PellimoAdsEvent::parseEvent(c.id, data));
}

void PellimoAds::InitNativeBridge() {
    // The name tells the SDK which object to address. It is read from the node because an instance
    // living on the driver's node goes by that node's name; without an instance it is the name
    // EnsureInstance gives to a node it creates.
    const std::string name = instance_ ? instance_->node().name : Utils::PELLIMO_ADS_OBJECT_NAME;
    Forward([&](InterfaceNativeBridge& b) {
        b.InitNativeBridge(name);
        // The bridge gets callbacks by position, so each list has to follow the order of its event
        // group. The counts 6, 7, 7 and 5 must change together with the table when an event is
        // added.
        b.SetInterstitialEventCallbacks(
            NativeCallbackRange<PellimoAdsEvent::INTERSTITIAL_LOADED>(std::make_integer_sequence<int, 6>{}));
        b.SetInterstitialVideoEventCallbacks(
            NativeCallbackRange<PellimoAdsEvent::INTERSTITIAL_VIDEO_LOADED>(std::make_integer_sequence<int, 7>{}));
        b.SetRewardedVideoEventCallbacks(
            NativeCallbackRange<PellimoAdsEvent::REWARDED_VIDEO_LOADED>(std::make_integer_sequence<int, 7>{}));
        b.SetPanelEventCallbacks(NativeCallbackRange<PellimoAdsEvent::PANEL_LOADED>(std::make_integer_sequence<int, 5>{}));
        b.SetProductionAppIdRequest(&NativeProductionAppIdRequest);
    });
}

void PellimoAds::Init() {
    // Repeated calls do nothing until Reset clears the flag. The flag is set only after the
    // bridge's Init returns, so if that throws, the next call tries again.
    if (is_initialized_) return;
    Forward([](InterfaceNativeBridge& b) { b.Init(); });
    is_initialized_ = true;
}

// Settings from here on go through Forward and not ForwardStarted, so they can be given before
// Init. Values are passed on unchanged and unchecked, and a bridge that does not override an
// operation ignores it.
void PellimoAds::SetDebugMode(bool v) { Forward([&](auto& b) { b.SetDebugMode(v); }); }
void PellimoAds::SetCacheIdleTimeout(int v) { Forward([&](auto& b) { b.SetCacheIdleTimeout(v); }); }
void PellimoAds::SetCacheFailedTimeout(int v) { Forward([&](auto& b) { b.SetCacheFailedTimeout(v); }); }
void PellimoAds::SetCacheHandleTimeout(int v) { Forward([&](auto& b) { b.SetCacheHandleTimeout(v); }); }
void PellimoAds::SetConnectionSpeedLimit(int v) { Forward([&](auto& b) { b.SetConnectionSpeedLimit(v); }); }
void PellimoAds::SetConnectionTimeout(int v) { Forward([&](auto& b) { b.SetConnectionTimeout(v); }); }
void PellimoAds::SetSpeedTestPacketUrl(const std::string& v) { Forward([&](auto& b) { b.SetSpeedTestPacketUrl(v); }); }
void PellimoAds::SetSpeedTestPacketSize(int v) { Forward([&](auto& b) { b.SetSpeedTestPacketSize(v); }); }
void PellimoAds::SetVastUrl(const std::string& v) { Forward([&](auto& b) { b.SetVastUrl(v); }); }
void PellimoAds::initSharedData(const std::string& v) { Forward([&](auto& b) { b.InitSharedData(v); }); }
void PellimoAds::SetCacheStaticLimit(int v) { Forward([&](auto& b) { b.SetCacheStaticLimit(v); }); }
void PellimoAds::SetCacheVideoLimit(int v) { Forward([&](auto& b) { b.SetCacheVideoLimit(v); }); }
void PellimoAds::SetCachePanelLimit(int v) { Forward([&](auto& b) { b.SetCachePanelLimit(v); }); }
void PellimoAds::SetAutoCacheStaticState(bool v) { Forward([&](auto& b) { b.SetAutoCacheStaticState(v); }); }
void PellimoAds::SetAutoCacheVideoState(bool v) { Forward([&](auto& b) { b.SetAutoCacheVideoState(v); }); }
void PellimoAds::SetAutoCachePanelState(bool v) { Forward([&](auto& b) { b.SetAutoCachePanelState(v); }); }
void PellimoAds::InterstitialVideoDuration(int v) { Forward([&](auto& b) { b.InterstitialVideoDuration(v); }); }
void PellimoAds::SetCloseableVideo(bool v) { Forward([&](auto& b) { b.SetCloseableVideo(v); }); }
// The capping switches and the numeric limits further down are independent calls: setting a limit
// here does not turn its switch on, and turning a switch on sets no limit.
void PellimoAds::SetCampaignCappingState(bool v) { Forward([&](auto& b) { b.SetCampaignCappingState(v); }); }
void PellimoAds::SetCreativeCappingState(bool v) { Forward([&](auto& b) { b.SetCreativeCappingState(v); }); }
void PellimoAds::SetGameCappingState(bool v) { Forward([&](auto& b) { b.SetGameCappingState(v); }); }
void PellimoAds::SetCampaignInRowCappingState(bool v) { Forward([&](auto& b) { b.SetCampaignInRowCappingState(v); }); }
void PellimoAds::SetCreativeInRowCappingState(bool v) { Forward([&](auto& b) { b.SetCreativeInRowCappingState(v); }); }
void PellimoAds::SetGameInRowCappingState(bool v) { Forward([&](auto& b) { b.SetGameInRowCappingState(v); }); }
void PellimoAds::SetCampaignMaxLoadsCappingState(bool v) {
    Forward([&](auto& b) { b.SetCampaignMaxLoadsCappingState(v); });
}
void PellimoAds::SetCreativeMaxLoadsCappingState(bool v) {
    Forward([&](auto& b) { b.SetCreativeMaxLoadsCappingState(v); });
}
void PellimoAds::SetGameMaxLoadsCappingState(bool v) { Forward([&](auto& b) { b.SetGameMaxLoadsCappingState(v); }); }
void PellimoAds::SetCampaignsCappedByAdType(bool v) { Forward([&](auto& b) { b.SetCampaignsCappedByAdType(v); }); }
void PellimoAds::SetCreativeCappedByAdType(bool v) { Forward([&](auto& b) { b.SetCreativeCappedByAdType(v); }); }
void PellimoAds::SetGamesCappedByAdType(bool v) { Forward([&](auto& b) { b.SetGamesCappedByAdType(v); }); }
void PellimoAds::SetCampaignsInRowLimit(int v) { Forward([&](auto& b) { b.SetCampaignsInRowLimit(v); }); }
void PellimoAds::SetCreativeInRowLimit(int v) { Forward([&](auto& b) { b.SetCreativeInRowLimit(v); }); }
void PellimoAds::SetGameInRowLimit(int v) { Forward([&](auto& b) { b.SetGameInRowLimit(v); }); }
void PellimoAds::SetCappingPerCampaign(int v) { Forward([&](auto& b) { b.SetCappingPerCampaign(v); }); }
void PellimoAds::SetCappingPerCreative(int v) { Forward([&](auto& b) { b.SetCappingPerCreative(v); }); }
void PellimoAds::SetCappingPerGame(int v) { Forward([&](auto& b) { b.SetCappingPerGame(v); }); }
void PellimoAds::Print(const std::string& tag, const std::string& message) {
    Forward([&](auto& b) { b.Print(tag, message); });
}
// Install tracking and the app id do not wait for Init either.
void PellimoAds::TrackInstall() { Forward([](auto& b) { b.TrackInstall(); }); }
// Called by the game and also by NativeProductionAppIdRequest, when the SDK asks for the id.
void PellimoAds::SetProductionAppId(const std::string& v) { Forward([&](auto& b) { b.SetProductionAppId(v); }); }
void PellimoAds::SetInstallTrackingUrl(const std::string& v) { Forward([&](auto& b) { b.SetInstallTrackingUrl(v); }); }

// Nothing is returned, so a caller cannot tell a dropped request from a forwarded one; the outcome
// of a load arrives through the loaded, no fill and error events.
void PellimoAds::LoadInterstitial() { ForwardStarted([](auto& b) { b.LoadInterstitial(); }); }
void PellimoAds::ShowInterstitial() { ForwardStarted([](auto& b) { b.ShowInterstitial(); }); }
void PellimoAds::LoadInterstitialVideo() { ForwardStarted([](auto& b) { b.LoadInterstitialVideo(); }); }
void PellimoAds::ShowInterstitialVideo() { ForwardStarted([](auto& b) { b.ShowInterstitialVideo(); }); }
void PellimoAds::LoadRewardedVideo() { ForwardStarted([](auto& b) { b.LoadRewardedVideo(); }); }
void PellimoAds::ShowRewardedVideo() { ForwardStarted([](auto& b) { b.ShowRewardedVideo(); }); }
void PellimoAds::LoadPanel() { ForwardStarted([](auto& b) { b.LoadPanel(); }); }
void PellimoAds::ShowPanel(bool animated) { ForwardStarted([&](auto& b) { b.ShowPanel(animated); }); }
// Waiting for Init loses nothing here, since ShowPanel is held back by the same flag and no panel
// can have been shown through this class before it.
void PellimoAds::HidePanel(bool animated) { ForwardStarted([&](auto& b) { b.HidePanel(animated); }); }

// Forgets the instance without destroying its node, and destroys the bridge, so the next call
// builds a new one and Init has to be called again.
void PellimoAds::Reset() {
    instance_ = nullptr;
    bridge_.reset();
    is_initialized_ = false;
    // Only the subscribers are removed. The lists themselves stay, because the table keeps
    // pointing to them.
    for (const Callback& c : Callbacks()) c.event->Clear();
}

}  // namespace hairsalon
