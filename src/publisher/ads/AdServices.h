#pragma once
// AdServices: the one door through which the game asks for ads, and the mediation behind it.
// From the app configuration it builds one adapter per ad network, the ad locations and the
// ad units; it keeps every unit preloaded with a growing back-off, picks among the loaded
// units of a location by priority, fill rate and a per-type network preference, keeps
// minimum gaps before ads at forced locations, mutes the game while an ad plays and frees a
// show that never ends after 60 seconds of frame time.
//
// Requests are answered only in STATE_ENABLED: until the configuration is in force, when
// ads are off, or when no network can serve, every request is refused at once: false, and
// the callback is never called, so nothing is paid and the game goes on.
//
// Static; Init once, then Update every frame from the service driver.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "src/publisher/ads/AdData.h"
#include "src/publisher/ads/AdLocation.h"
#include "src/publisher/ads/AdLocationKeyword.h"
#include "src/publisher/ads/AdPreferences.h"
#include "src/publisher/ads/AdService.h"
#include "src/publisher/ads/OnAdFinished.h"
#include "src/publisher/config/AppConfigAdNetwork.h"
#include "src/publisher/config/AppConfigLocation.h"
#include "src/publisher/privacy/PrivacySettings.h"

namespace hairsalon {

class AdServices {
public:
    static constexpr int STATE_DISABLED = 0;
    static constexpr int STATE_LOADING_CONFIG = 1;
    static constexpr int STATE_WAITING_FOR_PRIVACY_SETTINGS = 2;
    static constexpr int STATE_ENABLED = 3;
    static constexpr int STATE_SHOWING_AD = 4;

    // Seconds of frame time after which a show that never ended is given up.
    static constexpr float SHOWING_STATE_TIMEOUT = 60;
    // Ticks a show that ended unwatched waits for a late reward before its callback hears it.
    static constexpr int LATE_REWARD_TICKS = 4;
    // Gaps before forced ads until the configuration names them, seconds.
    static constexpr int DEFAULT_NEXT_AD_DELAY = 90;
    static constexpr int DEFAULT_FORCED_LOCATION_DELAY = 600;

    // Makes the adapter of a network by its service id; null when there is none.
    using AdapterFactory = std::function<std::shared_ptr<AdService>(int service_id)>;

    // Resets the timers, reads the stored privacy settings and enters STATE_LOADING_CONFIG
    // (unless waiting for privacy settings).
    static void Init();
    // Per frame: timers, muting, adapters, the stuck-show watchdog, then the state's work.
    static void Update();

    // Whether ShowAd here would show an ad now; no side effects.
    static bool CanShowAd(const AdLocationKeyword& location);
    // True when an ad has started; the callback (may be empty) is then called once with
    // whether the ad ran to its end, unless the watchdog gives the show up, in which case it
    // is never called. False: nothing was shown and the callback is never called.
    static bool ShowAd(const AdLocationKeyword& location, OnAdFinished callback);
    static void HidePanelAd(bool show_animation);
    static void HideBannerAd();
    static void SetAdLoadPreferences(AdPreferences preferences);
    // Every adapter's SDK versions, in adapter order.
    static std::vector<std::string> GetVersions();
    // One line per configured ad at the two full-screen locations, with its load state.
    static std::string GetAdsLog();
    static std::string GetAdsLogForLocation(const AdLocationKeyword& keyword);

    // Forced keywords need their gaps to have run out.
    static bool CanShowForcedAd(const AdLocationKeyword& keyword);
    // The ads that could show at this keyword now, best first: by priority, then one
    // weighted pick by fill rate, then the type's network preference (consumed).
    static std::vector<AdLocation*> SelectLocations(const AdLocationKeyword& keyword);

    // The network adapters (AdAdapters installs the run's; tests use fakes).
    static void SetAdapterFactory(AdapterFactory factory);
    // A network the configuration does not name that serves `types` at every location with an
    // ad of one of them (the test network), or none.
    struct ExtraNetwork {
        AppConfigAdNetwork network;
        std::vector<std::string> types;
    };
    static void ServeEverywhere(std::optional<ExtraNetwork> extra);
    // Hears every request, shown or refused (developer console, tests).
    static void SetRequestObserver(std::function<void(const AdLocationKeyword&)> observer);
    // Forgets everything, as a new process would.
    static void Reset();

