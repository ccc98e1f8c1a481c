#include "src/publisher/ads/AdServices.h"

#include "engine/core/Log.h"
#include "engine/core/ResetRegistry.h"

namespace hairsalon {

bool AdServices::CanShowAd(const AdLocationKeyword& location) {
    // No mediation yet: nothing can be served anywhere.
    return false;
}

void AdServices::SetRequestObserver(std::function<void(const AdLocationKeyword&)> observer) {
    observer_ = std::move(observer);
}

void AdServices::Reset() {
    state_ = STATE_DISABLED;
    interstitials_shown_ = interstitial_videos_shown_ = rewarded_videos_shown_ = total_shown_ = 0;
    observer_ = nullptr;
}

namespace {
const bool kResetRegistered = engine::ResetRegistry::Register("AdServices", [] { AdServices::Reset(); });
}  // namespace

bool AdServices::ShowAd(const AdLocationKeyword& location, OnAdFinished callback) {
    if (observer_) observer_(location);
    if (state_ != STATE_ENABLED || !CanShowAd(location)) {
        engine::Log::Debug("AdServices: no ad at " + location.getKeyword());
        return false;
    }
    return false;
}

}  // namespace hairsalon
