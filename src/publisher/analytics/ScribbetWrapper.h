#pragma once
// ScribbetWrapper: the publisher's remote error log. Errors of the ad stack (and a test
// event when the configuration is taken into use) go to the logging endpoint the
// configuration names, at most `max_events_per_session` per process; nothing is awaited.
#include <string>

namespace hairsalon {

class ScribbetWrapper {
public:
    static constexpr const char* CHANNEL = "ScribbetWrapper";

    static constexpr const char* LOG_CATEGORY_NONE = "none";
    static constexpr const char* LOG_CATEGORY_APP_CONFIG = "app_config";
    static constexpr const char* LOG_CATEGORY_ADS = "ads";

    static constexpr const char* LOG_OBJECT_NONE = "none";
    static constexpr const char* LOG_OBJECT_APP_CONFIG = "app_config";
    static constexpr const char* LOG_OBJECT_ADS_CHARTBOOST = "ads_chartboost";
    static constexpr const char* LOG_OBJECT_ADS_INMOBI = "ads_inmobi";
    static constexpr const char* LOG_OBJECT_ADS_SUPERAWESOME = "ads_superawesome";
    static constexpr const char* LOG_OBJECT_ADS_KIDOZ = "ads_kidoz";
    static constexpr const char* LOG_OBJECT_ADS_ADMOB = "ads_admob";
    static constexpr const char* LOG_OBJECT_ADS_APPLOVIN = "ads_applovin";
    static constexpr const char* LOG_OBJECT_ADS_IRONSOURCE = "ads_ironsource";
    static constexpr const char* LOG_OBJECT_ADS_FYBER = "ads_fyber";
    static constexpr const char* LOG_OBJECT_ADS_AERSERV = "ads_aerserv";
    static constexpr const char* LOG_OBJECT_ADS_AD_COLONY = "ads_ad_colony";
    static constexpr const char* LOG_OBJECT_ADS_HEYZAP = "ads_heyzap";
    static constexpr const char* LOG_OBJECT_ADS_OGURY = "ads_ogury";
    static constexpr const char* LOG_OBJECT_ADS_FLYMOB = "ads_flymob";
    static constexpr const char* LOG_OBJECT_ADS_REVMOB = "ads_revmob";
    static constexpr const char* LOG_OBJECT_ADS_VUNGLE = "ads_vungle";
    static constexpr const char* LOG_OBJECT_ADS_ENGINE = "ads_engine";
    static constexpr const char* LOG_OBJECT_ADS_PELLIMO = "ads_pellimo";
    static constexpr const char* LOG_OBJECT_ADS_POPJAM = "ads_popjam";
    static constexpr const char* LOG_OBJECT_ADS_PLAYABLE = "ads_playable";
    static constexpr const char* LOG_OBJECT_ADS_STARTAPP = "ads_startapp";

    static constexpr const char* LOG_TYPE_NONE = "none";
    static constexpr const char* LOG_TYPE_ADS_FAILED_INIT = "ads_failed_init";
    static constexpr const char* LOG_TYPE_ADS_FAILED_LOAD = "ads_failed_load";
    static constexpr const char* LOG_TYPE_ADS_FAILED_SHOW = "ads_failed_show";
    static constexpr const char* LOG_TYPE_ADS_REMOVED_SHOW_LOCK = "ads_removed_show_lock";

    static constexpr int DEFAULT_MAX_EVENTS_PER_SESSION = 3;

    // Takes the configuration's switch, endpoint and event budget, then sends a test event.
    static void Init();
    static void LogError(const std::string& category, const std::string& object, const std::string& type,
                         const std::string& message);
    // The log object of an ad network's service id; "none" for an id without one.
    static const char* GetAdNetworkObjectByServiceID(int id);
    // The address of one event (values percent-encoded).
    static std::string EventUrl(const std::string& category, const std::string& object, const std::string& type,
                                const std::string& message);

    static const std::string& logging_url() { return logging_url_; }
    static bool enabled() { return enabled_; }
    static int max_events_per_session() { return max_events_per_session_; }
    static int events_logged() { return events_logged_; }
    static bool initialized() { return initialized_; }
    static void Reset();

private:
    static void LogEvent(const std::string& category, const std::string& object, const std::string& type,
                         const std::string& message);

    static inline std::string logging_url_;
    static inline bool enabled_ = false;
    static inline int max_events_per_session_ = DEFAULT_MAX_EVENTS_PER_SESSION;
    static inline int events_logged_ = 0;
    static inline bool initialized_ = false;
};

}  // namespace hairsalon
