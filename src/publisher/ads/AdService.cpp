/*
 * Holds what the network adapters share: passing a network's reports on to its units, following
 * one show from start to end, and counting and sending events. ShowAd gives a show its show_id,
 * and AdCompleted returns the adapter to STATE_ENABLED and leaves the result in ad_completed,
 * where AdServices polls it. The base never sets STATE_SHOWING_AD, so the show lock in Update
 * covers a show only once the derived adapter has set that state.
 */
#include "src/publisher/ads/AdService.h"

#include "engine/core/Log.h"
#include "engine/core/ResetRegistry.h"
#include "engine/core/Time.h"
#include "engine/platform/Activity.h"
#include "engine/platform/Http.h"
#include "src/publisher/ads/AdLocation.h"
#include "src/publisher/ads/AdServices.h"
#include "src/publisher/analytics/AnalyticsHelper.h"
#include "src/publisher/analytics/ScribbetWrapper.h"
#include "src/publisher/analytics/StatsTracker.h"
#include "src/publisher/config/AppConfig.h"
#include "src/publisher/console/DebugConsole.h"

namespace hairsalon {

void AdService::SetData(const AppConfigAdNetwork& data) {
    title = data.title;
    max_interstitial_attempts = data.settings.max_interstitial_attempts;
    max_interstitial_video_attempts = data.settings.max_interstitial_video_attempts;
    max_rewarded_video_attempts = data.settings.max_rewarded_video_attempts;
    max_panel_attempts = data.settings.max_panel_attempts;
    max_banner_attempts = data.settings.max_banner_attempts;
    test_mode = data.settings.test_mode > 0;
}

std::vector<std::string> AdService::GetVersions() { return {}; }

void AdService::Init() {}

bool AdService::LoadAd(AdData& ad, const AdPreferences* ad_load_preferences) { return true; }

void AdService::HidePanelAd(bool show_animation) {}

void AdService::HideBannerAd() {}

bool AdService::ShowAd(AdData& ad) {
    ad_showing = &ad;
    location_showing = ad.ad_location;
    // Each show starts unfinished, so an earlier ad's completion is never read as this one's.
    ad_started = false;
    ad_completed = false;
    // The counter is shared by all adapters and is raised before use, so an id is never 0, the
    // value of an adapter that has shown nothing. Because ids do not repeat, rewarded_show_ needs
    // no reset here.
    show_id = ++last_show_id_;
    // The show lock counts from this show's start, also when the last one was released in
    // this very frame.
    ad_failed_timeout = AD_FAILED_TIMEOUT_ANDROID;
    return true;
}

void AdService::Update() {
    // Refilled while idle, the timer runs down only over uncovered frames of a show: at 0.02
    // seconds a frame, 5 seconds last about 250 frames.
    if (state == STATE_ENABLED) {
        ad_failed_timeout = AD_FAILED_TIMEOUT_ANDROID;
    } else if (state == STATE_SHOWING_AD && !engine::Activity::covered()) {
        // Frames are rendered behind the ad, so the network has gone silent about it. The
        // child may have sat through it: the show ends as completed, and the reward is kept.
        // (While another activity covers the game, its frames are not rendered on a device.)
        ad_failed_timeout -= engine::Time::deltaTime();
        if (ad_failed_timeout <= 0) {
            engine::Log::Info("AdService: removed the show lock of " + title);
            ScribbetWrapper::LogError(ScribbetWrapper::LOG_CATEGORY_ADS,
                                      ScribbetWrapper::GetAdNetworkObjectByServiceID(service_id),
                                      ScribbetWrapper::LOG_TYPE_ADS_REMOVED_SHOW_LOCK, "");
            AdCompleted(true);
        }
    }
}

namespace {

// The comparison uses AdData::key and not key_no_comp, so a report has to name its unit by the
// former.
bool Matches(const AdData& ad, const std::optional<std::string>& key, const std::string& type) {
    return ad.type == type && (!key || ad.key == *key);
}

}  // namespace

// Every match is changed, not just the first, so a report with a null key moves all units of that
// type at once.
template <class F>
void AdService::ForMatching(const std::optional<std::string>& key, const std::string& type, F&& f) {
    for (const std::shared_ptr<AdData>& ad : ads) {
        if (Matches(*ad, key, type)) f(*ad);
    }
}

void AdService::SetAdLoaded(const std::optional<std::string>& key, const std::string& type) {
    ForMatching(key, type, [](AdData& ad) { ad.SetLoaded(); });
}

void AdService::SetAdEmpty(const std::optional<std::string>& key, const std::string& type) {
    ForMatching(key, type, [](AdData& ad) { ad.SetEmpty(); });
}

void AdService::SetAdFailedToLoad(const std::optional<std::string>& key, const std::string& type) {
    ForMatching(key, type, [](AdData& ad) { ad.SetFailedToLoad(); });
}

void AdService::SetAdShown(const std::optional<std::string>& key, const std::string& type) {}

int AdService::GetAdState(const std::optional<std::string>& key, const std::string& type) const {
    for (const std::shared_ptr<AdData>& ad : ads) {
        if (Matches(*ad, key, type)) return ad->state;
    }
    return -1;
}

void AdService::AdStarted() { ad_started = true; }

// Ends whichever show is the latest. A report that may arrive late should use the form with a show
// id, which can tell an old show from the present one.
void AdService::AdCompleted(bool completed) { AdCompleted(show_id, completed); }

void AdService::AdCompleted(int show, bool completed) {
    if (show != show_id) {
        engine::Log::Info("AdService: " + title + " reported the end of an earlier show; ignored");
        return;
    }
    if (state != STATE_SHOWING_AD) {
        // Closed already: a second close is at most the late news that it was watched.
        if (completed) AdRewarded(show);
        return;
    }
    // Leaving STATE_SHOWING_AD is the signal AdServices::FinishShowIfEnded waits for.
    state = STATE_ENABLED;
    // A reward heard during the show outweighs a close that says false: AdRewarded(7) followed by
    // AdCompleted(7, false) still gives true.
    ad_completed = completed || rewarded_show_ == show;
    if (DebugConsole* console = DebugConsole::instance(); console && !title.empty() && ad_showing && !ad_showing->type.empty())
        console->UpdateLastAdInfo(title, ad_showing->type, ad_completed);
}

void AdService::AdRewarded(int show) {
    // Before the first ShowAd both ids are 0 and would match; without the test for 0, such a
    // report would set ad_completed with no show behind it.
    if (show != show_id || show == 0) {
        engine::Log::Info("AdService: " + title + " rewarded an earlier show; ignored");
        return;
    }
    rewarded_show_ = show;
    // The close has already written the result, so a late reward raises it here, while
    // FinishShowIfEnded goes on reading it for a few ticks.
    if (state != STATE_SHOWING_AD) ad_completed = true;
}

bool AdService::CanShowAd(const AdData& ad) const { return state == STATE_ENABLED; }

// Types other than these three, such as panels and banners, return before the total is raised, so
// total_shown_ stays the sum of the three counters.
void AdService::UpdateSessionAdStats(const std::string& event_type, const std::string& ad_type) {
    if (event_type != EVENT_SHOW) return;
    if (ad_type == AdData::TYPE_INTERSTITIAL) {
        ++AdServices::interstitials_shown_;
    } else if (ad_type == AdData::TYPE_INTERSTITIAL_VIDEO) {
        ++AdServices::interstitial_videos_shown_;
    } else if (ad_type == AdData::TYPE_VIDEO) {
        ++AdServices::rewarded_videos_shown_;
    } else {
        return;
    }
    ++AdServices::total_shown_;
}

namespace {

bool IsFullScreen(const std::string& ad_type) {
    return ad_type == AdData::TYPE_VIDEO || ad_type == AdData::TYPE_INTERSTITIAL_VIDEO ||
           ad_type == AdData::TYPE_INTERSTITIAL;
}

// Drops the static listener on a reset. last_show_id_ is left alone, so ids stay unique across
// resets.
const bool kResetRegistered = engine::ResetRegistry::Register("AdService", [] { AdService::SetTracker(nullptr); });

}  // namespace

void AdService::TrackEvent(const std::string& event_type, const AdLocation* location, const std::string& ad_type) {
    if (event_type.empty() || ad_type.empty() || title.empty()) return;
    if (event_type == EVENT_REQUEST && !AppConfig::settings().ad_requests_tracker_enabled) return;
    // Has to run before TrackerUrl, so that the ad_count of a show includes that show: the first
    // full-screen ad of a session sends 1, not 0.
    UpdateSessionAdStats(event_type, ad_type);
    AnalyticsHelper::TrackAdImpressions(title, event_type, location ? location->keyword.getKeyword() : "", ad_type);
    const std::string url = TrackerUrl(event_type, location, ad_type);
    StatsTracker::CallUrl(url);
    if (tracker_) tracker_(url);
}

std::string AdService::TrackerUrl(const std::string& event_type, const AdLocation* location,
                                  const std::string& ad_type) const {
    using engine::Http;
    std::string url = AppConfig::settings().ad_tracker_link + "?action=" + Http::Escape(event_type) +
                      "&ad_network=" + Http::Escape(title) + "&ad_type=" + Http::Escape(ad_type);
    if (event_type == EVENT_SHOW)
        url += "&ad_count=" + std::to_string(IsFullScreen(ad_type) ? AdServices::total_shown() : 0);
    // An event without a location leaves out all four fields, while a location without a unit
    // still sends an empty ad_key.
    if (location) {
        url += "&ad_id=" + std::to_string(location->ad_id) +
               "&ad_key=" + Http::Escape(location->ad ? location->ad->key : std::string()) +
               "&ad_location=" + Http::Escape(location->keyword.getKeyword()) +
               "&ad_campaign_id=" + std::to_string(location->campaign_id);
    }
    return url;
}

void AdService::SetTracker(std::function<void(const std::string& url)> tracker) { tracker_ = std::move(tracker); }

}  // namespace hairsalon
