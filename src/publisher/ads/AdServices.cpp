/*
 * Runs the ad mediation: it turns the configuration into adapters, locations and shared units,
 * keeps the units loaded and shows one ad at a time. Update drives this through state_, from
 * waiting for the configuration, or for the privacy answers too, to enabled, showing and back.
 * ShowAd starts a show, and later ticks poll the chosen adapter's state until it ends and then
 * call the game back. WaitForPrivacySettings, when used, has to come before Init. Adapter hooks
 * and the finish callback run inside Attempt, so what they throw ends up in the log.
 */
#include "src/publisher/ads/AdServices.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/ResetRegistry.h"
#include "engine/core/Time.h"
#include "src/publisher/analytics/ScribbetWrapper.h"
#include "src/publisher/config/AppConfig.h"

namespace hairsalon {

namespace {

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

// What makes a unit distinct; views into the unit's or the configuration's own strings.
struct UnitKey {
    int network;
    std::string_view key;
    std::string_view type;
    bool operator==(const UnitKey&) const = default;
};

// Has to use no field that the comparison leaves out, since equal keys must give equal hashes. The
// factor 31 makes the order count, so swapping key and type normally gives another hash.
struct UnitKeyHash {
    size_t operator()(const UnitKey& u) const {
        const size_t h = std::hash<std::string_view>()(u.key) * 31 + std::hash<std::string_view>()(u.type);
        return h * 31 + static_cast<size_t>(u.network);
    }
};

// Runs one call into an adapter or the game; the error text when it threw. Failures stay
// here: they are logged by the caller and never reach the game.
template <class F>
std::optional<std::string> Attempt(F&& f) {
    try {
        f();
        return std::nullopt;
    } catch (const std::exception& e) {
        return std::string(e.what());
    } catch (...) {
        return std::string("unknown error");
    }
}

}  // namespace

// The delays set here are only defaults until ReadAppConfig puts the configured values in their
// place.
void AdServices::Init() {
    forced_ads_timeout_ = 0;
    forced_location_branch_end_timeout_ = 0;
    next_ad_delay_ = DEFAULT_NEXT_AD_DELAY;
    forced_location_delay_ = DEFAULT_FORCED_LOCATION_DELAY;
    PrivacySettings::ReadPrivacySettings();
    // A wait asked for earlier stays in force. Otherwise the configuration is read as soon as it
    // is loaded, without asking PrivacySettings whether it is ready.
    if (state_ != STATE_WAITING_FOR_PRIVACY_SETTINGS) state_ = STATE_LOADING_CONFIG;
}

void AdServices::WaitForPrivacySettings(bool lock_privacy_init) {
    // Accepted only before anything has begun. Init moves the state on to STATE_LOADING_CONFIG,
    // and the flag covers a configuration that was read but left the state disabled. A refused
    // call is logged and changes nothing.
    if (state_ != STATE_DISABLED || ad_services_initialized_) {
        engine::Log::Info("AdServices.WaitForPrivacySettings: Failed to initialize.");
        return;
    }
    PrivacySettings::AllowChanges(lock_privacy_init);
    state_ = STATE_WAITING_FOR_PRIVACY_SETTINGS;
    engine::Log::Info("AdServices.WaitForPrivacySettings: Initialized successfully!");
}

void AdServices::UnlockPrivacyInit() { PrivacySettings::UnlockPrivacyInit(); }
void AdServices::SetAgeOverKidsProtectionLimit(bool age_over) { PrivacySettings::SetAgeOverKidsProtectionLimit(age_over); }
void AdServices::SetDataCollectionConsent(bool consent) { PrivacySettings::SetDataCollectionConsent(consent); }
void AdServices::SetUserAge(int age) { PrivacySettings::SetUserAge(age); }
void AdServices::PrivacySettingsCollected() { PrivacySettings::PrivacySettingsCollected(); }

namespace {
// The remote log's record of an adapter's failure.
void LogAdError(const AdService& service, const char* type, const std::string& message) {
    ScribbetWrapper::LogError(ScribbetWrapper::LOG_CATEGORY_ADS,
                              ScribbetWrapper::GetAdNetworkObjectByServiceID(service.service_id), type, message);
}
}  // namespace

// Adapters are updated first, so a show that ends in their Update is seen by the watchdog and by
// FinishShowIfEnded in the same tick. A state set inside the switch takes effect one tick later:
// after ReadAppConfig enables the mediation, Preload first runs on the next Update.
void AdServices::Update() {
    const float dt = engine::Time::deltaTime();
    // Both gaps run down in every state, also during a show, and go on below zero; CanShowForcedAd
    // only looks at whether they are negative.
    forced_ads_timeout_ -= dt;
    forced_location_branch_end_timeout_ -= dt;
    if (state_ == STATE_WAITING_FOR_PRIVACY_SETTINGS || state_ == STATE_ENABLED || state_ == STATE_SHOWING_AD) {
        for (const std::shared_ptr<AdService>& service : ad_services_) {
            if (auto error = Attempt([&] { service->Update(); }))
                engine::Log::Info("AdServices: ad service " + service->title + " failed to update with error: " + *error);
        }
    }
    RunWatchdog();
    switch (state_) {
        case STATE_LOADING_CONFIG:
            if (AppConfig::state() == AppConfig::STATE_LOADED) ReadAppConfig();
            break;
        case STATE_WAITING_FOR_PRIVACY_SETTINGS:
            // The configuration and the privacy answers may become ready in either order, as both
            // are asked again on each tick.
            if (AppConfig::state() == AppConfig::STATE_LOADED && PrivacySettings::ReadyForAds()) ReadAppConfig();
            break;
        case STATE_ENABLED:
            Preload();
            break;
        case STATE_SHOWING_AD:
            FinishShowIfEnded();
            break;
        default:
            break;
    }
    // Last, so the sound always matches the state this tick leaves behind.
    UpdateVolume();
}

// Goes by the adapter's state and not by state_, so the sound returns in the tick the ad ends,
// even while FinishShowIfEnded still holds state_ at showing to wait for a late reward.
void AdServices::UpdateVolume() {
    // Silent while an ad plays; the full volume comes back only from our own muting, so a
    // volume someone else set is left alone.
    if (active_service_ && active_service_->state == AdService::STATE_SHOWING_AD) {
        engine::Audio::SetGlobalVolume(0);
        muted_ = true;
    } else if (muted_) {
        engine::Audio::SetGlobalVolume(1);
        muted_ = false;
    }
}

// A second safety behind the show lock in AdService::Update. That one pauses while another
// activity covers the game and ends the show as completed; this one counts each tick of the show
// and gives up without an answer to the game.
void AdServices::RunWatchdog() {
    if (state_ != STATE_SHOWING_AD) {
        adShowingStateTimer_ = 0;
        return;
    }
    // ShowAd, the only way into the showing state, arms the timer.
    adShowingStateTimer_ -= engine::Time::deltaTime();
    if (adShowingStateTimer_ > 0) return;
    // An ad that ended in this very frame is finished normally, callback and all.
    if (active_service_ && active_service_->state != AdService::STATE_SHOWING_AD) return;
    // The adapter never let go of its show. Its callback is not called (the ad may not have
    // been watched), and the mediation forgets the adapter's show so the game is heard again.
    engine::Log::Info("AdServices: gave up an ad that never ended");
    state_ = STATE_ENABLED;
    active_service_ = nullptr;
    m_onAdFinishedCallback = nullptr;
}

void AdServices::FinishShowIfEnded() {
    if (active_service_ && active_service_->state == AdService::STATE_SHOWING_AD) return;
    // The ids have to match because ad_completed belongs to the adapter's latest show; had it
    // begun another one since, the result would speak of the wrong ad.
    ad_completed_ = active_service_ && active_service_->show_id == active_show_id_ && active_service_->ad_completed;
    // A network may tell of the reward only after the close: a few more ticks give it the
    // chance before "not watched" is answered.
    if (!ad_completed_ && active_service_ && late_reward_ticks_ < LATE_REWARD_TICKS) {
        // state_ stays at showing during these ticks, so CanShowAd refuses new ads and no new show
        // can replace the result being waited for. A completed show skips the wait.
        ++late_reward_ticks_;
        return;
    }
    active_service_ = nullptr;
    // Taken out of the member before the call, because the callback may call ShowAd, which stores
    // the next callback there. Clearing the member afterwards would lose that one.
    OnAdFinished callback = std::exchange(m_onAdFinishedCallback, nullptr);
    // Enabled before the game hears of it, so the callback may ask for the next ad.
    state_ = STATE_ENABLED;
    if (!callback) return;
    if (auto error = Attempt([&] { callback(ad_completed_); }))
        engine::Log::Info("AdServices: ad finished callback failed with error: " + *error);
}

// Handles each unit on its own clock. SetStartedLoading sets the wait to 10 seconds, so a unit
// still loading when its wait runs out has been pending that long. It is failed in this tick and
// gets its back-off wait; the next request comes in a later tick at the earliest.
void AdServices::Preload() {
    const float dt = engine::Time::deltaTime();
    for (const std::shared_ptr<AdData>& ad : unique_ads_) {
        ad->preload_timeout -= dt;
        if (ad->preload_timeout > 0) continue;
        if (ad->state == AdData::STATE_LOADING) {
            ad->SetFailedToLoad();  // pending too long
        } else if (ad->CanLoadAd()) {
            LoadUnit(*ad);
        }
    }
}

// The value LoadAd returns is not used, and no loading state is set here: the adapter has to
// report its progress through the unit's state. Only a thrown error is turned into a failure at
// this level.
void AdServices::LoadUnit(AdData& ad) {
    AdService* service = ad.ad_service;
    if (!service) return;
    if (auto error = Attempt([&] { service->LoadAd(ad, ad_load_preferences_.get()); })) {
        LogAdError(*service, ScribbetWrapper::LOG_TYPE_ADS_FAILED_LOAD, *error);
        engine::Log::Info("Failed to load ad from ad service ID: " + service->title + " with error: " + *error);
        // A throwing request is a failed attempt, so it backs off and counts against the
        // budget instead of being repeated every frame.
        if (ad.state != AdData::STATE_LOADED) ad.SetFailedToLoad();
    }
}

// The order of the steps matters. The privacy settings are applied first because AddAdService asks
// for the age mode, the adapters have to exist before BindUnits looks them up, and the units have
// to exist before they can be bound.
void AdServices::ReadAppConfig() {
    engine::Log::Info("AdServices.ReadAppConfig 1");
    // Set ahead of the check for ads being enabled, so a configuration that turns ads off also
    // rules out a later WaitForPrivacySettings.
    ad_services_initialized_ = true;
    const AppConfigSettings& settings = AppConfig::settings();
    PrivacySettings::ApplyAppConfig(settings);
    engine::Log::Info(std::string("Initializing AdServices with age over ") +
                      TrueFalse(age_over_kids_protection_limit()) + ", age " + std::to_string(user_age()) + ", data " +
                      TrueFalse(consent_to_collect_data()));
    if (!settings.ads_enabled) {
        state_ = STATE_DISABLED;
        return;
    }
    for (const AppConfigAdPriorities& priorities : settings.ad_priorities)
        ad_priorities_[priorities.type] = priorities.ad_networks;
    CreateAdServices();
    CreateLocations();
    BindUnits();
    // first_ad_delay applies once, from this moment; after each show ShowAd uses next_ad_delay
    // instead.
    forced_ads_timeout_ = settings.first_ad_delay;
    next_ad_delay_ = settings.next_ad_delay;
    forced_location_delay_ = settings.forced_video_ad_interval;
    forced_location_branch_end_timeout_ = settings.forced_video_ad_interval;
    // BindUnits has already removed units without an adapter, so a unit left here is one that can
    // be requested. With no adapter or no such unit the mediation turns itself off.
    if (!ad_services_.empty() && !unique_ads_.empty()) {
        engine::Log::Info("AdServices.ReadAppConfig 3");
        state_ = STATE_ENABLED;
    } else {
        state_ = STATE_DISABLED;
    }
}

void AdServices::CreateAdServices() {
    for (const AppConfigAdNetwork& network : AppConfig::ad_networks()) AddAdService(network);
    if (extra_) AddAdService(extra_->network);
}

// Adds a network's adapter only when it is enabled, the factory knows its id, the age mode permits
// it, and both SetData and Init return without throwing. A new adapter that fails is released at
// the end of this call, and its units are then dropped in BindUnits.
void AdServices::AddAdService(const AppConfigAdNetwork& network) {
    if (!network.settings.enabled) return;
    // A network read again (after the privacy settings) keeps its adapter.
    AdService* service = FindService(network.ad_network_id);
    std::shared_ptr<AdService> created;
    if (!service && factory_) {
        created = factory_(network.ad_network_id);
        service = created.get();
    }
    if (!service) return;
    if (age_over_kids_protection_limit() && !network.settings.allow_no_comp) return;
    auto error = Attempt([&] {
        service->SetData(network);
        // Runs once per adapter and after SetData, so title, attempt budgets and test mode are
        // already in place when the network starts.
        if (created) service->Init();
    });
    if (error) {
        LogAdError(*service, ScribbetWrapper::LOG_TYPE_ADS_FAILED_INIT, *error);
        engine::Log::Info("Failed to add ad service ID: " + network.title + " with error: " + *error);
    }
    if (created && !error) ad_services_.push_back(std::move(created));
}

// Every enabled ad of the configuration becomes an AdLocation of its own, while ads with the same
// network, key and type share one AdData. A video with one key on network 7, configured at two
// places, gives two locations but a single unit, loaded once for both.
void AdServices::CreateLocations() {
    // Units by network, key and type: a configuration may hold tens of thousands of ads, and
    // a search of the units per ad would hold the frame for seconds.
    std::unordered_map<UnitKey, std::shared_ptr<AdData>, UnitKeyHash> units;
    for (const std::shared_ptr<AdData>& ad : unique_ads_) units.emplace(UnitKey{ad->ad_network_id, ad->key, ad->type}, ad);
    for (const AppConfigLocation& configured : AppConfig::ads()) {
        std::vector<AppConfigAd> entries = ExtraEntries(configured);
        auto add = [&](const AppConfigAd& entry) {
            auto location = std::make_shared<AdLocation>(AdLocationKeyword(configured.keyword), configured.location_id,
                                                         entry.campaign_id, entry.ad_id, entry.fill_rate, entry.priority);
            // For a new unit this only makes an empty slot in the map; the else branch has to fill
            // it, or the next ad with the same key would find a null unit.
            auto [same, added] = units.try_emplace(UnitKey{entry.ad_network_id, entry.key, entry.type});
            if (!added) {
                location->ad = same->second;
                // Leaves the unit pointing at the last location read for it. That is provisional,
                // as ShowAd points it at the location really being shown.
                location->ad->UpdateAdLocation(location.get());
            } else {
                location->ad = std::make_shared<AdData>(entry.ad_network_id, entry.key, entry.key_no_comp, entry.type,
                                                        location.get());
                unique_ads_.push_back(location->ad);
                same->second = location->ad;
            }
            ad_locations_.push_back(std::move(location));
        };
        for (const AppConfigAd& entry : configured.ad)
            if (entry.enabled) add(entry);
        for (const AppConfigAd& entry : entries) add(entry);
    }
}

// The extra network's ads at a location: one per type it serves that the location has an
// enabled ad of, in that ad's campaign and priority.
std::vector<AppConfigAd> AdServices::ExtraEntries(const AppConfigLocation& configured) {
    std::vector<AppConfigAd> entries;
    if (!extra_) return entries;
    for (const std::string& type : extra_->types) {
        auto first = std::find_if(configured.ad.begin(), configured.ad.end(),
                                  [&](const AppConfigAd& ad) { return ad.enabled && ad.type == type; });
        if (first == configured.ad.end()) continue;
        // Copying the whole ad also keeps its ad_id, so tracked events of the extra network carry
        // the numbers of the ad it was copied from.
        AppConfigAd entry = *first;
        entry.ad_network_id = extra_->network.ad_network_id;
        entry.key.clear();
        entry.key_no_comp.clear();
        entry.fill_rate = 1;
        entries.push_back(std::move(entry));
    }
    return entries;
}

// Removes units whose network has no adapter. Their locations stay in ad_locations_ and keep the
// unit alive, but its ad_service is still null, so IsCandidate and the ads log pass over it.
void AdServices::BindUnits() {
    std::erase_if(unique_ads_, [](const std::shared_ptr<AdData>& ad) {
        AdService* service = FindService(ad->ad_network_id);
        if (!service) return true;
        // Copies the adapter's attempt budget into the unit, which is why SetData has to have run
        // on the adapter before this.
        ad->SetAdService(service);
        service->ads.push_back(ad);
        return false;
    });
}

AdService* AdServices::FindService(int service_id) {
    for (const std::shared_ptr<AdService>& service : ad_services_)
        if (service->service_id == service_id) return service.get();
    return nullptr;
}

// The adapter has to be in STATE_ENABLED as well, so a loaded unit does not count while its
// adapter is disabled or busy with a show.
bool AdServices::IsCandidate(const AdLocation& location) {
    const AdData* ad = location.ad.get();
    return ad && ad->state == AdData::STATE_LOADED && ad->ad_service && ad->ad_service->CanShowAd(*ad);
}

// A keyword outside the forced set gets false here, which means "not a forced ad" rather than "no
// ad"; CanShowAd therefore asks only about forced keywords. A gap of exactly 0 still refuses.
bool AdServices::CanShowForcedAd(const AdLocationKeyword& keyword) {
    if (!AdLocation::IsLocationForced(keyword.getKeyword())) return false;
    if (keyword == AdLocation::KEYWORD_BRANCH_END)
        return forced_location_branch_end_timeout_ < 0 && forced_ads_timeout_ < 0;
    return forced_ads_timeout_ < 0;
}

// Tells whether a request would find an ad now, without changing anything. Forced places have to
// pass their gaps and the interstitial setting, and under the full bundle postfix only the soft
// places are served. A keyword in neither set skips the first gate but is refused by the second.
bool AdServices::CanShowAd(const AdLocationKeyword& location) {
    if (state_ != STATE_ENABLED) return false;
    const std::string& keyword = location.getKeyword();
    if (AdLocation::IsLocationForced(keyword) &&
        !(CanShowForcedAd(location) && AppConfig::settings().interstitial_ads_enabled))
        return false;
    if (AppConfig::bundle_id_postfix() == AppConfig::BUNDLE_ID_POSTFIX_FULL && !AdLocation::IsLocationSoft(keyword))
        return false;
    return std::any_of(ad_locations_.begin(), ad_locations_.end(), [&](const std::shared_ptr<AdLocation>& l) {
        return l->keyword == location && IsCandidate(*l);
    });
}

// Gives ShowAd the order in which to try the candidates: the front one is the choice and the rest
// are fallbacks. It is more than a query, as it draws a random number and may use up an entry of
// ad_priorities_, so call it only for a real request.
std::vector<AdLocation*> AdServices::SelectLocations(const AdLocationKeyword& keyword) {
    std::vector<AdLocation*> candidates;
    for (const std::shared_ptr<AdLocation>& location : ad_locations_)
        if (location->keyword == keyword && IsCandidate(*location)) candidates.push_back(location.get());
    if (candidates.size() <= 1) return candidates;

    // Lower priority first; equal priorities keep their configured order.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const AdLocation* a, const AdLocation* b) { return a->priority < b->priority; });

    // One weighted pick by fill rate goes to the front.
    double sum = 0;
    for (const AdLocation* c : candidates) sum += c->fill_rate;
    const int r = engine::Random::Range(0, 65535);
    // With fill rates 1 and 3 the sum is 4; r = 32768 gives a threshold of 2, the running sum goes
    // 1, then 4, and the second candidate is picked. If all rates are 0 the threshold is 0 and the
    // first one stays.
    const double threshold = sum * r / 65536.0;
    double running = 0;
    for (size_t i = 0; i < candidates.size(); ++i) {
        running += candidates[i]->fill_rate;
        if (running >= threshold) {
            // Only the two change places, so the candidate with the lowest priority number moves
            // to the picked one's position and is not necessarily the first fallback.
            std::swap(candidates[0], candidates[i]);
            break;
        }
    }

    // The type's preferred networks, one entry used up per ordering that finds it.
    auto preferred = ad_priorities_.find(candidates[0]->ad->type);
    // Looked up by the type of the candidate just picked. When a preferred network is found among
    // the candidates, it overrides the weighted pick.
    if (preferred == ad_priorities_.end()) return candidates;
    std::vector<int>& networks = preferred->second;
    // Entries without a candidate are passed over and kept for later. With the list 7, 3, 7 and
    // candidates from networks 3 and 17, the 3 is used up, its candidate goes to the front and 7,
    // 7 remain.
    for (auto id = networks.begin(); id != networks.end(); ++id) {
        auto match = std::find_if(candidates.begin(), candidates.end(),
                                  [&](const AdLocation* c) { return c->ad->ad_network_id == *id; });
        if (match == candidates.end()) continue;
        // Erasing invalidates id, so the loop has to end right after this; match points into
        // candidates and is still good for the swap.
        networks.erase(id);
        std::swap(candidates[0], *match);
        break;
    }
    return candidates;
}

// Starts an ad at the location and returns true once one is up; the callback then comes from a
// later Update, unless the watchdog gives the show up. On false nothing has started and the
// callback is never called, so the caller has to carry on by itself.
bool AdServices::ShowAd(const AdLocationKeyword& location, OnAdFinished callback) {
    // Told of every request, also of those refused just below.
    if (observer_) observer_(location);
    if (!CanShowAd(location)) {
        engine::Log::Debug("AdServices: no ad at " + location.getKeyword());
        return false;
    }
    for (AdLocation* candidate : SelectLocations(location)) {
        AdData& ad = *candidate->ad;
        AdService* service = ad.ad_service;
        // One unit may serve several locations, so it is pointed at this one before the adapter's
        // ShowAd, whose base version copies it into location_showing.
        ad.UpdateAdLocation(candidate);
        bool shown = false;
        if (auto error = Attempt([&] { shown = service->ShowAd(ad); })) {
            LogAdError(*service, ScribbetWrapper::LOG_TYPE_ADS_FAILED_SHOW, *error);
            engine::Log::Info("Failed to show ad from ad service ID: " + service->title + " with error: " + *error);
        }
        // An adapter in its showing state has its ad up, whatever it answered or threw: the
        // show is held until it ends, so no second ad starts over it and the game stays muted.
        if (!shown && service->state != AdService::STATE_SHOWING_AD) continue;
        engine::Log::Info("AdServices.ShowAd, service: " + std::to_string(service->service_id) +
                          ", no_comp: " + TrueFalse(age_over_kids_protection_limit()) +
                          ", data: " + TrueFalse(consent_to_collect_data()));
        active_service_ = service;
        // Read after the adapter's ShowAd, since that call is what gives the show its id.
        active_show_id_ = service->show_id;
        late_reward_ticks_ = 0;
        // Taking the larger value means a show never shortens a gap: with 50 seconds left of the
        // first delay and a next_ad_delay of 30, it stays 50. The gap is set after a show at any
        // location, so a requested ad also holds back the next forced one.
        forced_ads_timeout_ = std::max<double>(forced_ads_timeout_, next_ad_delay_);
        if (location == AdLocation::KEYWORD_BRANCH_END)
            forced_location_branch_end_timeout_ =
                std::max<double>(forced_location_branch_end_timeout_, forced_location_delay_);
        m_onAdFinishedCallback = std::move(callback);
        state_ = STATE_SHOWING_AD;
        adShowingStateTimer_ = SHOWING_STATE_TIMEOUT;  // the watchdog counts from the start of the show
        return true;
    }
    return false;
}

// Each adapter has its own Attempt, so one that throws does not keep the others from hiding their
// panels.
void AdServices::HidePanelAd(bool show_animation) {
    for (const std::shared_ptr<AdService>& service : ad_services_) {
        if (auto error = Attempt([&] { service->HidePanelAd(show_animation); }))
            engine::Log::Info("AdServices: Failed to hide panel ad with error: " + *error);
    }
}

void AdServices::HideBannerAd() {
    for (const std::shared_ptr<AdService>& service : ad_services_) {
        if (auto error = Attempt([&] { service->HideBannerAd(); }))
            engine::Log::Info("AdServices: Failed to hide banner ad with error: " + *error);
    }
}

// Refused during a show, because FinishShowIfEnded, the watchdog and the muting all go by this
// pointer and would lose sight of the ad that is up.
void AdServices::SetActiveService(AdService* service) {
    if (state_ != STATE_SHOWING_AD) active_service_ = service;
}

// Keeps its own copy. Until the first call the pointer is null, and LoadAd is handed that null, so
// adapters have to cope with missing preferences.
void AdServices::SetAdLoadPreferences(AdPreferences preferences) {
    ad_load_preferences_ = std::make_unique<AdPreferences>(preferences);
}

std::vector<std::string> AdServices::GetVersions() {
    std::vector<std::string> versions;
    for (const std::shared_ptr<AdService>& service : ad_services_) {
        auto error = Attempt([&] {
            std::vector<std::string> own = service->GetVersions();
            versions.insert(versions.end(), own.begin(), own.end());
        });
        if (error) engine::Log::Info("AdServices: Failed to get SDK version with error: " + *error);
    }
    return versions;
}

std::string AdServices::GetAdsLog() {
    return GetAdsLogForLocation(AdLocation::KEYWORD_BETWEEN_SCENES) +
           GetAdsLogForLocation(AdLocation::KEYWORD_MOVIE_THEATER);
}

// Lists the units of one location with their load state: "?" for loading, "+" for loaded and "-"
// for empty. Locations whose unit was never bound to an adapter are left out.
std::string AdServices::GetAdsLogForLocation(const AdLocationKeyword& keyword) {
    std::string log;
    for (const std::shared_ptr<AdLocation>& location : ad_locations_) {
        const AdData* ad = location->ad.get();
        if (!(location->keyword == keyword) || !ad || !ad->ad_service) continue;
        const char* marker = ad->state == AdData::STATE_LOADING  ? "?"
                             : ad->state == AdData::STATE_LOADED ? "<color=green>+</color>"
                                                                 : "<color=red>-</color>";
        log += keyword.getKeyword() + ": " + ad->ad_service->title + " " + ad->type + " (<b>" + marker + "</b>)\n";
    }
    return log;
}

// Only AddAdService calls the factory, so a new one has no effect on adapters that already exist.
void AdServices::SetAdapterFactory(AdapterFactory factory) { factory_ = std::move(factory); }

// Read while the configuration is processed, so a change made after that does not reach the
// locations already created.
void AdServices::ServeEverywhere(std::optional<ExtraNetwork> extra) { extra_ = std::move(extra); }

void AdServices::SetRequestObserver(std::function<void(const AdLocationKeyword&)> observer) {
    observer_ = std::move(observer);
}

// Drops the session and also the factory, the extra network and the observer, so those have to be
// set again before the next Init. A callback still pending is discarded without being called.
void AdServices::Reset() {
    state_ = STATE_DISABLED;
    ad_locations_.clear();  // before the units and adapters they point at
    unique_ads_.clear();
    ad_services_.clear();
    ad_priorities_.clear();
    ad_load_preferences_.reset();
    active_service_ = nullptr;
    active_show_id_ = 0;
    late_reward_ticks_ = 0;
    forced_ads_timeout_ = 0;
    forced_location_branch_end_timeout_ = 0;
    next_ad_delay_ = DEFAULT_NEXT_AD_DELAY;
    forced_location_delay_ = DEFAULT_FORCED_LOCATION_DELAY;
    ad_completed_ = false;
    interstitials_shown_ = interstitial_videos_shown_ = rewarded_videos_shown_ = total_shown_ = 0;
    ad_services_initialized_ = false;
    adShowingStateTimer_ = 0;
    muted_ = false;
    m_onAdFinishedCallback = nullptr;
    factory_ = nullptr;
    extra_.reset();
    observer_ = nullptr;
}

namespace {
// Registered during static initialization, so a registry reset also clears the mediation without
// anyone calling Reset directly.
const bool kResetRegistered = engine::ResetRegistry::Register("AdServices", [] { AdServices::Reset(); });
}  // namespace

}  // namespace hairsalon
