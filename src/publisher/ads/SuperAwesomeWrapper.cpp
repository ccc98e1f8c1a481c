/*
 * Loads and plays ads through the SDK's two shared players, one for interstitials and one for
 * videos, and turns their callbacks into unit states, tracking and rewards. SetData has to supply
 * the app key before Init, or the adapter is not enabled. Load requests one placement of a unit,
 * picked at random; Show plays the first one that has an ad, and OnEvent follows that ad to its
 * close.
 */
#include "src/publisher/ads/SuperAwesomeWrapper.h"

#include <charconv>
#include <string_view>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "src/publisher/config/AppConfigAdNetwork.h"
#include "src/publisher/console/SDKDebug.h"

namespace hairsalon {
namespace {

using sdk::SAEvent;
using sdk::SuperAwesomeSdk;

constexpr SDKDebug::ServiceName kChannel = SDKDebug::ServiceName::SuperAwesome;
const char* const kInterstitial = AdData::TYPE_INTERSTITIAL;
const char* const kVideo = AdData::TYPE_VIDEO;

}  // namespace

SuperAwesomeWrapper::SuperAwesomeWrapper()
    : NetworkAdapter(SERVICE_SUPER_AWESOME, "SuperAwesome", kChannel, {kInterstitial, kVideo}) {}

SuperAwesomeWrapper::~SuperAwesomeWrapper() {
    if (state == STATE_DISABLED) return;  // never took the players' callbacks
    // The callbacks hold this, and the players are reached through static functions, so they can
    // outlive the adapter.
    SuperAwesomeSdk::interstitial().setCallback(nullptr);
    SuperAwesomeSdk::video().setCallback(nullptr);
}

void SuperAwesomeWrapper::SetData(const AppConfigAdNetwork& data) {
    AdService::SetData(data);
    app_key = KeyInForce(data.settings.key1, data.settings.key1_no_comp);
}

std::vector<std::string> SuperAwesomeWrapper::GetVersions() {
    return {std::string("SuperAwesome SDK: ") + SuperAwesomeSdk::VERSION};
}

sdk::SAPlayer& SuperAwesomeWrapper::PlayerFor(const std::string& type) {
    return type == kVideo ? SuperAwesomeSdk::video() : SuperAwesomeSdk::interstitial();
}

void SuperAwesomeWrapper::Init() {
    // The key only decides whether to start; it is not handed to the SDK.
    if (app_key.empty()) {
        Line("No app key, not initialized");
        return;
    }
    SuperAwesomeSdk::initSDK(true);
    for (const char* type : {kInterstitial, kVideo}) {
        sdk::SAPlayer& player = PlayerFor(type);
        player.setConfigurationProduction();
        player.disableTestMode();
        player.setOrientationAny();
        player.setCallback([this, type](int placement_id, SAEvent event) { OnEvent(type, placement_id, event); });
    }
    Line("Initialized");
    state = STATE_ENABLED;
}

// Each part yields one entry, so the result is never empty: "12;x;34" gives 12, 0, 34, "5;" gives
// 5, 0, and an empty key gives a single 0. Blanks are not skipped and overflow is an error, so "
// 7" and a number too large for int also become 0.
std::vector<int> SuperAwesomeWrapper::PlacementIds(const std::string& key) {
    std::vector<int> ids;
    size_t start = 0;
    for (;;) {
        const size_t end = key.find(';', start);
        const std::string_view entry = std::string_view(key).substr(start, end == std::string::npos ? std::string::npos
                                                                                                    : end - start);
        int id = 0;
        auto [last, ec] = std::from_chars(entry.data(), entry.data() + entry.size(), id);
        // The whole entry must be used up: for "12a" from_chars succeeds with 12 but stops at the
        // letter, so the entry counts as 0.
        ids.push_back(ec == std::errc() && last == entry.data() + entry.size() ? id : 0);
        if (end == std::string::npos) return ids;
        start = end + 1;
    }
}

bool SuperAwesomeWrapper::Load(AdData& ad, const AdPreferences*) {
    // The pointer is set once and not cleared afterwards, so the unit must stay alive as long as
    // CheckAvailability can read its key and state.
    AdData*& remembered = ad.type == kVideo ? rewarded_video_ad : interstitial_ad;
    if (!remembered) remembered = &ad;
    ad.SetStartedLoading();
    const std::vector<int> ids = PlacementIds(ad.key);
    // PlacementIds returns at least one id, so there is always something to pick; the index stays
    // in bounds as long as Range leaves out its upper bound.
    const int id = ids[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(ids.size())))];
    Line("Load " + ad.type + " ad " + std::to_string(id));
    PlayerFor(ad.type).load(id);
    return true;
}

