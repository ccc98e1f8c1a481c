/*
 * Plays one seeded, randomized ad session against AdServices and records the rules it sees broken.
 * Run draws the networks and a configuration, then steps a simulated clock: Ask issues ShowAd
 * requests, and Frame ticks the networks, updates the mediation and calls CheckFrame. A Request
 * follows one ShowAd call; Ask, OnFinished and CheckFrame fill it in, and CheckEnd judges it after
 * a drain without new requests. The mediation is static state, so Run resets the registry before
 * and after. Session and networks share one generator, so adding or reordering a draw changes what
 * a seed replays.
 */
#include "tools/ad_soak/AdSoakSession.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <stdexcept>

#include "engine/audio/Audio.h"
#include "engine/core/Random.h"
#include "engine/core/ResetRegistry.h"
#include "engine/core/Time.h"
#include "src/publisher/ads/AdLocation.h"
#include "src/publisher/ads/AdServices.h"
#include "src/publisher/config/AppConfig.h"
#include "tools/ad_soak/SoakNetworks.h"

namespace ad_soak {
namespace {

using hairsalon::AdData;
using hairsalon::AdLocation;
using hairsalon::AdLocationKeyword;
using hairsalon::AdService;
using hairsalon::AdServices;

// The locations the game asks at, and "forced" for its own gap.
const char* const kKeywords[] = {"reward_coins", "increase_status", "tool_unlock", "branch_start_end", "start_panel",
                                 "forced"};
// Absent from the ids() of both network sets, so a unit or priority entry that carries it points
// at a network DrawConfig never lists in ad_networks.
constexpr int kNetworkWithoutAdapter = 5;
// Slack in seconds for comparing times, because clock_ is a running sum of float frame times and
// collects rounding error.
constexpr double kEps = 1e-6;

class Session {
public:
    Session(uint32_t seed, Kind kind) : rng_(seed), seed_(seed), kind_(kind) {}
    SessionResult Run();

private:
    // One ShowAd request and what became of it.
    struct Request {
        std::string keyword;
        bool refused = false;
        // Without a callback OnFinished never runs for the request, so CheckFrame marks it ended
        // once the mediation leaves its showing state.
        bool has_callback = true;
        bool callback_throws = false;
        SoakNetworks::Show show;  // the networks' identity of this show
        std::string type;          // of the unit shown
        double start = 0;
        int calls = 0;
        bool ended = false;
        bool paid = false;
        // Set by CheckFrame when the watchdog dropped the show; from then on a callback for it is
        // a violation, and a missing one is not.
        bool given_up = false;
    };

    double Uniform(double a, double b) { return std::uniform_real_distribution<double>(a, b)(rng_); }
    int Int(int a, int b) { return std::uniform_int_distribution<int>(a, b)(rng_); }
    // Uniform stays below 1, so Chance(0) is never true and Chance(1) always is.
    bool Chance(double p) { return Uniform(0, 1) < p; }
    template <class T, size_t N>
    const T& Pick(const T (&items)[N]) {
        // Int includes both of its bounds, hence N - 1.
        return items[Int(0, N - 1)];
    }

    hairsalon::AppConfigData DrawConfig();
    float NextDt();
    void Frame(float dt);
    void Ask();
    void OnFinished(Request& request, bool completed);
    void CheckFrame();
    void CheckEnd();
    void Violation(const std::string& kind, const std::string& detail = {});

