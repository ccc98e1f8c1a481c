#include "src/publisher/ads/AdService.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "src/publisher/ads/AdServices.h"

namespace hairsalon {

std::vector<std::string> AdService::GetVersions() { return {}; }

void AdService::Init() {}

bool AdService::LoadAd(AdData& ad, const AdPreferences* ad_load_preferences) { return true; }

void AdService::HidePanelAd(bool show_animation) {}

void AdService::HideBannerAd() {}

bool AdService::ShowAd(AdData& ad) {
    ad_showing = &ad;
    location_showing = ad.ad_location;
    return true;
}

void AdService::Update() {
    if (state == STATE_ENABLED) {
        ad_failed_timeout = AD_FAILED_TIMEOUT_ANDROID;
    } else if (state == STATE_SHOWING_AD) {
        // Frames are rendered behind the ad, so the network is not showing it after all and
        // will not report back. Nothing was watched: the show ends as not completed.
        ad_failed_timeout -= engine::Time::deltaTime();
        if (ad_failed_timeout <= 0) {
            engine::Log::Info("AdService: removed the show lock of " + title);
            AdCompleted(false);
        }
    }
}

namespace {

bool Matches(const AdData& ad, const std::optional<std::string>& key, const std::string& type) {
    return ad.type == type && (!key || ad.key == *key);
}

}  // namespace

template <class F>
void AdService::ForMatching(const std::optional<std::string>& key, const std::string& type, F&& f) {
    for (const std::shared_ptr<AdData>& ad : ads) {
        if (Matches(*ad, key, type)) f(*ad);
    }
}

void AdService::SetAdLoaded(const std::optional<std::string>& key, const std::string& type) {
    ForMatching(key, type, [](AdData& ad) { ad.SetLoaded(); });
}

void AdService::SetAdEmpty(const std::optional<std::string>& key, const std::string& type) {
    ForMatching(key, type, [](AdData& ad) { ad.SetEmpty(); });
}

void AdService::SetAdFailedToLoad(const std::optional<std::string>& key, const std::string& type) {
    ForMatching(key, type, [](AdData& ad) { ad.SetFailedToLoad(); });
}

void AdService::SetAdShown(const std::optional<std::string>& key, const std::string& type) {}

int AdService::GetAdState(const std::optional<std::string>& key, const std::string& type) const {
    for (const std::shared_ptr<AdData>& ad : ads) {
        if (Matches(*ad, key, type)) return ad->state;
    }
    return -1;
}

void AdService::AdStarted() { ad_started = true; }

void AdService::AdCompleted(bool completed) {
    state = STATE_ENABLED;
    ad_completed = completed;
}

bool AdService::CanShowAd(const AdData& ad) const { return state == STATE_ENABLED; }

void AdService::UpdateSessionAdStats(const std::string& event_type, const std::string& ad_type) {
    if (event_type != EVENT_SHOW) return;
    if (ad_type == AdData::TYPE_INTERSTITIAL) {
        ++AdServices::interstitials_shown_;
    } else if (ad_type == AdData::TYPE_INTERSTITIAL_VIDEO) {
        ++AdServices::interstitial_videos_shown_;
    } else if (ad_type == AdData::TYPE_VIDEO) {
        ++AdServices::rewarded_videos_shown_;
    } else {
        return;
    }
    ++AdServices::total_shown_;
}

}  // namespace hairsalon
