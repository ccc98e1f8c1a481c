#pragma once
// KidozSdk: a stand-in for the Kidoz SDK's interstitial and rewarded ads, with the calls and
// the listener events their adapter uses. The SDK is started outside the adapter; here it is
// ready from the start. What its network does is the stand-in scenario's.
#include <string>
#include <vector>

namespace sdk {

class KidozListener {
public:
    virtual ~KidozListener() = default;
    virtual void onInterstitialOpen() {}
    virtual void onInterstitialClose() {}
    virtual void onInterstitialReady() {}
    virtual void onInterstitialLoadFailed() {}
    virtual void onInterstitialNoOffers() {}
    virtual void onRewardedOpen() {}
    virtual void onRewardedClose() {}
    virtual void onRewardedReady() {}
    virtual void onRewardedLoadFailed() {}
    virtual void onRewardedNoOffers() {}
    virtual void onRewardReceived() {}
    virtual void onRewardedVideoStarted() {}
};

class KidozSdk {
public:
    static constexpr const char* VERSION = "8.9.0";

    static void setListener(KidozListener* listener);
    // Loads an ad; with auto_show it goes up as soon as it is ready.
    static void loadInterstitialAd(bool auto_show);
    static void loadRewardedAd(bool auto_show);
    static void showInterstitial();
    static void showRewarded();

    static const std::vector<std::string>& calls();
};

}  // namespace sdk