bool SuperAwesomeWrapper::Show(AdData& ad) {
    sdk::SAPlayer& player = PlayerFor(ad.type);
    for (int id : PlacementIds(ad.key)) {
        if (!player.hasAdAvailable(id)) continue;
        Line("Play " + ad.type + " ad " + std::to_string(id));
        player.play(id);
        state = STATE_SHOWING_AD;
        return true;
    }
    // No placement had an ad, so the loaded mark was out of date. Once empty, a remembered unit is
    // looked at again by CheckAvailability.
    ad.SetEmpty();
    return false;
}

void SuperAwesomeWrapper::OnEvent(const char* type, int placement_id, SAEvent event) {
    const std::string where = std::string(type) + " " + std::to_string(placement_id);
    switch (event) {
        case SAEvent::adLoaded:
            Line("Event loaded " + where);
            SetAdLoaded(std::nullopt, type);
            return Track(EVENT_LOADED, type);
        case SAEvent::adAlreadyLoaded: Line("Event already loaded " + where); return SetAdLoaded(std::nullopt, type);
        case SAEvent::adShown:
            Line("Event shown " + where);
            AdStarted();
            // This compares pointers, not text, and holds because the callbacks set in Init pass
            // these same constants; an equal string from elsewhere would fail. An interstitial
            // counts as completed once shown, a video does not.
            completed = type == kInterstitial;
            return Track(EVENT_SHOW, type);
        case SAEvent::adFailedToShow: Line("Event failed to show " + where); return AdCompleted(false);
        case SAEvent::adClicked: Line("Event clicked " + where); return Track(EVENT_CLICK, type);
        case SAEvent::adEnded:
            Line("Event ended " + where);
            if (type == kVideo) Rewarded();
            return;
        case SAEvent::adClosed:
            Line("Event closed " + where);
            AdCompleted(completed);
            Track(EVENT_FINISHED, type);
            return SetAdEmpty(std::nullopt, type);
        case SAEvent::adEmpty:
        case SAEvent::adFailedToLoad:
            Line((event == SAEvent::adEmpty ? "Event empty " : "Event failed to load ") + where);
            return SetAdEmpty(std::nullopt, type);
    }
}

void SuperAwesomeWrapper::Update() {
    AdService::Update();
    availability_timeout -= engine::Time::deltaTime();
    if (availability_timeout > 0) return;
    CheckAvailability();
    // The timer restarts even if the check returned early because of state, so the next look is a
    // full interval away.
    availability_timeout = AVAILABILITY_TIME_LIMIT;
}

void SuperAwesomeWrapper::CheckAvailability() {
    if (state != STATE_ENABLED) return;
    for (AdData* ad : {interstitial_ad, rewarded_video_ad}) {
        if (!ad || ad->state != AdData::STATE_EMPTY) continue;
        for (int id : PlacementIds(ad->key)) {
            if (!PlayerFor(ad->type).hasAdAvailable(id)) continue;
            SetAdLoaded(std::nullopt, ad->type);
            break;
        }
    }
}

}  // namespace hairsalon
