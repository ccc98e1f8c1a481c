/*
 * Turns the mediation's load and show requests into calls on the Chartboost SDK, and the SDK's
 * delegate events back into unit state, show state and tracking. SetData must run before Init,
 * which needs both credentials and registers this object as the delegate. Load and Show only start
 * the work: a cached event later marks the units loaded, and a dismissed event ends the show. The
 * SDK speaks of location strings rather than units, so LocationOf gives the string for each
 * request and Cached uses it to find the units again.
 */
#include "src/publisher/ads/ChartboostWrapper.h"

#include "src/publisher/config/AppConfig.h"
#include "src/publisher/config/AppConfigAdNetwork.h"
#include "src/publisher/console/SDKDebug.h"

namespace hairsalon {
namespace {

using sdk::ChartboostSdk;

constexpr SDKDebug::ServiceName kChannel = SDKDebug::ServiceName::Chartboost;
const char* const kInterstitial = AdData::TYPE_INTERSTITIAL;
const char* const kVideo = AdData::TYPE_VIDEO;

}  // namespace

ChartboostWrapper::ChartboostWrapper() : NetworkAdapter(SERVICE_CHARTBOOST, "Chartboost", kChannel, {kInterstitial, kVideo}) {}

// The SDK keeps the raw pointer that Init gave it, so it is cleared here; otherwise a later event
// would call into a destroyed object.
ChartboostWrapper::~ChartboostWrapper() { ChartboostSdk::setDelegate(nullptr); }

void ChartboostWrapper::SetData(const AppConfigAdNetwork& data) {
    AdService::SetData(data);
    app_id = KeyInForce(data.settings.key1, data.settings.key1_no_comp);
    app_signature = KeyInForce(data.settings.key2, data.settings.key2_no_comp);
}

std::vector<std::string> ChartboostWrapper::GetVersions() { return {std::string("Chartboost SDK: ") + ChartboostSdk::VERSION}; }

void ChartboostWrapper::Init() {
    // Both values come from SetData. With either one empty the SDK is not started, no delegate is
    // set and state is left as it was.
    if (app_id.empty() || app_signature.empty()) {
        Line("No app id or signature, not initialized");
        return;
    }
    if (AppConfig::platform_name() == AppConfig::PLATFORM_NAME_AMAZON) ChartboostSdk::setAmazonMode();
    ChartboostSdk::start(app_id, app_signature);
    ChartboostSdk::setDelegate(this);
    Line("Initialized");
    state = STATE_ENABLED;
}

std::string ChartboostWrapper::LocationOf(const AdData& ad) {
    return KeyInForce(ad.key, ad.key_no_comp);
}

// True means only that the request was handed to the SDK, not that an ad is ready; that is heard
// later through the didCache events.
bool ChartboostWrapper::Load(AdData& ad, const AdPreferences*) {
    ad.SetStartedLoading();
    if (ad.type == kInterstitial) {
        Line("Cache interstitial at " + LocationOf(ad));
        ChartboostSdk::cacheInterstitial(LocationOf(ad));
    } else {
        Line("Cache rewarded video at " + LocationOf(ad));
        ChartboostSdk::cacheRewardedVideo(LocationOf(ad));
    }
    return true;
}

bool ChartboostWrapper::Show(AdData& ad) {
    // A cached ad serves one show, so the unit is emptied here and has to be loaded again before
    // its next one.
    ad.SetEmpty();
    if (ad.type == kInterstitial) {
        Line("Show interstitial at " + LocationOf(ad));
        ChartboostSdk::showInterstitial(LocationOf(ad));
    } else {
        Line("Show rewarded video at " + LocationOf(ad));
        ChartboostSdk::showRewardedVideo(LocationOf(ad));
    }
    state = STATE_SHOWING_AD;
    return true;
}

// Marks each unit of this type whose location matches, so two interstitial units sharing a key
// both become loaded from one event. The type is compared too, because an interstitial and a video
// may use the same location name.
void ChartboostWrapper::Cached(const std::string& location, const char* type) {
    for (const auto& ad : ads)
        if (ad->type == type && LocationOf(*ad) == location) ad->SetLoaded();
    Track(EVENT_LOADED, type);
}

bool ChartboostWrapper::shouldDisplayInterstitial(const std::string& location) {
    Line("Event should display interstitial at " + location);
    AdStarted();
    Track(EVENT_SHOW, kInterstitial);
    return true;
}

void ChartboostWrapper::didCacheInterstitial(const std::string& location) {
    Line("Event cached interstitial at " + location);
    Cached(location, kInterstitial);
}

// A failed cache is ended by the mediation's loading watchdog.
void ChartboostWrapper::didFailToLoadInterstitial(const std::string& location, const std::string& error) {
    Line("Event interstitial failed to load at " + location + ": " + error);
}

void ChartboostWrapper::didClickInterstitial(const std::string& location) {
    Line("Event interstitial clicked at " + location);
    Track(EVENT_CLICK, kInterstitial);
}

void ChartboostWrapper::didCloseInterstitial(const std::string& location) { Line("Event interstitial closed at " + location); }

// An interstitial has no reward to earn, so its dismissal counts as a full view, however soon the
// player closed it.
void ChartboostWrapper::didDismissInterstitial(const std::string& location) {
    Line("Event interstitial dismissed at " + location);
    completed = true;
    AdCompleted(true);
    Track(EVENT_FINISHED, kInterstitial);
}

bool ChartboostWrapper::shouldDisplayRewardedVideo(const std::string& location) {
    Line("Event should display rewarded video at " + location);
    AdStarted();
    // Clears the result of the previous show; without this, a video abandoned after an earlier
    // completed ad would be reported as watched.
    completed = false;
    Track(EVENT_SHOW, kVideo);
    return true;
}

void ChartboostWrapper::didCacheRewardedVideo(const std::string& location) {
    Line("Event cached rewarded video at " + location);
    Cached(location, kVideo);
}

void ChartboostWrapper::didFailToLoadRewardedVideo(const std::string& location, const std::string& error) {
    Line("Event rewarded video failed to load at " + location + ": " + error);
}

void ChartboostWrapper::willDisplayVideo(const std::string& location) { Line("Event will display video at " + location); }

void ChartboostWrapper::didClickRewardedVideo(const std::string& location) {
    Line("Event rewarded video clicked at " + location);
    Track(EVENT_CLICK, kVideo);
}

void ChartboostWrapper::didCompleteRewardedVideo(const std::string& location, int reward) {
    Line("Event rewarded video completed at " + location);
    Rewarded();
}

// Logged only: the show ends at the dismissed event, so ending it here as well would report it
// twice.
void ChartboostWrapper::didCloseRewardedVideo(const std::string& location) {
    Line("Event rewarded video closed at " + location);
}

void ChartboostWrapper::didDismissRewardedVideo(const std::string& location) {
    Line("Event rewarded video dismissed at " + location);
    // Passes on what has been recorded since the display event: if nothing set completed in
    // between, the show is reported as not watched.
    AdCompleted(completed);
    Track(EVENT_FINISHED, kVideo);
}

}  // namespace hairsalon
