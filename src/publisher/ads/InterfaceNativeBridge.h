#pragma once
// InterfaceNativeBridge: what passes between the game and the publisher's native ad SDK, one
// operation per SDK call. Each operation does nothing unless an implementation makes the
// call: the Android bridge calls the Java library, iOS keeps its callbacks, the dummy does
// nothing at all.
#include <string>
#include <vector>

namespace hairsalon {

class InterfaceNativeBridge {
public:
    // A callback of the function-pointer form, with the SDK's message.
    using NativeCallback = void (*)(const char* message);

    virtual ~InterfaceNativeBridge() = default;

    virtual void InitNativeBridge(const std::string& obj_name) {}
    virtual void Init() {}
    virtual void SetDebugMode(bool enabled) {}
    virtual void SetCacheIdleTimeout(int value) {}
    virtual void SetCacheFailedTimeout(int value) {}
    virtual void SetCacheHandleTimeout(int value) {}
    virtual void SetConnectionSpeedLimit(int value) {}
    virtual void SetConnectionTimeout(int value) {}
    virtual void SetSpeedTestPacketUrl(const std::string& url) {}
    virtual void SetSpeedTestPacketSize(int value) {}
    virtual void SetVastUrl(const std::string& url) {}
    virtual void InitSharedData(const std::string& suite_name) {}
    virtual void SetCacheStaticLimit(int value) {}
    virtual void SetCacheVideoLimit(int value) {}
    virtual void SetCachePanelLimit(int value) {}
    virtual void SetAutoCacheStaticState(bool enabled) {}
    virtual void SetAutoCacheVideoState(bool enabled) {}
    virtual void SetAutoCachePanelState(bool enabled) {}
    virtual void LoadInterstitial() {}
    virtual void ShowInterstitial() {}
    virtual void LoadInterstitialVideo() {}
    virtual void ShowInterstitialVideo() {}
    virtual void InterstitialVideoDuration(int seconds) {}
    virtual void LoadRewardedVideo() {}
    virtual void ShowRewardedVideo() {}
    virtual void SetCloseableVideo(bool enabled) {}
    virtual void LoadPanel() {}
    virtual void ShowPanel(bool animated) {}
    virtual void HidePanel(bool animated) {}
    virtual void SetCampaignCappingState(bool enabled) {}
    virtual void SetCreativeCappingState(bool enabled) {}
    virtual void SetGameCappingState(bool enabled) {}
    virtual void SetCampaignInRowCappingState(bool enabled) {}
    virtual void SetCreativeInRowCappingState(bool enabled) {}
    virtual void SetGameInRowCappingState(bool enabled) {}
    virtual void SetCampaignMaxLoadsCappingState(bool enabled) {}
    virtual void SetCreativeMaxLoadsCappingState(bool enabled) {}
    virtual void SetGameMaxLoadsCappingState(bool enabled) {}
    virtual void SetCampaignsCappedByAdType(bool enabled) {}
    virtual void SetCreativeCappedByAdType(bool enabled) {}
    virtual void SetGamesCappedByAdType(bool enabled) {}
    virtual void SetCampaignsInRowLimit(int value) {}
    virtual void SetCreativeInRowLimit(int value) {}
    virtual void SetGameInRowLimit(int value) {}
    virtual void SetCappingPerCampaign(int value) {}
    virtual void SetCappingPerCreative(int value) {}
    virtual void SetCappingPerGame(int value) {}
    virtual void Print(const std::string& tag, const std::string& message) {}
    virtual void TrackInstall() {}
    virtual void SetProductionAppId(const std::string& id) {}
    virtual void SetInstallTrackingUrl(const std::string& url) {}
    // Callback targets by object and method names: loaded, opened, clicked, closed, no fill, error.
    virtual void SetStaticEvents(const std::string& obj_name, const std::vector<std::string>& methods) {}
    // Loaded, opened, closed, completed, clicked, no fill, error.
    virtual void SetVideoInterstitialEvents(const std::string& obj_name, const std::vector<std::string>& methods) {}
    virtual void SetVideoEvents(const std::string& obj_name, const std::vector<std::string>& methods) {}
    // Loaded, show, click, no fill, error.
    virtual void SetPanelEvents(const std::string& obj_name, const std::vector<std::string>& methods) {}
    virtual void SetProductionAppIdRequest(const std::string& obj_name, const std::string& method) {}
    // The function-pointer forms, in the same orders.
    virtual void SetInterstitialEventCallbacks(const std::vector<NativeCallback>& callbacks) {}
    virtual void SetInterstitialVideoEventCallbacks(const std::vector<NativeCallback>& callbacks) {}
    virtual void SetRewardedVideoEventCallbacks(const std::vector<NativeCallback>& callbacks) {}
    virtual void SetPanelEventCallbacks(const std::vector<NativeCallback>& callbacks) {}
    virtual void SetProductionAppIdRequest(NativeCallback callback) {}
};

}  // namespace hairsalon
