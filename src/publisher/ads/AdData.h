#pragma once
// AdData: one loadable ad unit (one network, one key, one ad type) with its load state,
// the back-off before its next load attempt and its attempt budget for the session.
//
// The mediation owns units, locations and adapters for the whole session and drops them
// together, so the back pointers here (location, adapter) are plain non-owning pointers.
#include <string>

namespace hairsalon {

class AdLocation;
class AdService;

class AdData {
public:
    static constexpr int STATE_EMPTY = 0;
    static constexpr int STATE_LOADING = 1;
    static constexpr int STATE_LOADED = 2;

    static constexpr const char* TYPE_INTERSTITIAL = "interstitial";
    static constexpr const char* TYPE_INTERSTITIAL_VIDEO = "interstitial_video";
    static constexpr const char* TYPE_STATIC = "static";
    static constexpr const char* TYPE_VIDEO = "video";  // the rewarded video
    static constexpr const char* TYPE_BANNER = "banner";
    static constexpr const char* TYPE_MORE_APPS = "more_apps";
    static constexpr const char* TYPE_PANEL = "panel";
    static constexpr const char* TYPE_PLAYABLE = "playable";

    static constexpr double DEFAULT_TIMEOUT_LENGHT = 3;  // seconds, the first back-off step
    static constexpr double LOADING_TIMEOUT = 10;        // seconds a load may stay pending

    // A new unit is empty with no wait: it is requested on the mediation's next tick.
    AdData(int ad_network_id, std::string key, std::string key_no_comp, std::string type,
           AdLocation* location = nullptr);

    int state = STATE_EMPTY;
    int ad_network_id = 0;
    AdLocation* ad_location = nullptr;  // last configured for, or being shown at
    std::string key;
    std::string key_no_comp;  // the key for the older-audience mode
    std::string type;
    double preload_timeout = 0;  // seconds until the next load attempt; run down by the mediation
    AdService* ad_service = nullptr;
    int max_attempts = -1;  // load attempts allowed this session; -1 = unlimited
    int attempt = 0;        // load attempts used; -1 right after a successful load

    // Binds the adapter and takes its attempt budget for this unit's type.
    void SetAdService(AdService* service);
    void SetMaxAttempts();
    void SetStartedLoading();
    void SetLoaded();
    void SetEmpty();
    void SetFailedToLoad();
    // Seconds to wait before attempt n+1: 0 for n <= 0, else 3, 6, 12, 24, ...
    static double GetTimeoutLenght(int n);
    bool CanLoadAd() const;
    void UpdateAdLocation(AdLocation* location);
};

}  // namespace hairsalon
