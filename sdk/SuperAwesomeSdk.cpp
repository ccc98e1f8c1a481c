/*
 * Both players share one network object, which holds their callbacks, the initialized flag and a
 * log of calls. A player turns its placement into a kind string such as "video:42" and hands it to
 * the network. Results come back through Deliver, which splits the kind again to find the callback
 * and the placement number, and translates the network's event into an SAEvent. initSDK has to
 * come before load, since an earlier load is logged but requests nothing.
 */
#include "sdk/SuperAwesomeSdk.h"

#include "engine/core/ResetRegistry.h"
#include "sdk/StandInNetwork.h"

namespace sdk {
namespace {

class SuperAwesomeNetwork : public StandInNetwork {
public:
    SuperAwesomeNetwork() : StandInNetwork("SuperAwesome") {}

    std::vector<std::string> calls;
    bool initialized = false;
    // One callback per player, shared by all its placements; the placement number passed to it
    // tells them apart.
    SAPlayer::Callback interstitial_callback, video_callback;

    SAPlayer::Callback& CallbackOf(const std::string& kind) {
        // Accepts both the bare player name ("video") and a full kind ("video:42"); anything else
        // falls to the interstitial callback.
        return kind.starts_with("video") ? video_callback : interstitial_callback;
    }

    void Reset() {
        Clear();
        calls.clear();
        initialized = false;
        interstitial_callback = nullptr;
        video_callback = nullptr;
    }

protected:
    void Deliver(Event event, const std::string& kind, const std::string& detail) override;
};

SuperAwesomeNetwork& network() {
    static SuperAwesomeNetwork n;
    return n;
}

// Registered during static initialization. The lambda reaches the network through its accessor, so
// it does not depend on the order in which globals are built.
const bool kResetRegistered = engine::ResetRegistry::Register("SuperAwesomeSdk", [] { network().Reset(); });

void Record(std::string call) { network().calls.push_back(std::move(call)); }

void SuperAwesomeNetwork::Deliver(Event event, const std::string& kind, const std::string& detail) {
    const bool video = kind.starts_with("video:");
    const SAPlayer::Callback callback = CallbackOf(kind);  // a copy: it may replace itself
    // "video:42" has its colon at 5, so the text from 6 on gives 42. std::stoi throws when no
    // number follows, so kinds must have the form SAPlayer::Kind builds.
    const int placement = std::stoi(kind.substr(kind.find(':') + 1));
    SAEvent events[2];
    int count = 0;
    switch (event) {
        case Event::Loaded: events[count++] = SAEvent::adLoaded; break;
        case Event::NoFill: events[count++] = SAEvent::adEmpty; break;
        case Event::LoadError: events[count++] = SAEvent::adFailedToLoad; break;
        case Event::Opened: events[count++] = SAEvent::adShown; break;
        // Only videos report the end of viewing; for an interstitial count stays 0 and the
        // callback is not called.
        case Event::Watched:
            if (video) events[count++] = SAEvent::adEnded;
            break;
        case Event::Closed: events[count++] = SAEvent::adClosed; break;
        case Event::ShowFailed: events[count++] = SAEvent::adFailedToShow; break;
    }
    (void)detail;
    for (int i = 0; i < count; ++i)
        if (callback) callback(placement, events[i]);
}

}  // namespace

std::string SAPlayer::Kind(int placement_id) const { return std::string(kind_) + ":" + std::to_string(placement_id); }

void SAPlayer::setConfigurationProduction() { Record(std::string(kind_) + " setConfigurationProduction"); }

void SAPlayer::disableTestMode() { Record(std::string(kind_) + " disableTestMode"); }

void SAPlayer::setOrientationAny() { Record(std::string(kind_) + " setOrientationAny"); }

void SAPlayer::setCallback(Callback callback) { network().CallbackOf(kind_) = std::move(callback); }

void SAPlayer::load(int placement_id) {
    Record(std::string(kind_) + " load " + std::to_string(placement_id));
    if (!network().initialized) return;
    // An ad that is already there is answered at once, inside load itself, and no second request
    // is made.
    if (network().Ready(Kind(placement_id))) {
        if (auto& callback = network().CallbackOf(kind_)) callback(placement_id, SAEvent::adAlreadyLoaded);
        return;
    }
    network().RequestLoad(Kind(placement_id));
}

bool SAPlayer::hasAdAvailable(int placement_id) const { return network().Ready(Kind(placement_id)); }

// Readiness is not checked here; the network decides what a show without an ad leads to.
void SAPlayer::play(int placement_id) {
    Record(std::string(kind_) + " play " + std::to_string(placement_id));
    network().StartShow(Kind(placement_id));
}

// The logging flag changes only the recorded text. Repeated calls add log entries but leave the
// state as it is.
void SuperAwesomeSdk::initSDK(bool logging) {
    Record(std::string("initSDK ") + (logging ? "logging" : "quiet"));
    network().initialized = true;
}

SAPlayer& SuperAwesomeSdk::interstitial() {
    static SAPlayer p("interstitial");
    return p;
}

SAPlayer& SuperAwesomeSdk::video() {
    static SAPlayer p("video");
    return p;
}

// A live reference: later calls append to it and Reset empties it, so copy it to keep a snapshot.
const std::vector<std::string>& SuperAwesomeSdk::calls() { return network().calls; }

bool SuperAwesomeSdk::initialized() { return network().initialized; }

}  // namespace sdk
