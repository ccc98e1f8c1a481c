/*
 * Turns the adapter's load and show requests into IronSource SDK calls and the SDK's listener
 * callbacks back into unit states, show results and tracked events. SetData has to run before
 * Init, which reads the key it stored, and Init registers the adapter as the listener. An
 * interstitial's show ends in its close callback. A rewarded video's close only raises
 * wait_for_reward, and Update ends the show later, so Update has to keep running for a video to
 * finish.
 */
#include "src/publisher/ads/IronSourceWrapper.h"

#include "engine/core/Log.h"
#include "src/publisher/privacy/PrivacySettings.h"
#include "src/publisher/config/AppConfigAdNetwork.h"
#include "src/publisher/console/SDKDebug.h"

namespace hairsalon {
namespace {

using sdk::IronSourceSdk;

constexpr SDKDebug::ServiceName kChannel = SDKDebug::ServiceName::IronSourceMediation;
const char* const kInterstitial = AdData::TYPE_INTERSTITIAL;
const char* const kVideo = AdData::TYPE_VIDEO;
const char* const kBanner = AdData::TYPE_BANNER;

}  // namespace

IronSourceWrapper::IronSourceWrapper()
    : NetworkAdapter(SERVICE_IRONSOURCE, "IronSource", kChannel, {kInterstitial, kVideo, kBanner}) {}

// The SDK holds a plain pointer to this adapter from Init on; dropping it here keeps a late
// callback from reaching a destroyed object.
IronSourceWrapper::~IronSourceWrapper() { IronSourceSdk::setListener(nullptr); }

void IronSourceWrapper::SetData(const AppConfigAdNetwork& data) {
    AdService::SetData(data);
    // KeyInForce returns a reference into data, and the assignment copies it, so APP_KEY does not
    // depend on data living on.
    APP_KEY = KeyInForce(data.settings.key1, data.settings.key1_no_comp);
}

std::vector<std::string> IronSourceWrapper::GetVersions() {
    std::vector<std::string> versions{std::string("IronSource SDK: ") + IronSourceSdk::VERSION};
    for (const std::string& line : IronSourceSdk::MediatedVersions()) versions.push_back(line);
    return versions;
}

void IronSourceWrapper::Init() {
    // Without a key the state stays as it was, and LoadAd keeps refusing loads for as long as that
    // is STATE_DISABLED.
    if (APP_KEY.empty()) {
        Line("No app key, not initialized");
        return;
    }
    // A child under the age limit never consents, and every mediated network hears so.
    const AdNetworkPrivacy privacy = PrivacySettings::NetworkPrivacy();
    const std::string flag = privacy.child_directed_flag;
    const std::string age = privacy.age_code;
    // Consent and metadata are handed over before init, so that the SDK and the networks it
    // mediates start with them already in force.
    IronSourceSdk::setConsent(privacy.consent);
    // Sent as true whatever the privacy settings answer, unlike the entries below, which carry the
    // child flag or, for Pangle, the age code.
    IronSourceSdk::setMetaData("do_not_sell", "true");
    IronSourceSdk::setMetaData("AdMob_TFCD", flag);
    IronSourceSdk::setMetaData("AdMob_TFUA", flag);
    IronSourceSdk::setMetaData("AppLovin_AgeRestrictedUser", flag);
    IronSourceSdk::setMetaData("Pangle_COPPA", age);
    IronSourceSdk::init(APP_KEY);
    IronSourceSdk::setListener(this);
    IronSourceSdk::validateIntegration();
    engine::Log::Info("IronSource Mediation: Initialized");
    Line("Initialized");
    // Set last: if a call above throws, the adapter does not count as started.
    state = STATE_ENABLED;
}

void IronSourceWrapper::OnApplicationPause(bool paused) { IronSourceSdk::onApplicationPause(paused); }

bool IronSourceWrapper::Load(AdData& ad, const AdPreferences* preferences) {
    if (ad.type == kInterstitial) {
        Line("Load interstitial ad");
        IronSourceSdk::loadInterstitial();
    } else if (ad.type == kBanner) {
        // Returning before SetStartedLoading leaves the unit empty, and LoadAd accepts only empty
        // units, so a later call with preferences can still load it.
        if (!preferences) return false;  // a banner needs its size and place
        using Size = IronSourceSdk::BannerSize;
        const Size sizes[] = {Size::Banner, Size::Large, Size::Smart};
        const int size = preferences->banner_size;
        Line("Load banner ad");
        // The size setting is an index into sizes: 1 picks Large, while anything out of range,
        // such as -1 or 5, falls back to Banner. Any position other than TOP means the bottom.
        IronSourceSdk::loadBanner(sizes[size >= 0 && size <= 2 ? size : 0],
                                  preferences->banner_position == AdPreferences::TOP ? IronSourceSdk::BannerPosition::Top
                                                                                     : IronSourceSdk::BannerPosition::Bottom);
        // Hidden straight after the request, so the banner stays out of sight until Show calls
        // displayBanner.
        IronSourceSdk::hideBanner();
    } else {
        // Nothing is asked of the SDK here. The unit is only marked as loading, and it becomes
        // loaded through the availability callback or the poll in Update.
        Line("Rewarded video ads load by themselves");
    }
    ad.SetStartedLoading();
    return true;
}

bool IronSourceWrapper::Show(AdData& ad) {
    if (ad.type == kInterstitial) {
        if (!IronSourceSdk::isInterstitialReady()) {
            // The unit was thought loaded but the SDK has nothing to show. Marking it empty lets
            // LoadAd request it again.
            ad.SetEmpty();
            return false;
        }
        Line("Show interstitial ad");
        IronSourceSdk::showInterstitial();
        state = STATE_SHOWING_AD;
        return true;
    }
    if (ad.type == kVideo) {
        if (!IronSourceSdk::isRewardedVideoAvailable()) {
            ad.SetEmpty();
            return false;
        }
        Line("Show rewarded video ad");
        IronSourceSdk::showRewardedVideo();
        state = STATE_SHOWING_AD;
        completed = false;
        // A video is spent once shown, so its unit empties here; an interstitial's unit empties
        // only when it closes.
        ad.SetEmpty();
        return true;
    }
    if (ad.type == kBanner) {
        Line("Show banner ad");
        IronSourceSdk::displayBanner();
        return true;
    }
    return false;
}

void IronSourceWrapper::HideBannerAd() {
    Line("Hide banner ad");
    IronSourceSdk::hideBanner();
}

void IronSourceWrapper::Update() {
    AdService::Update();
    const int video = GetAdState(std::nullopt, kVideo);
    // Polling covers a video that became available without a callback moving the unit, for
    // instance after the end of a show emptied it while the SDK already had the next one.
    if ((video == AdData::STATE_EMPTY || video == AdData::STATE_LOADING) && IronSourceSdk::isRewardedVideoAvailable())
        SetAdLoaded(std::nullopt, kVideo);
    if (!wait_for_reward) return;
    // The SDK may report the reward after the close; a few frames give it the chance.
    if (!completed && iteration_count <= WAIT_ITERATION_LIMIT) {
        ++iteration_count;
        return;
    }
    Line(completed ? "Event video ad gave reward in update" : "Event video ad ended without reward");
    iteration_count = 0;
    wait_for_reward = false;
    AdCompleted(completed);
    state = STATE_ENABLED;
    Track(EVENT_FINISHED, kVideo);
    // Emptied again, because an availability callback during the show may have marked the unit
    // loaded. The next Update asks the SDK afresh.
    SetAdEmpty(std::nullopt, kVideo);
}

void IronSourceWrapper::onInterstitialAdReady() {
    Line("Event interstitial ready");
    SetAdLoaded(std::nullopt, kInterstitial);
    Track(EVENT_LOADED, kInterstitial);
}

void IronSourceWrapper::onInterstitialAdLoadFailed(const std::string& error) {
    Line("Event interstitial load failed: " + error);
    SetAdFailedToLoad(std::nullopt, kInterstitial);
}

void IronSourceWrapper::onInterstitialAdOpened() {
    Line("Event interstitial opened");
    AdStarted();
    Track(EVENT_SHOW, kInterstitial);
}

void IronSourceWrapper::onInterstitialAdClicked() {
    Line("Event interstitial clicked");
    Track(EVENT_CLICK, kInterstitial);
}

void IronSourceWrapper::onInterstitialAdShowSucceeded() { Line("Event interstitial show succeeded"); }

// A show that failed ends the show, unwatched.
void IronSourceWrapper::onInterstitialAdShowFailed(const std::string& error) {
    Line("Event interstitial show failed: " + error);
    AdCompleted(false);
}

void IronSourceWrapper::onInterstitialAdClosed() {
    Line("Event interstitial closed");
    // An interstitial has no reward to wait for, so closing it counts as completion.
    AdCompleted(true);
    state = STATE_ENABLED;
    Track(EVENT_FINISHED, kInterstitial);
    // Show left the unit's state alone, so it must be emptied here before LoadAd takes a new
    // request for it.
    SetAdEmpty(std::nullopt, kInterstitial);
}

void IronSourceWrapper::onRewardedVideoAvailabilityChanged(bool available) {
    Line(std::string("Event video availability changed: ") + (available ? "available" : "not available"));
    if (available) SetAdLoaded(std::nullopt, kVideo);
    else SetAdFailedToLoad(std::nullopt, kVideo);
}

void IronSourceWrapper::onRewardedVideoAdOpened() {
    Line("Event video opened");
    AdStarted();
    Track(EVENT_SHOW, kVideo);
}

void IronSourceWrapper::onRewardedVideoAdStarted() { Line("Event video started"); }

void IronSourceWrapper::onRewardedVideoAdClicked() {
    Line("Event video clicked");
    Track(EVENT_CLICK, kVideo);
}

void IronSourceWrapper::onRewardedVideoAdEnded() { Line("Event video ended"); }

// Sets completed when the show has started, which Update reads after the close; otherwise Rewarded
// credits the show before this one.
void IronSourceWrapper::onRewardedVideoAdRewarded() {
    Line("Event video rewarded");
    Rewarded();
}

// Ends the show at once and unwatched, without the wait that follows a close, since no reward can
// be due for a video that did not play.
void IronSourceWrapper::onRewardedVideoAdShowFailed(const std::string& error) {
    Line("Event video show failed: " + error);
    SetAdFailedToLoad(std::nullopt, kVideo);
    AdCompleted(false);
}

void IronSourceWrapper::onRewardedVideoAdClosed() {
    Line("Event video closed");
    // The count restarts with each close, so every video gets the full wait. The show itself stays
    // open until Update ends it.
    iteration_count = 0;
    wait_for_reward = true;
}

void IronSourceWrapper::onBannerAdLoaded() {
    Line("Event banner loaded");
    SetAdLoaded(std::nullopt, kBanner);
}

void IronSourceWrapper::onBannerAdLoadFailed(const std::string& error) {
    Line("Event banner load failed: " + error);
    SetAdFailedToLoad(std::nullopt, kBanner);
}

void IronSourceWrapper::onBannerAdClicked() {
    Line("Event banner clicked");
    Track(EVENT_CLICK, kBanner);
}

void IronSourceWrapper::onBannerAdScreenPresented() { Line("Event banner screen presented"); }
void IronSourceWrapper::onBannerAdScreenDismissed() { Line("Event banner screen dismissed"); }
void IronSourceWrapper::onBannerAdLeftApplication() { Line("Event banner left application"); }

}  // namespace hairsalon
