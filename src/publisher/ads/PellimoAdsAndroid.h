#pragma once
// PellimoAdsAndroid: the native ad bridge of Android. Each operation is a static method of the
// native SDK's Java bridge class, called by name with boxed arguments (engine::Java); a call
// does nothing while the bridge object, or the activity or context it needs, is missing, so
// the game runs on without the native SDK. The handles are taken once, by InitNativeBridge.
#include "engine/platform/Java.h"
#include "src/publisher/ads/InterfaceNativeBridge.h"

namespace hairsalon {

class PellimoAdsAndroid : public InterfaceNativeBridge {
public:
    // Reads the activity and context, takes the bridge object and registers the callback
    // targets. Errors of the Java side are not caught here.
    void InitNativeBridge(const std::string& obj_name) override;
    void Init() override;
    void SetDebugMode(bool enabled) override;
    void SetCacheIdleTimeout(int value) override;
    void SetCacheFailedTimeout(int value) override;
    void SetCacheHandleTimeout(int value) override;
    void SetConnectionSpeedLimit(int value) override;
    void SetConnectionTimeout(int value) override;
    void SetSpeedTestPacketUrl(const std::string& url) override;
    void SetSpeedTestPacketSize(int value) override;
    void SetVastUrl(const std::string& url) override;
    void SetCacheStaticLimit(int value) override;
    void SetCacheVideoLimit(int value) override;
    void SetCachePanelLimit(int value) override;
    void SetAutoCacheStaticState(bool enabled) override;
    void SetAutoCacheVideoState(bool enabled) override;
    void SetAutoCachePanelState(bool enabled) override;
    void LoadInterstitial() override;
    void ShowInterstitial() override;
    void LoadInterstitialVideo() override;
    void ShowInterstitialVideo() override;
    void InterstitialVideoDuration(int seconds) override;
    void LoadRewardedVideo() override;
    void ShowRewardedVideo() override;
    void SetCloseableVideo(bool enabled) override;
    void LoadPanel() override;
    void ShowPanel(bool animated) override;
    void HidePanel(bool animated) override;
    void SetCampaignCappingState(bool enabled) override;
    void SetCreativeCappingState(bool enabled) override;
    void SetGameCappingState(bool enabled) override;
    void SetCampaignInRowCappingState(bool enabled) override;
    void SetCreativeInRowCappingState(bool enabled) override;
    void SetGameInRowCappingState(bool enabled) override;
    void SetCampaignMaxLoadsCappingState(bool enabled) override;
    void SetCreativeMaxLoadsCappingState(bool enabled) override;
    void SetGameMaxLoadsCappingState(bool enabled) override;
    void SetCampaignsCappedByAdType(bool enabled) override;
    void SetCreativeCappedByAdType(bool enabled) override;
    void SetGamesCappedByAdType(bool enabled) override;
    void SetCampaignsInRowLimit(int value) override;
    void SetCreativeInRowLimit(int value) override;
    void SetGameInRowLimit(int value) override;
    void SetCappingPerCampaign(int value) override;
    void SetCappingPerCreative(int value) override;
    void SetCappingPerGame(int value) override;
    void Print(const std::string& tag, const std::string& message) override;
    void SetProductionAppId(const std::string& id) override;
    void SetInstallTrackingUrl(const std::string& url) override;
    void SetStaticEvents(const std::string& obj_name, const std::vector<std::string>& methods) override;
    void SetVideoInterstitialEvents(const std::string& obj_name, const std::vector<std::string>& methods) override;
    void SetVideoEvents(const std::string& obj_name, const std::vector<std::string>& methods) override;
    void SetPanelEvents(const std::string& obj_name, const std::vector<std::string>& methods) override;
    void SetProductionAppIdRequest(const std::string& obj_name, const std::string& method) override;
    using InterfaceNativeBridge::SetProductionAppIdRequest;

    engine::JavaObject nativeBridge;
    engine::JavaObject activity;
    engine::JavaObject context;

private:
    enum Needs { BRIDGE = 0, ACTIVITY = 1, CONTEXT = 2, BOTH = 3 };
    // The bridge class's static method, when the bridge object and what `needs` names exist.
    void Call(const char* method, std::vector<engine::JavaValue> args, int needs = BRIDGE);
    void Register(const char* method, const std::string& obj_name, const std::vector<std::string>& methods);
};

}  // namespace hairsalon
