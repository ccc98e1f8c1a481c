/*
 * Declares the link between the mediation, which drives the public and protected overrides, and
 * the Chartboost SDK, which calls the private delegate overrides. Requests go out through Load and
 * Show, and their outcomes come back later as events carrying a location string.
 */
#pragma once
// ChartboostWrapper: the adapter of Chartboost. Interstitials and rewarded videos, cached and
// shown at the Chartboost location a unit's key names.
#include <string>
#include <vector>

#include "sdk/ChartboostSdk.h"
#include "src/publisher/ads/NetworkAdapter.h"

namespace hairsalon {

// The delegate base is private, so other code cannot treat the adapter as a delegate or call its
// events; the class itself can still pass this to the SDK.
class ChartboostWrapper : public NetworkAdapter, private sdk::ChartboostDelegate {
public:
    ChartboostWrapper();
    ~ChartboostWrapper() override;

    void SetData(const AppConfigAdNetwork& data) override;
    std::vector<std::string> GetVersions() override;
    void Init() override;

    // Both are filled by SetData and read by Init, so changing them after Init has started the SDK
    // has no effect on it.
    std::string app_id;
    std::string app_signature;

protected:
    bool Load(AdData& ad, const AdPreferences* ad_load_preferences) override;
    bool Show(AdData& ad) override;

private:
    // The unit's Chartboost location: its key, or its older-audience key.
    static std::string LocationOf(const AdData& ad);
    void Track(const char* event_type, const char* ad_type) { TrackEvent(event_type, location_showing, ad_type); }
    // Shared end of both didCache events: marks the matching units loaded, then tracks one loaded
    // event however many matched.
    void Cached(const std::string& location, const char* type);

    bool shouldDisplayInterstitial(const std::string& location) override;
    void didCacheInterstitial(const std::string& location) override;
    void didFailToLoadInterstitial(const std::string& location, const std::string& error) override;
    void didClickInterstitial(const std::string& location) override;
    void didCloseInterstitial(const std::string& location) override;
    void didDismissInterstitial(const std::string& location) override;
    bool shouldDisplayRewardedVideo(const std::string& location) override;
    void didCacheRewardedVideo(const std::string& location) override;
    void didFailToLoadRewardedVideo(const std::string& location, const std::string& error) override;
    void willDisplayVideo(const std::string& location) override;
    void didClickRewardedVideo(const std::string& location) override;
    void didCompleteRewardedVideo(const std::string& location, int reward) override;
    void didCloseRewardedVideo(const std::string& location) override;
    void didDismissRewardedVideo(const std::string& location) override;
};

}  // namespace hairsalon
