#pragma once
// KidozWrapper: the adapter of Kidoz. Interstitials and rewarded ads; the Kidoz SDK is started
// outside the adapter, which only needs both credentials to be set.
#include <string>
#include <vector>

#include "sdk/KidozSdk.h"
#include "src/publisher/ads/NetworkAdapter.h"

namespace hairsalon {

class KidozWrapper : public NetworkAdapter, private sdk::KidozListener {
public:
    KidozWrapper();
    ~KidozWrapper() override;

    void SetData(const AppConfigAdNetwork& data) override;
    std::vector<std::string> GetVersions() override;
    void Init() override;

    std::string dev_id;
    std::string token;

protected:
    bool Load(AdData& ad, const AdPreferences* ad_load_preferences) override;
    bool Show(AdData& ad) override;

private:
    void Track(const char* event_type, const char* ad_type) { TrackEvent(event_type, location_showing, ad_type); }

    void onInterstitialOpen() override;
    void onInterstitialClose() override;
    void onInterstitialReady() override;
    void onInterstitialLoadFailed() override;
    void onInterstitialNoOffers() override;
    void onRewardedOpen() override;
    void onRewardedClose() override;
    void onRewardedReady() override;
    void onRewardedLoadFailed() override;
    void onRewardedNoOffers() override;
    void onRewardReceived() override;
    void onRewardedVideoStarted() override;
};

}  // namespace hairsalon
