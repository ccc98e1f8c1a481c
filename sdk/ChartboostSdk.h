#pragma once
// ChartboostSdk: a stand-in for the Chartboost SDK, with the calls and the delegate events its
// adapter uses. Ads are cached and shown by location name; a failed cache says so only
// through its delegate's failure events. What its network does is the stand-in scenario's.
#include <string>
#include <vector>

namespace sdk {

class ChartboostDelegate {
public:
    virtual ~ChartboostDelegate() = default;
    // Asked before an ad goes up; false keeps it down.
    virtual bool shouldDisplayInterstitial(const std::string& location) { return true; }
    virtual void didCacheInterstitial(const std::string& location) {}
    virtual void didFailToLoadInterstitial(const std::string& location, const std::string& error) {}
    virtual void didClickInterstitial(const std::string& location) {}
    virtual void didCloseInterstitial(const std::string& location) {}
    virtual void didDismissInterstitial(const std::string& location) {}
    virtual bool shouldDisplayRewardedVideo(const std::string& location) { return true; }
    virtual void didCacheRewardedVideo(const std::string& location) {}
    virtual void didFailToLoadRewardedVideo(const std::string& location, const std::string& error) {}
    virtual void willDisplayVideo(const std::string& location) {}
    virtual void didClickRewardedVideo(const std::string& location) {}
    virtual void didCompleteRewardedVideo(const std::string& location, int reward) {}
    virtual void didCloseRewardedVideo(const std::string& location) {}
    virtual void didDismissRewardedVideo(const std::string& location) {}
};

class ChartboostSdk {
public:
    static constexpr const char* VERSION = "8.1.0";

    static void setAmazonMode();
    // Starts the SDK with the application's credentials.
    static void start(const std::string& app_id, const std::string& app_signature);
    static void setDelegate(ChartboostDelegate* delegate);
    static void cacheInterstitial(const std::string& location);
    static bool hasInterstitial(const std::string& location);
    static void showInterstitial(const std::string& location);
    static void cacheRewardedVideo(const std::string& location);
    static bool hasRewardedVideo(const std::string& location);
    static void showRewardedVideo(const std::string& location);

    static const std::vector<std::string>& calls();
    static bool started();
};

}  // namespace sdk
