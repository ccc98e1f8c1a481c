#pragma once
// TrackingAdService: an ad network adapter without a network, for runs that look at what the
// services report: its ads load at once and run for half a second of frames, and it tracks
// each step ("load", "show", "finished") as a real adapter does.
#include "src/publisher/ads/AdData.h"
#include "src/publisher/ads/AdService.h"

namespace testing_support {

class TrackingAdService : public hairsalon::AdService {
public:
    static constexpr int SHOW_FRAMES = 30;

    explicit TrackingAdService(int id = SERVICE_PELLIMO) { service_id = id; }
    void Init() override { state = STATE_ENABLED; }
    bool LoadAd(hairsalon::AdData& ad, const hairsalon::AdPreferences*) override {
        if (ad.state != hairsalon::AdData::STATE_EMPTY) return false;
        ad.SetStartedLoading();
        SetAdLoaded(ad.key, ad.type);
        TrackEvent(EVENT_LOADED, ad.ad_location, ad.type);
        return true;
    }
    bool ShowAd(hairsalon::AdData& ad) override {
        AdService::ShowAd(ad);
        state = STATE_SHOWING_AD;
        AdStarted();
        TrackEvent(EVENT_SHOW, location_showing, ad.type);
        frames_ = SHOW_FRAMES;
        return true;
    }
    void Update() override {
        if (state == STATE_SHOWING_AD && --frames_ <= 0) {
            AdCompleted(true);
            TrackEvent(EVENT_FINISHED, location_showing, ad_showing->type);
            SetAdEmpty(ad_showing->key, ad_showing->type);
        }
        AdService::Update();
    }

private:
    int frames_ = 0;
};

}  // namespace testing_support
