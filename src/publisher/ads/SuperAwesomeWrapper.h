#pragma once
// SuperAwesomeWrapper: the adapter of SuperAwesome. Interstitials and videos; a unit's key is a
// list of placement ids separated by ";" (an entry that is not a whole number counts as 0).
// Every ten seconds it looks whether an empty unit's placements have an ad after all.
#include <string>
#include <vector>

#include "sdk/SuperAwesomeSdk.h"
#include "src/publisher/ads/NetworkAdapter.h"

namespace hairsalon {

class SuperAwesomeWrapper : public NetworkAdapter {
public:
    static constexpr double AVAILABILITY_TIME_LIMIT = 10;

    SuperAwesomeWrapper();
    ~SuperAwesomeWrapper() override;

    void SetData(const AppConfigAdNetwork& data) override;
    std::vector<std::string> GetVersions() override;
    void Init() override;
    void Update() override;

    // The placement ids of a unit key.
    static std::vector<int> PlacementIds(const std::string& key);

    double availability_timeout = AVAILABILITY_TIME_LIMIT;
    std::string app_key;
    AdData* interstitial_ad = nullptr;  // the first unit of each type asked to load
    AdData* rewarded_video_ad = nullptr;

protected:
    bool Load(AdData& ad, const AdPreferences* ad_load_preferences) override;
    bool Show(AdData& ad) override;

private:
    static sdk::SAPlayer& PlayerFor(const std::string& type);
    void OnEvent(const char* type, int placement_id, sdk::SAEvent event);
    void CheckAvailability();
    void Track(const char* event_type, const char* ad_type) { TrackEvent(event_type, location_showing, ad_type); }
};

}  // namespace hairsalon
