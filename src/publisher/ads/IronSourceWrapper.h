#pragma once
// IronSourceWrapper: the adapter of IronSource mediation. Interstitials, rewarded videos (which
// the SDK loads by itself) and banners. A rewarded video's reward may come after its close:
// the adapter waits up to four frames for it before it ends the show.
#include <string>
#include <vector>

#include "sdk/IronSourceSdk.h"
#include "src/publisher/ads/NetworkAdapter.h"

namespace hairsalon {

class IronSourceWrapper : public NetworkAdapter, private sdk::IronSourceListener {
public:
    static constexpr int WAIT_ITERATION_LIMIT = 3;

    IronSourceWrapper();
    ~IronSourceWrapper() override;

    void SetData(const AppConfigAdNetwork& data) override;
    std::vector<std::string> GetVersions() override;
    void Init() override;
    void HideBannerAd() override;
    void Update() override;
    // The application's pause and resume, for the SDK.
    void OnApplicationPause(bool paused);

    std::string APP_KEY;
    bool wait_for_reward = false;
    int iteration_count = 0;

protected:
    bool Load(AdData& ad, const AdPreferences* ad_load_preferences) override;
    bool Show(AdData& ad) override;

private:
    void Track(const char* event_type, const char* ad_type) { TrackEvent(event_type, location_showing, ad_type); }

    void onInterstitialAdReady() override;
    void onInterstitialAdLoadFailed(const std::string& error) override;
    void onInterstitialAdOpened() override;
    void onInterstitialAdClicked() override;
    void onInterstitialAdShowSucceeded() override;
    void onInterstitialAdShowFailed(const std::string& error) override;
    void onInterstitialAdClosed() override;
    void onRewardedVideoAvailabilityChanged(bool available) override;
    void onRewardedVideoAdOpened() override;
    void onRewardedVideoAdStarted() override;
    void onRewardedVideoAdClicked() override;
    void onRewardedVideoAdEnded() override;
    void onRewardedVideoAdRewarded() override;
    void onRewardedVideoAdShowFailed(const std::string& error) override;
    void onRewardedVideoAdClosed() override;
    void onBannerAdLoaded() override;
    void onBannerAdLoadFailed(const std::string& error) override;
    void onBannerAdClicked() override;
    void onBannerAdScreenPresented() override;
    void onBannerAdScreenDismissed() override;
    void onBannerAdLeftApplication() override;
};

}  // namespace hairsalon
