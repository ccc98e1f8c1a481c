/*
 * Passes load and show requests to the Kidoz SDK and reports its callbacks to the ad service.
 * SetData stores both credentials, and Init checks them and registers the adapter as the listener.
 * The completed flag carries a show's result from the open, start or reward callback to the close
 * callback, which ends the show at once with whatever the flag then holds.
 */
#include "src/publisher/ads/KidozWrapper.h"

#include "src/publisher/config/AppConfigAdNetwork.h"
#include "src/publisher/console/SDKDebug.h"

namespace hairsalon {
namespace {

using sdk::KidozSdk;

constexpr SDKDebug::ServiceName kChannel = SDKDebug::ServiceName::Kidoz;
const char* const kInterstitial = AdData::TYPE_INTERSTITIAL;
const char* const kVideo = AdData::TYPE_VIDEO;

}  // namespace

KidozWrapper::KidozWrapper() : NetworkAdapter(SERVICE_KIDOZ, "Kidoz", kChannel, {kInterstitial, kVideo}) {}

KidozWrapper::~KidozWrapper() {
    // Only Init registers the listener, and it enables the adapter in the same step, so one still
    // disabled has nothing to take back.
    if (state != STATE_DISABLED) KidozSdk::setListener(nullptr);
}

void KidozWrapper::SetData(const AppConfigAdNetwork& data) {
    AdService::SetData(data);
    dev_id = KeyInForce(data.settings.key1, data.settings.key1_no_comp);
    token = KeyInForce(data.settings.key2, data.settings.key2_no_comp);
}

std::vector<std::string> KidozWrapper::GetVersions() { return {std::string("Kidoz SDK: ") + KidozSdk::VERSION}; }

void KidozWrapper::Init() {
    // Both credentials are required; with either one empty the listener is not registered and the
    // state does not change.
    if (dev_id.empty() || token.empty()) {
        Line("No developer id or token, not initialized");
        return;
    }
    KidozSdk::setListener(this);
    Line("Initialized");
    state = STATE_ENABLED;
}

bool KidozWrapper::Load(AdData& ad, const AdPreferences*) {
    // Marked before the SDK is called, so a ready callback arriving during the call has the last
    // word and is not overwritten by the loading state.
    ad.SetStartedLoading();
    if (ad.type == kInterstitial) {
        Line("Load interstitial ad");
        KidozSdk::loadInterstitialAd(false);
    } else {
        Line("Load rewarded ad");
        KidozSdk::loadRewardedAd(false);
    }
    return true;
}

bool KidozWrapper::Show(AdData& ad) {
    // The unit is used up by the attempt itself and can be loaded again even if the SDK call
    // throws.
    ad.SetEmpty();
    if (ad.type == kInterstitial) {
        Line("Show interstitial ad");
        KidozSdk::showInterstitial();
    } else {
        Line("Show rewarded ad");
        KidozSdk::showRewarded();
    }
    // Reached only when the SDK call returned; on an exception ShowAd puts the earlier state back.
    state = STATE_SHOWING_AD;
    return true;
}

void KidozWrapper::onInterstitialOpen() {
    Line("Event interstitial opened");
    AdStarted();
    // An interstitial earns no reward, so opening it is enough. ShowAd cleared the flag, so a
    // close with no open before it reports false.
    completed = true;
    Track(EVENT_SHOW, kInterstitial);
}

void KidozWrapper::onInterstitialClose() {
    Line("Event interstitial closed");
    AdCompleted(completed);
    Track(EVENT_FINISHED, kInterstitial);
}

void KidozWrapper::onInterstitialReady() {
    Line("Event interstitial ready");
    SetAdLoaded(std::nullopt, kInterstitial);
    Track(EVENT_LOADED, kInterstitial);
}

void KidozWrapper::onInterstitialLoadFailed() { Line("Event interstitial load failed"); }
void KidozWrapper::onInterstitialNoOffers() { Line("Event interstitial no offers"); }
void KidozWrapper::onRewardedOpen() { Line("Event rewarded opened"); }

// The show starts here and not at onRewardedOpen, which only writes a line. From this point a
// reward has to arrive before the close for the show to end as completed.
void KidozWrapper::onRewardedVideoStarted() {
    Line("Event rewarded video started");
    AdStarted();
    completed = false;
    Track(EVENT_SHOW, kVideo);
}

void KidozWrapper::onRewardReceived() {
    Line("Event rewarded done");
    Rewarded();
}

// There is no waiting for a late reward here: one that comes after the close goes through
// Rewarded, separately from the result given now.
void KidozWrapper::onRewardedClose() {
    Line("Event rewarded closed");
    AdCompleted(completed);
    Track(EVENT_FINISHED, kVideo);
}

void KidozWrapper::onRewardedReady() {
    Line("Event rewarded ready");
    SetAdLoaded(std::nullopt, kVideo);
    Track(EVENT_LOADED, kVideo);
}

void KidozWrapper::onRewardedLoadFailed() { Line("Event rewarded load failed"); }
void KidozWrapper::onRewardedNoOffers() { Line("Event rewarded no offers"); }

}  // namespace hairsalon