    // The networks keep a reference to this generator. It is declared before networks_ and so is
    // destroyed after it.
    std::mt19937 rng_;
    uint32_t seed_;
    Kind kind_;
    std::unique_ptr<SoakNetworks> networks_;
    hairsalon::AppConfigSettings settings_;
    // Held by pointer because callbacks capture a Request by reference, and an Ask made inside a
    // callback can grow this vector while that reference is in use.
    std::vector<std::unique_ptr<Request>> requests_;
    Request* current_ = nullptr;  // the last request that showed
    double clock_ = 0;
    // Clock time of the first frame that found the services initialized; negative until then.
    // first_ad_delay is measured from here.
    double read_at_ = -1;
    // Minus infinity makes the time since the last show infinite, so the first show passes the
    // interval checks.
    double last_show_ = -std::numeric_limits<double>::infinity();
    double last_forced_show_ = -std::numeric_limits<double>::infinity();
    int dt_mode_ = 0;
    bool draining_ = false;  // the session is over: no more requests
    // Longest frame so far. CheckFrame widens its timeout bounds by it, since the mediation can
    // react only once a frame.
    float max_dt_ = 0;
    std::set<std::string> reported_;
    SessionResult result_;
};

// Needs networks_ to exist already, as ids, credentials and keys come from it. Locations without
// units, units of disabled networks and zero fill rates are all possible results.
hairsalon::AppConfigData Session::DrawConfig() {
    hairsalon::AppConfigData data;
    hairsalon::AppConfigSettings& s = data.settings;
    s.ads_enabled = Chance(0.95);
    s.interstitial_ads_enabled = Chance(0.8);
    s.first_ad_delay = Int(0, 60);
    s.next_ad_delay = Int(0, 120);
    s.forced_video_ad_interval = Int(0, 300);
    std::vector<int> networks = networks_->ids();
    std::shuffle(networks.begin(), networks.end(), rng_);
    // Both network sets offer five ids, so this only shortens the shuffled list, leaving one to
    // four distinct networks.
    networks.resize(Int(1, 4));
    // Half the budgets are -1, the rest 0 to 4. FakeNetworks::CheckFrame takes a negative maximum
    // as no limit.
    auto budget = [&] { return Chance(0.5) ? -1 : Int(0, 4); };
    for (int id : networks) {
        hairsalon::AppConfigAdNetwork& n = data.ad_networks.emplace_back();
        n.ad_network_id = id;
        n.title = "net" + std::to_string(id);
        n.settings.enabled = Chance(0.9);
        n.settings.max_interstitial_attempts = budget();
        n.settings.max_interstitial_video_attempts = budget();
        n.settings.max_rewarded_video_attempts = budget();
        n.settings.max_panel_attempts = budget();
        networks_->DrawNetwork(n);
    }
    const char* const kTypes[] = {AdData::TYPE_VIDEO, AdData::TYPE_INTERSTITIAL, AdData::TYPE_INTERSTITIAL_VIDEO,
                                  AdData::TYPE_PANEL};
    // The count is drawn once, in the loop's initializer. Types and networks are picked
    // independently, so a type can get two priority lists and a list can name one network twice.
    for (int i = Int(0, 2); i > 0; --i) {
        hairsalon::AppConfigAdPriorities& p = s.ad_priorities.emplace_back();
        p.type = Pick(kTypes);
        for (int j = Int(0, 4); j > 0; --j)
            p.ad_networks.push_back(Chance(0.8) ? networks[Int(0, networks.size() - 1)] : kNetworkWithoutAdapter);
    }
    for (const char* keyword : kKeywords) {
        hairsalon::AppConfigLocation& l = data.ads.emplace_back();
        l.keyword = keyword;
        // Read after emplace_back, so the ids run from 1 to 6 in the order of kKeywords.
        l.location_id = static_cast<int>(data.ads.size());
        const std::string k = keyword;
        for (int i = Int(0, 3); i > 0; --i) {
            hairsalon::AppConfigAd& ad = l.ad.emplace_back();
            ad.ad_network_id = Chance(0.9) ? networks[Int(0, networks.size() - 1)] : kNetworkWithoutAdapter;
            if (k == "start_panel") {
                ad.type = AdData::TYPE_PANEL;
            } else if (k == "branch_start_end" || k == "forced") {
                ad.type = Chance(0.5) ? AdData::TYPE_INTERSTITIAL : AdData::TYPE_INTERSTITIAL_VIDEO;
            } else {
                ad.type = Chance(0.8) ? AdData::TYPE_VIDEO : AdData::TYPE_INTERSTITIAL_VIDEO;
            }
            ad.key = networks_->DrawKey(ad.ad_network_id);  // shared keys make shared units
            ad.priority = Int(0, 3);
            ad.fill_rate = Chance(0.1) ? 0 : Int(1, 100);
            ad.enabled = Chance(0.9);
            // i counts down, so three units get the ids 3, 2 and 1; an ad_id is unique only within
            // its location.
            ad.ad_id = i;
            ad.campaign_id = Int(1, 9);
        }
    }
    return data;
}

// dt_mode_ is drawn once per session: steady 60 or 30 frames a second, jitter between 1/240 and
// 1/15 s, or 60 with a 2% chance per frame of a hitch of 0.1 to 1/3 s.
float Session::NextDt() {
    switch (dt_mode_) {
        case 0:
            return 1.0f / 60.0f;
        case 1:
            return 1.0f / 30.0f;
        case 2:
            return static_cast<float>(Uniform(1.0 / 240.0, 1.0 / 15.0));
        default:
            return Chance(0.02) ? static_cast<float>(Uniform(0.1, 1.0 / 3.0)) : 1.0f / 60.0f;
    }
}

// Only the kind is compared, so the detail kept is that of the first occurrence; anything variable
// belongs in detail, or repeats would be listed again.
void Session::Violation(const std::string& kind, const std::string& detail) {
    // One line per kind of broken promise and session is enough to replay it.
    if (!reported_.insert(kind).second) return;
    result_.violations.push_back(kind + (detail.empty() ? "" : " (" + detail + ")"));
}

void Session::Frame(float dt) {
    engine::Time::BeginFrame(dt);
    clock_ += dt;
    max_dt_ = std::max(max_dt_, dt);
    ++result_.frames;
    // Ticked before Update, so what the networks report in this frame is already there when the
    // mediation runs.
    networks_->Tick(dt);
    // Which units had used up their load attempts before this tick.
    std::vector<const AdData*> spent;
    // Taken before Update because the test below needs the state from before it: a unit that was
    // empty and not allowed to load, yet is loading afterwards, was requested over its budget. The
    // pointers are used again after Update, so the units must outlive that call.
    for (const auto& ad : AdServices::unique_ads())
        if (ad->state == AdData::STATE_EMPTY && !ad->CanLoadAd()) spent.push_back(ad.get());
    try {
        AdServices::Update();
    } catch (const std::exception& e) {
        Violation("an exception reached the game from Update", e.what());
    }
    if (read_at_ < 0 && AdServices::ad_services_initialized()) read_at_ = clock_;
    for (const AdData* ad : spent)
        if (ad->state == AdData::STATE_LOADING)
            Violation("a unit was requested beyond its attempt budget",
                      std::to_string(ad->attempt) + " of " + std::to_string(ad->max_attempts));
    CheckFrame();
}

void Session::Ask() {
    ++result_.requests;
    const AdLocationKeyword keyword(Pick(kKeywords));
    const bool forced = AdLocation::IsLocationForced(keyword.getKeyword());
    // Read before ShowAd, which changes the state when it starts an ad.
    const int stateBefore = AdServices::state();
    if (Chance(0.5)) {
        bool can = false;
        try {
            can = AdServices::CanShowAd(keyword);
        } catch (const std::exception& e) {
            Violation("an exception reached the game from CanShowAd", e.what());
        }
        // One time in five the request goes on despite the refusal, so ShowAd is also tried when
        // CanShowAd has said no.
        if (!can && Chance(0.8)) return;  // the game hides its ad button
    }
    auto& request = *requests_.emplace_back(std::make_unique<Request>());
    request.keyword = keyword.getKeyword();
    request.has_callback = !Chance(0.1);
    request.callback_throws = Chance(0.05);
    hairsalon::OnAdFinished callback;
    if (request.has_callback) callback = [this, &request](bool completed) { OnFinished(request, completed); };
    bool shown = false;
    networks_->BeforeShow();
    try {
        shown = AdServices::ShowAd(keyword, callback);
    } catch (const std::exception& e) {
        Violation("an exception reached the game from ShowAd", e.what());
    }
    if (!shown) {
        // A ShowAd that threw also lands here, since shown stayed false; a later callback for it
        // counts as one for a refused request.
        request.refused = true;
        return;
    }
    if (stateBefore != AdServices::STATE_ENABLED) Violation("an ad started while the mediation was not enabled");
    AdService* adapter = AdServices::active_service();
    if (!adapter) Violation("a shown ad has no adapter");
    request.show = networks_->ShowStarted(adapter);
    request.type = adapter && adapter->ad_showing ? adapter->ad_showing->type : std::string();
    request.start = clock_;
    ++result_.shows;
    current_ = &request;
    const double sinceRead = clock_ - read_at_;
    if (forced) {
        if (!settings_.interstitial_ads_enabled) Violation("a forced ad with interstitials off", request.keyword);
        // With first_ad_delay 30 and the configuration read at 12 s, a forced ad is accepted from
        // 42 s on the clock.
        if (sinceRead < settings_.first_ad_delay - kEps)
            Violation("a forced ad before first_ad_delay", std::to_string(sinceRead) + " s");
        // last_show_ is the previous show at any location, so a rewarded video also holds back the
        // next forced ad.
        if (clock_ - last_show_ < settings_.next_ad_delay - kEps)
            Violation("a forced ad within next_ad_delay", std::to_string(clock_ - last_show_) + " s");
    }
    if (request.keyword == "forced") {
        // The interval counts both from reading the configuration and from the previous "forced"
        // show, and both must have passed.
        if (sinceRead < settings_.forced_video_ad_interval - kEps ||
            clock_ - last_forced_show_ < settings_.forced_video_ad_interval - kEps)
            Violation("an ad at \"forced\" within forced_video_ad_interval");
        last_forced_show_ = clock_;
    }
    // Stored after the checks; stored earlier, the time since the last show would be zero and any
    // positive delay would look broken.
    last_show_ = clock_;
}

// Runs inside the mediation, possibly during Update or ShowAd. The verdict is checked against what
// the networks say at this moment, so a reward that arrives later does not count here; CheckEnd
// looks for those.
void Session::OnFinished(Request& request, bool completed) {
    ++request.calls;
    if (request.refused) Violation("the callback of a refused request was called", request.keyword);
    if (request.given_up) Violation("the callback of a given-up show was called", request.keyword);
    if (request.calls > 1) Violation("a callback was called more than once", request.keyword);
    // The network's word on this very show, as far as it had spoken when the answer came.
    if (std::optional<bool> watched = networks_->Watched(request.show, request.type)) {
        if (completed && !*watched)
            Violation("\"watched\" reported for a show that did not run to its end", request.keyword);
        if (!completed && *watched) Violation("a watched show was reported as not watched", request.keyword);
    }
    result_.watched += completed ? 1 : 0;
    // Recorded before the nested Ask and the throw below. A throw that skipped this would leave
    // the request open, and CheckFrame would report a show that ended without its callback.
    request.ended = true;
    request.paid = completed;
    if (!draining_ && Chance(0.1)) Ask();  // the game asks again from inside the callback
    if (request.callback_throws) throw std::runtime_error("the game's callback failed");
}

void Session::CheckFrame() {
    const int state = AdServices::state();
    AdService* active = AdServices::active_service();
    const float volume = engine::Audio::globalVolume();
    // The two volume checks leave a gap on purpose: while the mediation still holds the show but
    // the adapter has finished, as when waiting for a late reward, either volume is accepted.
    if (state != AdServices::STATE_SHOWING_AD && volume != 1.0f) Violation("the volume was not restored");
    if (active && active->state == AdService::STATE_SHOWING_AD && volume != 0.0f)
        Violation("the game was not muted during an ad");
    if (Request* r = current_; r && !r->ended && !r->given_up) {
        const double elapsed = clock_ - r->start;
        // The show may end just before the watchdog and then wait its ticks for a late reward.
        const double limit = AdServices::SHOWING_STATE_TIMEOUT + (AdServices::LATE_REWARD_TICKS + 1) * max_dt_ + kEps;
        if (state == AdServices::STATE_SHOWING_AD && elapsed > limit)
            Violation("still showing after 60 s", std::to_string(elapsed) + " s");
        if (state != AdServices::STATE_SHOWING_AD) {
            // The mediation has let go of a show whose callback has not come. If the adapter still
            // claims to be showing and the time is up, the watchdog ended it. After a longest
            // frame of 0.3 s, that is accepted from 0.3 s before the timeout.
            const bool stuck = r->show.adapter && r->show.adapter->state == AdService::STATE_SHOWING_AD;
            const bool watchdog = stuck && elapsed >= AdServices::SHOWING_STATE_TIMEOUT - max_dt_ - kEps;
            if (watchdog) {
                r->given_up = true;
                // Has to happen before OnScreen is read below; otherwise the abandoned adapter
                // would be reported as showing an ad the mediation does not hold.
                networks_->GivenUp(r->show);
                ++result_.given_up;
            } else if (r->has_callback) {
                Violation("a show ended without its callback", r->keyword);
            } else {
                r->ended = true;
            }
        }
    }
    // One ad on screen at a time, and never one unheld (unmuted, without the overlay). An
    // adapter the watchdog gave up on is not on screen: its network went silent.
    const std::vector<AdService*> up = networks_->OnScreen();
    for (AdService* adapter : up)
        if (state != AdServices::STATE_SHOWING_AD || active != adapter)
            Violation("an adapter shows an ad the mediation does not hold", adapter->title);
    if (up.size() > 1) Violation("two ads at once");
    networks_->CheckFrame([this](const std::string& kind, const std::string& detail) { Violation(kind, detail); });
}

void Session::CheckEnd() {
    if (AdServices::state() == AdServices::STATE_SHOWING_AD) Violation("the mediation never left its showing state");
    // A reward the network reported within a few frames of the close pays the show.
    for (const auto& r : requests_) {
        if (!r->has_callback || !r->ended || r->paid) continue;
        // Tests whether there is an answer at all, not whether it is yes.
        if (!networks_->Watched(r->show, r->type)) continue;  // not the network's to say
        auto frames = networks_->WatchedAndClosed(r->show);
        // A reward before the close passes this test as well. With the close at frame 100, any
        // reward frame below 100 + LATE_REWARD_TICKS should have paid.
        if (frames && frames->first < frames->second + AdServices::LATE_REWARD_TICKS)
            Violation("a reward reported just after the close was lost", r->keyword);
    }
    if (engine::Audio::globalVolume() != 1.0f) Violation("the volume was not restored at the end");
    for (const auto& r : requests_) {
        if (!r->refused && r->has_callback && !r->ended && !r->given_up)
            Violation("a callback was never called", r->keyword);
    }
}

// Good for one call per Session, since the clock, the requests and the reported kinds are not
// rewound.
SessionResult Session::Run() {
    engine::ResetRegistry::ResetAll();
    engine::Random::Seed(seed_);
    networks_ = kind_ == Kind::StandIns ? SoakNetworks::StandIns(rng_) : SoakNetworks::Fakes(rng_, true);
    dt_mode_ = Int(0, 3);
    hairsalon::AppConfigData data = DrawConfig();
    // Kept so that Ask can measure delays against the drawn values rather than against what the
    // mediation made of them.
    settings_ = data.settings;
    AdServices::SetAdapterFactory([this](int id) { return networks_->Make(id); });
    AdServices::Init();
    // Adoption comes up to 20 s into the session while requests start within 5 s, so many sessions
    // ask before there is a configuration.
    const double configAt = Uniform(0, 20);
    const double length = Uniform(60, 480);
    bool adopted = false;
    double nextAsk = Uniform(0, 5);
    while (clock_ < length) {
        if (!adopted && clock_ >= configAt) {
            hairsalon::AppConfig::Adopt(data, "soak");
            adopted = true;
        }
        if (clock_ >= nextAsk) {
            const bool before = !AdServices::ad_services_initialized();
            const int shows = result_.shows;
            Ask();
            if (before && result_.shows != shows) Violation("an ad started before the configuration was read");
            // Gaps between requests are exponential with rate 0.25, so 4 s on average, with both
            // bursts and long pauses.
            nextAsk = clock_ + std::exponential_distribution<double>(0.25)(rng_);
        }
        Frame(NextDt());
    }
    // No more requests: whatever shows must end, or be given up, within 60 s.
    draining_ = true;
    // The 5 s margin bounds the drain: a mediation that never lets go ends the loop anyway, and
    // CheckEnd reports it.
    const double end = clock_ + AdServices::SHOWING_STATE_TIMEOUT + 5;
    while (clock_ < end && AdServices::state() == AdServices::STATE_SHOWING_AD) Frame(NextDt());
    Frame(NextDt());
    CheckEnd();
    AdServices::GetVersions();  // adapters that throw here are skipped
    // The registry is reset while this session and its networks still exist, because the adapter
    // factory points at the session and the fake adapters' plans point at their networks.
    engine::ResetRegistry::ResetAll();
    networks_.reset();
    return result_;
}

}  // namespace

SessionResult RunSession(uint32_t seed, Kind kind) { return Session(seed, kind).Run(); }

}  // namespace ad_soak
