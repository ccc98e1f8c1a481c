/*
 * Runs interstitial and rewarded ads for one listener on top of a shared network object. Loading
 * stores the kind's auto-show choice and then requests the ad; the result returns through Deliver,
 * which may start the show itself before telling the listener. The call list, the listener and the
 * choices live in that one object until a reset.
 */
#include "sdk/KidozSdk.h"

#include "engine/core/ResetRegistry.h"
#include "sdk/StandInNetwork.h"

namespace sdk {
namespace {

constexpr const char* kInterstitial = "interstitial";
constexpr const char* kRewarded = "rewarded";

class KidozNetwork : public StandInNetwork {
public:
    KidozNetwork() : StandInNetwork("Kidoz") {}

    KidozListener* listener = nullptr;
    std::vector<std::string> calls;
    // Index 0 is for interstitials and 1 for rewarded ads; Deliver and the two load calls rely on
    // the same order.
    bool auto_show[2] = {false, false};

    void Reset() {
        Clear();
        listener = nullptr;
        calls.clear();
        auto_show[0] = auto_show[1] = false;
    }

protected:
    void Deliver(Event event, const std::string& kind, const std::string& detail) override {
        const bool rewarded = kind == kRewarded;
        // Comes before the listener test, so an ad loaded with auto-show goes up even when nobody
        // listens.
        if (event == Event::Loaded && auto_show[rewarded ? 1 : 0]) StartShow(kind);
        if (!listener) return;
        switch (event) {
            case Event::Loaded: rewarded ? listener->onRewardedReady() : listener->onInterstitialReady(); break;
            case Event::NoFill: rewarded ? listener->onRewardedNoOffers() : listener->onInterstitialNoOffers(); break;
            case Event::LoadError:
                rewarded ? listener->onRewardedLoadFailed() : listener->onInterstitialLoadFailed();
                break;
            case Event::Opened:
                if (rewarded) {
                    listener->onRewardedOpen();
                    listener->onRewardedVideoStarted();
                } else {
                    listener->onInterstitialOpen();
                }
                break;
            case Event::Watched:
                // Only rewarded ads pay out; an interstitial watched to the end is silent.
                if (rewarded) listener->onRewardReceived();
                break;
            case Event::Closed:
            case Event::ShowFailed:
                // Kidoz has no show failure: the ad simply closes.
                rewarded ? listener->onRewardedClose() : listener->onInterstitialClose();
                break;
        }
        (void)detail;
    }
};

KidozNetwork& network() {
    static KidozNetwork n;
    return n;
}

const bool kResetRegistered = engine::ResetRegistry::Register("KidozSdk", [] { network().Reset(); });

void Record(std::string call) { network().calls.push_back(std::move(call)); }

}  // namespace

void KidozSdk::setListener(KidozListener* listener) { network().listener = listener; }

void KidozSdk::loadInterstitialAd(bool auto_show) {
    Record(std::string("loadInterstitialAd ") + (auto_show ? "autoShow" : "noAutoShow"));
    // Stored before the request because Deliver reads it when the ad arrives. It holds until the
    // next interstitial load replaces it, so the latest call decides.
    network().auto_show[0] = auto_show;
    network().RequestLoad(kInterstitial);
}

void KidozSdk::loadRewardedAd(bool auto_show) {
    Record(std::string("loadRewardedAd ") + (auto_show ? "autoShow" : "noAutoShow"));
    // Kept apart from the interstitial's choice, so auto-showing one kind does not affect the
    // other.
    network().auto_show[1] = auto_show;
    network().RequestLoad(kRewarded);
}

void KidozSdk::showInterstitial() {
    Record("showInterstitial");
    network().StartOrClose(kInterstitial);
}

void KidozSdk::showRewarded() {
    Record("showRewarded");
    network().StartOrClose(kRewarded);
}

const std::vector<std::string>& KidozSdk::calls() { return network().calls; }

}  // namespace sdk
