#pragma once
// GoogleAnalytics: page views and events as measurement-protocol hits, fire and forget.
// Hits made before the configuration is known wait in a bounded queue with placeholders for
// the property id and the version and go out with their queue time once it is; a share of
// first-run users (the configuration's `ga_track_amount`) is tracked, decided once per install.
//
// A child (or a user without consent) is never identified: the client id is then an
// anonymous id of this process and the user agent names no device model.
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "src/publisher/analytics/URLStackItem.h"

namespace hairsalon {

class GoogleAnalytics {
public:
    static constexpr int STATE_DISABLED = 0;
    static constexpr int STATE_INITIALIZING = 1;
    static constexpr int STATE_ENABLED = 2;
    static constexpr int STATE_SKIPPED = 3;

    static constexpr const char* CHANNEL = "GoogleAnalytics";
    static constexpr const char* KEY_TRACKING = "google_analytics_tracking";
    static constexpr const char* GA_ID_PLACEHOLDER = "*ga_id*";
    static constexpr const char* APP_VERSION_PLACEHOLDER = "*app_version*";
    // The fixed query in front of the property id.
    static constexpr const char* URL_QUERY = "?v=1&ds=app&tid=";
    // TrackEvent's value meaning "no value".
    static constexpr int32_t NO_VALUE = std::numeric_limits<int32_t>::min();
    // The engine's name in the global session's label.
    static constexpr const char* ENGINE_NAME = "SalonEngine";
    // Hits kept while the configuration is not known; later ones are dropped.
    static constexpr size_t MAX_QUEUED_HITS = 64;
    // Characters of the anonymous client id.
    static constexpr int SESSION_ID_LENGTH = 16;

    static void Init();
    // Per frame: the time since the last hit and, until the configuration is known, the queue.
    static void Update();
    static void TrackPageview(const std::string& page);
    // Empty action or label: not sent; NO_VALUE: no value.
    static void TrackEvent(const std::string& category, const std::string& action = "",
                           const std::string& label = "", int32_t value = NO_VALUE);
    static void TrackGlobalSession();

    // The collection address (a setting) followed by the fixed query.
    static std::string URL_BASE();
    // "Pellimo/1 (Android; <model>)", without the model when the device may not be identified.
    static std::string UserAgent();
    // The saved player id, or this process's anonymous id when the device may not be identified.
    static std::string ClientId();
    // The output size, "<width>x<height>".
    static std::string ScreenSize();

    static int state() { return state_; }
    static double time_from_last_call() { return time_from_last_call_; }
    static const std::string& ga_id() { return ga_id_; }
    static const std::vector<URLStackItem>& url_stack() { return url_stack_; }
    static bool session_started() { return session_started_; }
    static void Reset();

private:
    static void SendData(const std::string& type, const std::string& params);
    static void CallURL(std::string url);
    static void OnConfigLoaded();
    static bool DecideTracking();
    static void SendQueue();

    static inline double time_from_last_call_ = 0;
    static inline int state_ = STATE_DISABLED;
    static inline std::string ga_id_ = GA_ID_PLACEHOLDER;
    static inline std::vector<URLStackItem> url_stack_;
    static inline bool session_started_ = false;
    static inline bool queue_full_logged_ = false;
    static inline std::string session_id_;
};

}  // namespace hairsalon
