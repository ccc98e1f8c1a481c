#pragma once
// PellimoWrapper: the adapter of the publisher's own ad network, served by its native SDK
// through the PellimoAds facade. Interstitials, interstitial videos, rewarded videos (one
// video cache for both) and panels; a panel is put up without the mediation's showing state.
#include <string>
#include <vector>

#include "src/publisher/ads/NetworkAdapter.h"
#include "src/publisher/ads/PellimoAdsEvent.h"
#include "src/publisher/ads/PellimoAdsEventList.h"

namespace hairsalon {

class PellimoWrapper : public NetworkAdapter {
public:
    // The publisher's shared data suite, handed to the SDK when set.
    static inline std::string shared_data_name;

    PellimoWrapper();
    ~PellimoWrapper() override;

    void Init() override;
    void HidePanelAd(bool show_animation) override;

protected:
    bool Load(AdData& ad, const AdPreferences* ad_load_preferences) override;
    bool Show(AdData& ad) override;

private:
    void Subscribe();
    void OnEvent(const PellimoAdsEvent& event);
    void Loaded(std::initializer_list<const char*> types, const char* tracked);
    void Error(const PellimoAdsEvent& event, const char* type);
    void Track(const char* event_type, const char* ad_type);

    std::vector<std::pair<PellimoAdsEventList*, int>> subscriptions_;
};

}  // namespace hairsalon
