/*
 * Plays the mediation SDK by turning static calls into requests on one shared network object and
 * that network's events into listener callbacks. A public call is first written to the call list,
 * then passed on; the answer comes back through Deliver, which picks a handler by ad kind.
 * Rewarded videos keep themselves going: init asks for the first, and a failure or a close asks
 * for the next. Interstitials and banners load only on request, and only once init has run.
 */
#include "sdk/IronSourceSdk.h"

#include "engine/core/ResetRegistry.h"
#include "sdk/StandInNetwork.h"

namespace sdk {
namespace {

constexpr const char* kInterstitial = "interstitial";
constexpr const char* kRewarded = "rewarded";
constexpr const char* kBanner = "banner";

class IronSourceNetwork : public StandInNetwork {
public:
    IronSourceNetwork() : StandInNetwork("IronSource") {}

    // Not owned. Whoever sets it must keep it alive or set null before it goes away.
    IronSourceListener* listener = nullptr;
    std::vector<std::string> calls;
    bool initialized = false;
    bool paused = false;

    // Rewarded loading does not resume after this until init is called again.
    void Reset() {
        Clear();
        listener = nullptr;
        calls.clear();
        initialized = false;
        paused = false;
    }

protected:
    // Kinds are compared as text, so the constants above must be the same ones given to
    // RequestLoad and StartShow. An unknown kind is ignored.
    void Deliver(Event event, const std::string& kind, const std::string& detail) override {
        if (kind == kInterstitial) return Interstitial(event, detail);
        if (kind == kRewarded) return Rewarded(event, detail);
        if (kind == kBanner) return Banner(event, detail);
    }

private:
    void Interstitial(Event event, const std::string& detail) {
        if (!listener) return;
        switch (event) {
            case Event::Loaded: listener->onInterstitialAdReady(); break;
            // Shares the next case: an empty detail reaches the listener as "no fill", while a
            // given one is passed unchanged.
            case Event::NoFill:
            case Event::LoadError: listener->onInterstitialAdLoadFailed(detail.empty() ? "no fill" : detail); break;
            case Event::Opened:
                // One event makes two callbacks, opened first and then show succeeded.
                listener->onInterstitialAdOpened();
                listener->onInterstitialAdShowSucceeded();
                break;
            // An interstitial has no reward, so watching it to the end reports nothing.
            case Event::Watched: break;
            case Event::Closed: listener->onInterstitialAdClosed(); break;
            case Event::ShowFailed: listener->onInterstitialAdShowFailed(detail); break;
        }
    }

    // The listener is tested before each callback instead of once at the top. The reloads must
    // happen even with no listener, and a callback may itself call setListener(nullptr), which the
    // next test then notices.
    void Rewarded(Event event, const std::string& detail) {
        switch (event) {
            case Event::Loaded:
                if (listener) listener->onRewardedVideoAvailabilityChanged(true);
                return;
            case Event::NoFill:
            case Event::LoadError:
                if (listener) listener->onRewardedVideoAvailabilityChanged(false);
                // Asked for after the listener has heard false, so news of the next ad cannot come
                // ahead of news of this failure.
                RequestLoad(kRewarded);  // it keeps trying by itself
                return;
            case Event::Opened:
                // The ad going up is used, so availability drops before the listener hears that it
                // opened.
                if (listener) listener->onRewardedVideoAvailabilityChanged(false);
                if (listener) listener->onRewardedVideoAdOpened();
                if (listener) listener->onRewardedVideoAdStarted();
                return;
            case Event::Watched:
                if (listener) listener->onRewardedVideoAdEnded();
                if (listener) listener->onRewardedVideoAdRewarded();
                return;
            case Event::Closed:
                if (listener) listener->onRewardedVideoAdClosed();
                // Closing is what starts the next load; Opened and Watched leave the network
                // alone.
                RequestLoad(kRewarded);
                return;
            case Event::ShowFailed:
                if (listener) listener->onRewardedVideoAdShowFailed(detail);
                RequestLoad(kRewarded);
                return;
        }
    }

