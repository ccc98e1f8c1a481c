#pragma once
// AdServices: the one door through which the game asks for ads. Requests are answered only
// while the mediation has enabled itself (STATE_ENABLED); until it exists every request is
// refused: false, and the callback is never called, so nothing is paid.
#include <functional>

#include "src/publisher/ads/AdLocationKeyword.h"
#include "src/publisher/ads/OnAdFinished.h"

namespace hairsalon {

class AdServices {
public:
    static constexpr int STATE_DISABLED = 0;
    static constexpr int STATE_LOADING_CONFIG = 1;
    static constexpr int STATE_WAITING_FOR_PRIVACY_SETTINGS = 2;
    static constexpr int STATE_ENABLED = 3;
    static constexpr int STATE_SHOWING_AD = 4;

    static int state() { return state_; }
    // Ads shown this session by type; total_shown counts the three full-screen types together.
    static int interstitials_shown() { return interstitials_shown_; }
    static int interstitial_videos_shown() { return interstitial_videos_shown_; }
    static int rewarded_videos_shown() { return rewarded_videos_shown_; }
    static int total_shown() { return total_shown_; }

    // Whether ShowAd here would show an ad now; no side effects.
    static bool CanShowAd(const AdLocationKeyword& location);
    // True when an ad has started; the callback (may be empty) then hears once how it ended.
    static bool ShowAd(const AdLocationKeyword& location, OnAdFinished callback);
    // Forgets everything, as a new process would.
    static void Reset();
    // Hears every request, shown or refused (developer console, tests).
    static void SetRequestObserver(std::function<void(const AdLocationKeyword&)> observer);

private:
    // Only the mediation moves the state.
    friend class AdMediation;
    // The adapters count what they show.
    friend class AdService;
    static inline int state_ = STATE_DISABLED;
    static inline int interstitials_shown_ = 0;
    static inline int interstitial_videos_shown_ = 0;
    static inline int rewarded_videos_shown_ = 0;
    static inline int total_shown_ = 0;
    static inline std::function<void(const AdLocationKeyword&)> observer_;
};

}  // namespace hairsalon
