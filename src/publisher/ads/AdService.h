#pragma once
// AdService: the base every ad network adapter derives from. It holds the adapter's units
// and show state and the bookkeeping every adapter relies on: loading and showing hooks,
// state changes of its units by key and type, session ad counters, event tracking and the
// release of a show that never reports back.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "src/publisher/ads/AdData.h"
#include "src/publisher/ads/AdPreferences.h"

namespace hairsalon {

class AdLocation;
struct AppConfigAdNetwork;

class AdService {
public:
    static constexpr int STATE_DISABLED = 0;
    static constexpr int STATE_ENABLED = 1;
    static constexpr int STATE_SHOWING_AD = 2;

    static constexpr const char* EVENT_INITIALIZED = "initialized";
    static constexpr const char* EVENT_REQUEST = "request";
    static constexpr const char* EVENT_LOADED = "load";
    static constexpr const char* EVENT_SHOW = "show";
    static constexpr const char* EVENT_CLICK = "click";
    static constexpr const char* EVENT_FINISHED = "finished";

    // Seconds of rendered frames a show may go without reporting back.
    static constexpr double AD_FAILED_TIMEOUT_ANDROID = 5.0;
    static constexpr double AD_FAILED_TIMEOUT_IOS = 5.0;

    // Service ids; the configuration's ad_network_id uses the same numbers.
    static constexpr int SERVICE_CHARTBOOST = 1;
    static constexpr int SERVICE_INMOBI = 2;
    static constexpr int SERVICE_SUPER_AWESOME = 3;
    static constexpr int SERVICE_KIDOZ = 4;
    static constexpr int SERVICE_AD_MOB = 5;
    static constexpr int SERVICE_APP_LOVIN = 6;
    static constexpr int SERVICE_IRONSOURCE = 7;
    static constexpr int SERVICE_FYBER = 8;
    static constexpr int SERVICE_AERSERV = 9;
    static constexpr int SERVICE_AD_COLONY = 10;
    static constexpr int SERVICE_HEYZAP = 11;
    static constexpr int SERVICE_OGURY = 12;
    static constexpr int SERVICE_FLYMOB = 13;
    static constexpr int SERVICE_REVMOB = 14;
    static constexpr int SERVICE_VUNGLE = 15;
    static constexpr int SERVICE_ENGINE_ADS = 16;
    static constexpr int SERVICE_PELLIMO = 17;
    static constexpr int SERVICE_POPJAM = 18;
    static constexpr int SERVICE_PLAYABLE = 19;
    static constexpr int SERVICE_STARTAPP = 20;
    static constexpr int SERVICE_HUAWEI = 21;
    static constexpr int SERVICE_TEST_ADS = 100;

    virtual ~AdService() = default;

    int state = STATE_DISABLED;
    std::string title;   // network title from the configuration; used in logs and tracking
    int service_id = 0;  // set by each concrete adapter when it is made
    std::vector<std::shared_ptr<AdData>> ads;  // units bound to this adapter
    AdLocation* location_showing = nullptr;
    AdData* ad_showing = nullptr;
    bool ad_started = false;
    bool ad_completed = false;              // the last shown ad ran to its end
    // The identity of the adapter's latest show, new with every ShowAd. A network's report
    // names the show it is about; one about any other show changes nothing.
    int show_id = 0;
    double ad_failed_timeout = AD_FAILED_TIMEOUT_ANDROID;  // seconds, show-lock safety
    int max_interstitial_attempts = -1;     // load attempt budgets per type; -1 unlimited
    int max_interstitial_video_attempts = -1;
    int max_rewarded_video_attempts = -1;
    int max_panel_attempts = -1;
    int max_banner_attempts = -1;
    bool test_mode = false;

    // What concrete adapters override.
    // Takes the network's title, attempt budgets and test mode.
    virtual void SetData(const AppConfigAdNetwork& data);
    virtual std::vector<std::string> GetVersions();
    virtual void Init();
    virtual bool LoadAd(AdData& ad, const AdPreferences* ad_load_preferences);
    virtual void HidePanelAd(bool show_animation);
    virtual void HideBannerAd();
    // Remembers what is shown and starts a new show (unstarted, unfinished, a new show_id);
    // true.
    virtual bool ShowAd(AdData& ad);
    // Per frame: the show-lock safety.
    virtual void Update();

    // Unit changes reported by the network; a null key matches every key of the type.
    void SetAdLoaded(const std::optional<std::string>& key, const std::string& type);
    void SetAdEmpty(const std::optional<std::string>& key, const std::string& type);
    void SetAdFailedToLoad(const std::optional<std::string>& key, const std::string& type);
    void SetAdShown(const std::optional<std::string>& key, const std::string& type);
    // State of the first matching unit; -1 when none matches.
    int GetAdState(const std::optional<std::string>& key, const std::string& type) const;
    void AdStarted();
    // Ends the current show.
    void AdCompleted(bool completed);
    // Ends `show` when it is the one showing; a completed end of the show just closed counts
    // as its late reward. Anything about another show is ignored.
    void AdCompleted(int show, bool completed);
    // The network says `show` was watched to its end. During the show it decides the end;
    // after the close (the report came late) the show just closed is still paid, as long as
    // the mediation has not given its answer yet. A reward for an older show pays nothing.
    void AdRewarded(int show);
    bool CanShowAd(const AdData& ad) const;
    // Counts a "show" of a full-screen type in the session's ad counters.
    static void UpdateSessionAdStats(const std::string& event_type, const std::string& ad_type);
    // Counts the event, reports it to the impression analytics and sends its tracker address
    // (when the configuration turns the tracker on). An empty event, type or title tracks
    // nothing; requests only while the configuration asks for them.
    void TrackEvent(const std::string& event_type, const AdLocation* location, const std::string& ad_type);
    // The tracker address of an event (query values percent-encoded).
    std::string TrackerUrl(const std::string& event_type, const AdLocation* location, const std::string& ad_type) const;
    // Also hears every tracker address (developer console, tests).
    static void SetTracker(std::function<void(const std::string& url)> tracker);

private:
    static inline std::function<void(const std::string&)> tracker_;
    static inline int last_show_id_ = 0;  // identities are never reused in a session
    int rewarded_show_ = 0;               // the show a reward came for

    template <class F>
    void ForMatching(const std::optional<std::string>& key, const std::string& type, F&& f);
};

}  // namespace hairsalon