    // Banners report only a load or its failure; other events fall through without a callback.
    void Banner(Event event, const std::string& detail) {
        if (!listener) return;
        if (event == Event::Loaded) listener->onBannerAdLoaded();
        if (event == Event::NoFill || event == Event::LoadError)
            listener->onBannerAdLoadFailed(detail.empty() ? "no fill" : detail);
    }
};

IronSourceNetwork& network() {
    static IronSourceNetwork n;
    return n;
}

// Lets the engine's reset empty this state between runs. The object itself stays, so references to
// the call list remain valid.
const bool kResetRegistered = engine::ResetRegistry::Register("IronSourceSdk", [] { network().Reset(); });

void Record(std::string call) { network().calls.push_back(std::move(call)); }

}  // namespace

std::vector<std::string> IronSourceSdk::MediatedVersions() {
    return {"AdMob SDK: 19.7.0",      "AdMob adapter: 4.3.17",    "AppLovin SDK: 10.0.1",
            "AppLovin adapter: 4.3.21", "UnityAds SDK: 3.6.0",     "UnityAds adapter: 4.3.9",
            "Vungle SDK: 6.9.1",      "Vungle adapter: 4.3.9",    "Pangle SDK: 3.4.1.2",
            "Pangle adapter: 4.1.5"};
}

void IronSourceSdk::setConsent(bool consent) { Record(std::string("setConsent ") + (consent ? "true" : "false")); }

void IronSourceSdk::setMetaData(const std::string& key, const std::string& value) {
    Record("setMetaData " + key + "=" + value);
}

void IronSourceSdk::init(const std::string& app_key) {
    Record("init " + app_key);
    // Set before the request, so if the answer arrives at once the listener already finds the SDK
    // initialized and the video available.
    network().initialized = true;
    network().RequestLoad(kRewarded);
}

void IronSourceSdk::validateIntegration() { Record("validateIntegration"); }

void IronSourceSdk::onApplicationPause(bool paused) {
    Record(std::string("onApplicationPause ") + (paused ? "true" : "false"));
    network().paused = paused;
}

void IronSourceSdk::loadInterstitial() {
    Record("loadInterstitial");
    // Before init the call is still recorded, but nothing is requested and no callback follows
    // from it. The load is not remembered for later.
    if (network().initialized) network().RequestLoad(kInterstitial);
}

bool IronSourceSdk::isInterstitialReady() { return network().Ready(kInterstitial); }

void IronSourceSdk::showInterstitial() {
    Record("showInterstitial");
    network().StartShow(kInterstitial);
}

bool IronSourceSdk::isRewardedVideoAvailable() { return network().initialized && network().Ready(kRewarded); }

void IronSourceSdk::showRewardedVideo() {
    Record("showRewardedVideo");
    network().StartShow(kRewarded);
}

void IronSourceSdk::loadBanner(BannerSize size, BannerPosition position) {
    // Indexed by the enum's value, so the order must match BannerSize. Large is 1, so a large
    // banner at the top is recorded as "loadBanner LARGE TOP".
    const char* sizes[] = {"BANNER", "LARGE", "SMART"};
    Record(std::string("loadBanner ") + sizes[static_cast<int>(size)] +
           (position == BannerPosition::Top ? " TOP" : " BOTTOM"));
    if (network().initialized) network().RequestLoad(kBanner);
}

// Showing and hiding a banner are only recorded; they neither load one nor call the listener.
void IronSourceSdk::displayBanner() { Record("displayBanner"); }

void IronSourceSdk::hideBanner() { Record("hideBanner"); }

void IronSourceSdk::setListener(IronSourceListener* listener) { network().listener = listener; }

const std::vector<std::string>& IronSourceSdk::calls() { return network().calls; }

bool IronSourceSdk::initialized() { return network().initialized; }

}  // namespace sdk
