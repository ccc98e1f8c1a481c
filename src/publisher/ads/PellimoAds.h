#pragma once
// PellimoAds: the game's face of the publisher's native ad SDK. It forwards settings, loads and
// shows through the platform's bridge and turns the SDK's callbacks, method calls by name
// with one string sent to its object, into typed events the publisher's adapter subscribes
// to. The first facade made is the one; a second destroys its own object.
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/MessageReceiver.h"
#include "src/publisher/ads/InterfaceNativeBridge.h"
#include "src/publisher/ads/PellimoAdsEvent.h"
#include "src/publisher/ads/PellimoAdsEventList.h"

namespace hairsalon {

class PellimoAds : public engine::Component, public engine::MessageReceiver {
public:
    static PellimoAds* instance() { return instance_; }
    // The bridge, made on first use: Android's where Java classes are served, else this
    // platform's no-op one.
    static InterfaceNativeBridge* pellimoAds();
    static bool is_initialized() { return is_initialized_; }
    // A facade on the driver's object, or on an object of its own that lives for the run.
    static PellimoAds* EnsureInstance();

    static inline PellimoAdsEventList OnInterstitialLoaded, OnInterstitialOpened, OnInterstitialClicked,
        OnInterstitialClosed, OnInterstitialNoFill, OnInterstitialError;
    static inline PellimoAdsEventList OnInterstitialVideoLoaded, OnInterstitialVideoOpened, OnInterstitialVideoClosed,
        OnInterstitialVideoCompleted, OnInterstitialVideoClicked, OnInterstitialVideoNoFill, OnInterstitialVideoError;
    static inline PellimoAdsEventList OnRewardedVideoLoaded, OnRewardedVideoOpened, OnRewardedVideoClosed,
        OnRewardedVideoCompleted, OnRewardedVideoClicked, OnRewardedVideoNoFill, OnRewardedVideoError;
    static inline PellimoAdsEventList OnPanelLoaded, OnPanelShow, OnPanelClick, OnPanelNoFill, OnPanelError;

    // Opens the bridge with this facade's object name and registers the pointer callbacks.
    static void InitNativeBridge();
    // Starts the SDK once.
    static void Init();
    static void SetDebugMode(bool enabled);
    static void SetCacheIdleTimeout(int value);
    static void SetCacheFailedTimeout(int value);
    static void SetCacheHandleTimeout(int value);
    static void SetConnectionSpeedLimit(int value);
    static void SetConnectionTimeout(int value);
    static void SetSpeedTestPacketUrl(const std::string& url);
    static void SetSpeedTestPacketSize(int value);
    static void SetVastUrl(const std::string& url);
    static void initSharedData(const std::string& suite_name);
    static void SetCacheStaticLimit(int value);
    static void SetCacheVideoLimit(int value);
    static void SetCachePanelLimit(int value);
    static void SetAutoCacheStaticState(bool enabled);
    static void SetAutoCacheVideoState(bool enabled);
    static void SetAutoCachePanelState(bool enabled);
    static void InterstitialVideoDuration(int seconds);
    static void SetCloseableVideo(bool enabled);
    static void SetCampaignCappingState(bool enabled);
    static void SetCreativeCappingState(bool enabled);
    static void SetGameCappingState(bool enabled);
    static void SetCampaignInRowCappingState(bool enabled);
    static void SetCreativeInRowCappingState(bool enabled);
    static void SetGameInRowCappingState(bool enabled);
    static void SetCampaignMaxLoadsCappingState(bool enabled);
    static void SetCreativeMaxLoadsCappingState(bool enabled);
    static void SetGameMaxLoadsCappingState(bool enabled);
    static void SetCampaignsCappedByAdType(bool enabled);
    static void SetCreativeCappedByAdType(bool enabled);
    static void SetGamesCappedByAdType(bool enabled);
    static void SetCampaignsInRowLimit(int value);
    static void SetCreativeInRowLimit(int value);
    static void SetGameInRowLimit(int value);
    static void SetCappingPerCampaign(int value);
    static void SetCappingPerCreative(int value);
    static void SetCappingPerGame(int value);
    static void Print(const std::string& tag, const std::string& message);
    static void TrackInstall();
    static void SetProductionAppId(const std::string& id);
    static void SetInstallTrackingUrl(const std::string& url);
    // Loads, shows and hides reach the SDK only once it is started.
    static void LoadInterstitial();
    static void ShowInterstitial();
    static void LoadInterstitialVideo();
    static void ShowInterstitialVideo();
    static void LoadRewardedVideo();
    static void ShowRewardedVideo();
    static void LoadPanel();
    static void ShowPanel(bool animated);
    static void HidePanel(bool animated);

    // A callback of the SDK by method name; a method of another name is not ours.
    bool OnMessage(std::string_view method, const std::string& data) override;
    // Raises the event of that id, when it has subscribers.
    static void Raise(PellimoAdsEvent::eventId id, const std::string& data);

    // Forgets the facade, the bridge and every subscriber, as a new process would.
    static void Reset();

    void Awake() override;
    void OnDestroy() override;

private:
    static inline PellimoAds* instance_ = nullptr;
    static inline std::unique_ptr<InterfaceNativeBridge> bridge_;
    static inline bool is_initialized_ = false;
};

}  // namespace hairsalon
