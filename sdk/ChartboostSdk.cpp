/*
 * Stands in for the Chartboost SDK: calls are noted as text, ads are run by StandInNetwork, and
 * its events come back through Deliver as delegate callbacks. The ad format and location travel
 * together in one kind string, built by the cache, has and show functions and taken apart again in
 * Deliver. A cache call requests a load only after start, and events that arrive while no delegate
 * is set are dropped. All state sits in one shared network object.
 */
#include "sdk/ChartboostSdk.h"

#include "engine/core/ResetRegistry.h"
#include "sdk/StandInNetwork.h"

namespace sdk {
namespace {

// Kinds are "interstitial:<location>" and "video:<location>".
constexpr const char* kInterstitial = "interstitial:";
constexpr const char* kVideo = "video:";

class ChartboostNetwork : public StandInNetwork {
public:
    ChartboostNetwork() : StandInNetwork("Chartboost") {}

    // Not owned: whoever sets it must keep it alive until it is replaced or a reset clears it.
    ChartboostDelegate* delegate = nullptr;
    std::vector<std::string> calls;
    bool started = false;

    // Clears the base class's state as well as the fields here; afterwards both start and
    // setDelegate are needed again before loads are requested and reported.
    void Reset() {
        Clear();
        delegate = nullptr;
        calls.clear();
        started = false;
    }

protected:
    void Deliver(Event event, const std::string& kind, const std::string& detail) override {
        if (!delegate) return;
        const bool video = kind.starts_with(kVideo);
        // Cuts at the first colon only, so a location may hold colons itself: "video:shop:top"
        // gives "shop:top".
        const std::string location = kind.substr(kind.find(':') + 1);
        switch (event) {
            case Event::Loaded:
                video ? delegate->didCacheRewardedVideo(location) : delegate->didCacheInterstitial(location);
                break;
            case Event::NoFill:
            case Event::LoadError: {
                // One error text serves both cases: an event without detail is reported as
                // "NO_AD_FOUND", otherwise the detail is passed on unchanged.
                const std::string error = detail.empty() ? "NO_AD_FOUND" : detail;
                video ? delegate->didFailToLoadRewardedVideo(location, error)
                      : delegate->didFailToLoadInterstitial(location, error);
                break;
            }
            case Event::Opened:
                if (video) {
                    delegate->shouldDisplayRewardedVideo(location);
                    delegate->willDisplayVideo(location);
                } else {
                    delegate->shouldDisplayInterstitial(location);
                }
                break;
            case Event::Watched:
                // The reward is always 1, and an interstitial reports nothing here. Reward and
                // close are separate events, so the delegate gets them in whichever order they are
                // delivered.
                if (video) delegate->didCompleteRewardedVideo(location, 1);
                break;
            case Event::Closed:
            case Event::ShowFailed:
                // A failed show reports as a dismissed one: Chartboost has no show failure.
                if (video) {
                    // Close is reported before dismiss for both formats, and neither callback
                    // tells the delegate whether the ad was watched.
                    delegate->didCloseRewardedVideo(location);
                    delegate->didDismissRewardedVideo(location);
                } else {
                    delegate->didCloseInterstitial(location);
                    delegate->didDismissInterstitial(location);
                }
                break;
        }
    }
};

// Created on first use, so it is ready even when called while other static objects are still being
// set up.
ChartboostNetwork& network() {
    static ChartboostNetwork n;
    return n;
}

const bool kResetRegistered = engine::ResetRegistry::Register("ChartboostSdk", [] { network().Reset(); });

void Record(std::string call) { network().calls.push_back(std::move(call)); }

}  // namespace

void ChartboostSdk::setAmazonMode() { Record("setAmazonMode"); }

void ChartboostSdk::start(const std::string& app_id, const std::string& app_signature) {
    Record("start " + app_id + " " + app_signature);
    network().started = true;
}

void ChartboostSdk::setDelegate(ChartboostDelegate* delegate) { network().delegate = delegate; }

void ChartboostSdk::cacheInterstitial(const std::string& location) {
    // Noted before the started check, so a call made too early still shows in calls() though it
    // requests no load.
    Record("cacheInterstitial " + location);
    if (network().started) network().RequestLoad(kInterstitial + location);
}

// Queries are not recorded, so polling for readiness does not fill the call list.
bool ChartboostSdk::hasInterstitial(const std::string& location) { return network().Ready(kInterstitial + location); }

void ChartboostSdk::showInterstitial(const std::string& location) {
    Record("showInterstitial " + location);
    // Unlike caching, showing does not check started here; the request goes straight to the
    // network object.
    network().StartOrClose(kInterstitial + location);
}

void ChartboostSdk::cacheRewardedVideo(const std::string& location) {
    Record("cacheRewardedVideo " + location);
    if (network().started) network().RequestLoad(kVideo + location);
}

bool ChartboostSdk::hasRewardedVideo(const std::string& location) { return network().Ready(kVideo + location); }

void ChartboostSdk::showRewardedVideo(const std::string& location) {
    Record("showRewardedVideo " + location);
    network().StartOrClose(kVideo + location);
}

// Refers to the live list: later calls add to it and a reset empties it, so copy it to keep a
// snapshot.
const std::vector<std::string>& ChartboostSdk::calls() { return network().calls; }

bool ChartboostSdk::started() { return network().started; }

}  // namespace sdk
