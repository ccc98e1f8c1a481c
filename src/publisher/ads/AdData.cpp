/*
 * Moves an ad unit between empty, loading and loaded, and works out when it may be requested
 * again. AdServices::Preload runs down preload_timeout, then either fails a load still pending or
 * requests a new one if CanLoadAd agrees. The attempt counter feeds both the back-off and the
 * budget.
 */
#include "src/publisher/ads/AdData.h"

#include <cmath>

#include "src/publisher/ads/AdService.h"

namespace hairsalon {

AdData::AdData(int network_id, std::string unit_key, std::string unit_key_no_comp, std::string unit_type,
               AdLocation* location)
    : ad_network_id(network_id),
      ad_location(location),
      key(std::move(unit_key)),
      key_no_comp(std::move(unit_key_no_comp)),
      type(std::move(unit_type)) {}

void AdData::SetAdService(AdService* service) {
    ad_service = service;
    SetMaxAttempts();
}

void AdData::SetMaxAttempts() {
    if (!ad_service) return;
    if (type == TYPE_INTERSTITIAL) {
        max_attempts = ad_service->max_interstitial_attempts;
    } else if (type == TYPE_INTERSTITIAL_VIDEO) {
        max_attempts = ad_service->max_interstitial_video_attempts;
    } else if (type == TYPE_VIDEO) {
        max_attempts = ad_service->max_rewarded_video_attempts;
    } else if (type == TYPE_PANEL) {
        max_attempts = ad_service->max_panel_attempts;
    } else if (type == TYPE_BANNER) {
        max_attempts = ad_service->max_banner_attempts;
    }
}

void AdData::SetStartedLoading() {
    preload_timeout = LOADING_TIMEOUT;
    state = STATE_LOADING;
}

// From -1 the next SetEmpty brings attempt to 0, so a unit emptied after a success waits 0 seconds
// and has its full budget again.
void AdData::SetLoaded() {
    attempt = -1;
    state = STATE_LOADED;
}

// The failure is counted before the wait is taken: a new unit's first failure gives attempt 1 and
// 3 seconds, its second gives 2 and 6.
void AdData::SetEmpty() {
    state = STATE_EMPTY;
    attempt += 1;
    preload_timeout = GetTimeoutLenght(attempt);
}

void AdData::SetFailedToLoad() { SetEmpty(); }

double AdData::GetTimeoutLenght(int n) {
    if (n <= 0) return 0;
    // A double: the wait keeps doubling without overflowing (it only becomes very long).
    return std::ldexp(DEFAULT_TIMEOUT_LENGHT, n - 1);
}

bool AdData::CanLoadAd() const { return max_attempts < 0 || attempt < max_attempts; }

void AdData::UpdateAdLocation(AdLocation* location) { ad_location = location; }

}  // namespace hairsalon
