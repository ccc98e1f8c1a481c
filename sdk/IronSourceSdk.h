#pragma once
// IronSourceSdk: a stand-in for the IronSource mediation SDK, with the calls and the events
// its adapter uses. It loads rewarded videos by itself once started (and again after each
// show or failure) and reports their availability; interstitials and banners load on
// request. What its network does is the stand-in scenario's (AdScenario).
#include <string>
#include <vector>

namespace sdk {

// The SDK's events; the adapter overrides what it listens to.
class IronSourceListener {
public:
    virtual ~IronSourceListener() = default;
    virtual void onInterstitialAdReady() {}
    virtual void onInterstitialAdLoadFailed(const std::string& error) {}
    virtual void onInterstitialAdOpened() {}
    virtual void onInterstitialAdClicked() {}
    virtual void onInterstitialAdShowSucceeded() {}
    virtual void onInterstitialAdShowFailed(const std::string& error) {}
    virtual void onInterstitialAdClosed() {}
    virtual void onRewardedVideoAvailabilityChanged(bool available) {}
    virtual void onRewardedVideoAdOpened() {}
    virtual void onRewardedVideoAdStarted() {}
    virtual void onRewardedVideoAdClicked() {}
    virtual void onRewardedVideoAdEnded() {}
    virtual void onRewardedVideoAdRewarded() {}
    virtual void onRewardedVideoAdShowFailed(const std::string& error) {}
    virtual void onRewardedVideoAdClosed() {}
    virtual void onBannerAdLoaded() {}
    virtual void onBannerAdLoadFailed(const std::string& error) {}
    virtual void onBannerAdClicked() {}
    virtual void onBannerAdScreenPresented() {}
    virtual void onBannerAdScreenDismissed() {}
    virtual void onBannerAdLeftApplication() {}
};

class IronSourceSdk {
public:
    enum class BannerSize { Banner, Large, Smart };
    enum class BannerPosition { Top, Bottom };

    static constexpr const char* VERSION = "7.0.4.1";
    // The networks it mediates here and their SDK and adapter versions.
    static std::vector<std::string> MediatedVersions();

    static void setConsent(bool consent);
    static void setMetaData(const std::string& key, const std::string& value);
    static void init(const std::string& app_key);
    static void validateIntegration();
    static void onApplicationPause(bool paused);
    static void loadInterstitial();
    static bool isInterstitialReady();
    static void showInterstitial();
    static bool isRewardedVideoAvailable();
    static void showRewardedVideo();
    static void loadBanner(BannerSize size, BannerPosition position);
    static void displayBanner();
    static void hideBanner();
    static void setListener(IronSourceListener* listener);

    // What the stand-in was told, in order ("init test-key", "setMetaData do_not_sell=true", ...).
    static const std::vector<std::string>& calls();
    static bool initialized();
};

}  // namespace sdk
