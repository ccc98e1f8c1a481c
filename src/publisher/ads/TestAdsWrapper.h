#pragma once
// TestAdsWrapper: the development ad network, without a network: every unit of a type it
// serves loads at once, and a shown ad is the placeholder screen of TestAdsController, up
// until a child closes it or its countdown ends. Brought into use with the configuration
// record GetAdnetworkParameters builds.
#include "src/publisher/ads/NetworkAdapter.h"
#include "src/publisher/config/AppConfigAdNetwork.h"

namespace hairsalon {

class TestAdsWrapper : public NetworkAdapter {
public:
    static constexpr int TRIES_LIMIT = 5;

    TestAdsWrapper();
    ~TestAdsWrapper() override;

    void Init() override;
    void Update() override;

    // The network record of the test network: id 100, keyword "testads", title "Test Ads",
    // enabled, no keys, not in test mode, older audiences allowed, no attempt budgets.
    static AppConfigAdNetwork GetAdnetworkParameters();

    int tries_counter = 0;
    bool try_show_ad = false;

protected:
    bool Load(AdData& ad, const AdPreferences* ad_load_preferences) override;
    bool Show(AdData& ad) override;

private:
    void OnClosed(bool completed);
};

}  // namespace hairsalon