    static int state() { return state_; }
    static const std::vector<std::shared_ptr<AdData>>& unique_ads() { return unique_ads_; }
    static const std::vector<std::shared_ptr<AdService>>& ad_services() { return ad_services_; }
    static const std::vector<std::shared_ptr<AdLocation>>& ad_locations() { return ad_locations_; }
    static const std::map<std::string, std::vector<int>>& ad_priorities() { return ad_priorities_; }
    static AdService* active_service() { return active_service_; }
    // The adapter showing an ad the developer console asked for outside the mediation (the
    // game's sound follows it); only while no ad the game asked for is showing.
    static void SetActiveService(AdService* service);
    static double forced_ads_timeout() { return forced_ads_timeout_; }
    static double forced_location_branch_end_timeout() { return forced_location_branch_end_timeout_; }
    static int next_ad_delay() { return next_ad_delay_; }
    static int forced_location_delay() { return forced_location_delay_; }
    static bool ad_completed() { return ad_completed_; }
    static float adShowingStateTimer() { return static_cast<float>(adShowingStateTimer_); }
    static bool ad_services_initialized() { return ad_services_initialized_; }
    // Privacy settings (held by PrivacySettings); defaults until they are collected.
    static bool age_over_kids_protection_limit() { return PrivacySettings::age_over_kids_protection_limit(); }
    static bool consent_to_collect_data() { return PrivacySettings::consent_to_collect_data(); }
    static int user_age() { return PrivacySettings::user_age(); }

    // Makes the mediation wait for the privacy settings before it reads its configuration;
    // only before the service driver starts it (logged either way). With `lock_privacy_init`
    // it also waits for UnlockPrivacyInit.
    static void WaitForPrivacySettings(bool lock_privacy_init);
    static void UnlockPrivacyInit();
    static void SetAgeOverKidsProtectionLimit(bool age_over);
    static void SetDataCollectionConsent(bool consent);
    static void SetUserAge(int age);
    static void PrivacySettingsCollected();
    // Ads shown this session by type; total_shown counts the three full-screen types together.
    static int interstitials_shown() { return interstitials_shown_; }
    static int interstitial_videos_shown() { return interstitial_videos_shown_; }
    static int rewarded_videos_shown() { return rewarded_videos_shown_; }
    static int total_shown() { return total_shown_; }

private:
    // The adapters count what they show.
    friend class AdService;

    static void ReadAppConfig();
    static void CreateAdServices();
    static void AddAdService(const AppConfigAdNetwork& network);
    static void CreateLocations();
    static std::vector<AppConfigAd> ExtraEntries(const AppConfigLocation& configured);
    static void BindUnits();
    static void Preload();
    static void LoadUnit(AdData& ad);
    static void FinishShowIfEnded();
    static void UpdateVolume();
    static void RunWatchdog();
    static bool IsCandidate(const AdLocation& location);
    static AdService* FindService(int service_id);

    static inline int state_ = STATE_DISABLED;
    static inline std::vector<std::shared_ptr<AdData>> unique_ads_;
    static inline std::vector<std::shared_ptr<AdService>> ad_services_;
    static inline std::vector<std::shared_ptr<AdLocation>> ad_locations_;
    static inline std::map<std::string, std::vector<int>> ad_priorities_;
    static inline std::unique_ptr<AdPreferences> ad_load_preferences_;
    static inline AdService* active_service_ = nullptr;  // one of ad_services_
    static inline int active_show_id_ = 0;                // the show of active_service_ being held
    static inline int late_reward_ticks_ = 0;             // ticks waited for a late reward
    static inline double forced_ads_timeout_ = 0;
    static inline double forced_location_branch_end_timeout_ = 0;
    static inline int next_ad_delay_ = DEFAULT_NEXT_AD_DELAY;
    static inline int forced_location_delay_ = DEFAULT_FORCED_LOCATION_DELAY;
    static inline bool ad_completed_ = false;
    static inline int interstitials_shown_ = 0;
    static inline int interstitial_videos_shown_ = 0;
    static inline int rewarded_videos_shown_ = 0;
    static inline int total_shown_ = 0;
    static inline bool ad_services_initialized_ = false;
    static inline double adShowingStateTimer_ = 0;  // double: 60 s of 1/60 s frames end on the 3600th
    static inline bool muted_ = false;  // the global volume is 0 because an ad plays
    static inline OnAdFinished m_onAdFinishedCallback;
    static inline AdapterFactory factory_;
    static inline std::optional<ExtraNetwork> extra_;
    static inline std::function<void(const AdLocationKeyword&)> observer_;
};

}  // namespace hairsalon
