/*
 * Turns load and show requests into calls on the static PellimoAds facade, and the SDK's events
 * back into unit states, tracking and the end of a show. Init passes the configuration to the SDK,
 * starts it, subscribes one handler to its event lists and only then enables the adapter. Load and
 * Show just start the work; the outcome arrives as events in OnEvent, which switches on the event
 * id. The inherited state, ad_showing and completed flag tie a show to the events that end it.
 */
#include "src/publisher/ads/PellimoWrapper.h"

#include "engine/core/Log.h"
#include "src/publisher/ads/PellimoAds.h"
#include "src/publisher/config/AppConfig.h"
#include "src/publisher/console/SDKDebug.h"
#include "src/publisher/storage/SavedData.h"

namespace hairsalon {
namespace {

constexpr SDKDebug::ServiceName kChannel = SDKDebug::ServiceName::PellimoAds;

// Matches the marker anywhere in the event's data, case included: "load TIMEOUT_ERROR 3" is a
// timeout, "timeout" is not.
bool IsTimeout(const PellimoAdsEvent& event) { return event.data.find("TIMEOUT_ERROR") != std::string::npos; }

}  // namespace

PellimoWrapper::PellimoWrapper()
    : NetworkAdapter(SERVICE_PELLIMO, "PellimoAds", kChannel,
                     {AdData::TYPE_INTERSTITIAL, AdData::TYPE_INTERSTITIAL_VIDEO, AdData::TYPE_VIDEO, AdData::TYPE_PANEL}) {}

PellimoWrapper::~PellimoWrapper() {
    // Each handler captured this while the lists belong to the static facade, so a handler left
    // behind would be called on a destroyed adapter. If Init never ran, the vector is empty and
    // nothing happens.
    for (auto [list, token] : subscriptions_) list->Unsubscribe(token);
}

// Meant to run once for an adapter: Subscribe appends without checking, so a second run would have
// each event handled twice. The order matters: instance and bridge first, then the settings, then
// the SDK's own Init, so that it starts with the configured values.
void PellimoWrapper::Init() {
    SDKDebug::InitDebugService(kChannel);
    PellimoAds::EnsureInstance();
    PellimoAds::InitNativeBridge();
    const AppConfigSettings& s = AppConfig::settings();
    PellimoAds::SetDebugMode(s.pellimo_ads_debug_enabled);
    PellimoAds::SetCacheIdleTimeout(s.pellimo_ads_cache_idle_timeout);
    PellimoAds::SetCacheFailedTimeout(s.pellimo_ads_cache_failed_timeout);
    PellimoAds::SetCacheHandleTimeout(s.pellimo_ads_cache_handle_timeout);
    PellimoAds::SetConnectionSpeedLimit(s.pellimo_ads_connection_speed_limit);
    PellimoAds::SetConnectionTimeout(s.pellimo_ads_connection_timeout);
    PellimoAds::SetSpeedTestPacketUrl(s.pellimo_ads_speed_test_packet_url);
    PellimoAds::SetSpeedTestPacketSize(s.pellimo_ads_speed_test_packet_size);
    PellimoAds::SetVastUrl(s.pellimo_ads_vast_url);
    PellimoAds::SetCacheStaticLimit(s.pellimo_ads_cache_static_limit);
    PellimoAds::SetCacheVideoLimit(s.pellimo_ads_cache_video_limit);
    PellimoAds::SetCachePanelLimit(s.pellimo_ads_cache_panel_limit);
    PellimoAds::SetAutoCacheStaticState(s.pellimo_ads_auto_cache_static_enabled);
    PellimoAds::SetAutoCacheVideoState(s.pellimo_ads_auto_cache_video_enabled);
    PellimoAds::SetAutoCachePanelState(s.pellimo_ads_auto_cache_panel_enabled);
    PellimoAds::SetInstallTrackingUrl(s.pellimo_ads_install_tracking_url);
    PellimoAds::SetCloseableVideo(s.pellimo_ads_closable_video_enabled);
    PellimoAds::InterstitialVideoDuration(s.pellimo_ads_video_interstitial_duration);
    PellimoAds::SetCampaignCappingState(s.pellimo_ads_capping_campaign_capping_enabled);
    PellimoAds::SetCreativeCappingState(s.pellimo_ads_capping_creative_capping_enabled);
    PellimoAds::SetGameCappingState(s.pellimo_ads_capping_game_capping_enabled);
    PellimoAds::SetCampaignInRowCappingState(s.pellimo_ads_campaigns_in_a_row_capping_enabled);
    PellimoAds::SetCreativeInRowCappingState(s.pellimo_ads_capping_creative_in_a_row_capping_enabled);
    PellimoAds::SetGameInRowCappingState(s.pellimo_ads_capping_game_in_a_row_capping_enabled);
    PellimoAds::SetCampaignMaxLoadsCappingState(s.pellimo_ads_capping_max_campaigns_per_session_capping_enabled);
    PellimoAds::SetCreativeMaxLoadsCappingState(s.pellimo_ads_capping_max_creatives_per_session_capping_enabled);
    PellimoAds::SetGameMaxLoadsCappingState(s.pellimo_ads_capping_max_game_per_session_capping_enabled);
    PellimoAds::SetCampaignsCappedByAdType(s.pellimo_ads_capping_campaigns_capped_by_ad_type);
    PellimoAds::SetCreativeCappedByAdType(s.pellimo_ads_capping_creatives_capped_by_ad_type);
    PellimoAds::SetGamesCappedByAdType(s.pellimo_ads_capping_games_by_ad_type);
    PellimoAds::SetCampaignsInRowLimit(s.pellimo_ads_capping_limit_campaigns_in_a_row);
    PellimoAds::SetCreativeInRowLimit(s.pellimo_ads_capping_limit_creatives_in_a_row);
    PellimoAds::SetGameInRowLimit(s.pellimo_ads_capping_limit_games_in_row);
    PellimoAds::SetCappingPerCampaign(s.pellimo_ads_capping_by_campaign_limit);
    PellimoAds::SetCappingPerCreative(s.pellimo_ads_capping_by_creative_limit);
    PellimoAds::SetCappingPerGame(s.pellimo_ads_capping_by_game_limit);
    PellimoAds::Init();
    // The name is static and read only at this point, so it has to be assigned before Init to have
    // an effect.
    if (!shared_data_name.empty()) PellimoAds::initSharedData(shared_data_name);
    Subscribe();
    if (SavedData::first_run()) PellimoAds::TrackInstall();
    engine::Log::Info("PellimoAds: Initialization sucessful");
    Line("Initialization sucessful");
    state = STATE_ENABLED;
}

// One handler serves all the lists because OnEvent tells events apart by their id, not by the list
// they came from. A new kind of event needs both an entry here and a case there: without the entry
// it never arrives, without the case it is dropped.
void PellimoWrapper::Subscribe() {
    PellimoAdsEventList* lists[] = {
        &PellimoAds::OnInterstitialLoaded,       &PellimoAds::OnInterstitialOpened,
        &PellimoAds::OnInterstitialClicked,      &PellimoAds::OnInterstitialClosed,
        &PellimoAds::OnInterstitialNoFill,       &PellimoAds::OnInterstitialError,
        &PellimoAds::OnInterstitialVideoLoaded,  &PellimoAds::OnInterstitialVideoOpened,
        &PellimoAds::OnInterstitialVideoClosed,  &PellimoAds::OnInterstitialVideoCompleted,
        &PellimoAds::OnInterstitialVideoClicked, &PellimoAds::OnInterstitialVideoNoFill,
        &PellimoAds::OnInterstitialVideoError,   &PellimoAds::OnRewardedVideoLoaded,
        &PellimoAds::OnRewardedVideoOpened,      &PellimoAds::OnRewardedVideoClosed,
        &PellimoAds::OnRewardedVideoCompleted,   &PellimoAds::OnRewardedVideoClicked,
        &PellimoAds::OnRewardedVideoNoFill,      &PellimoAds::OnRewardedVideoError,
        &PellimoAds::OnPanelLoaded,              &PellimoAds::OnPanelShow,
        &PellimoAds::OnPanelClick,               &PellimoAds::OnPanelNoFill,
        &PellimoAds::OnPanelError,
    };
    for (PellimoAdsEventList* list : lists)
        subscriptions_.emplace_back(list, list->Subscribe([this](const PellimoAdsEvent& e) { OnEvent(e); }));
}

// Returning true says only that the request went out; whether there is an ad is told by the
// loaded, no-fill or error event. The preferences are not used.
bool PellimoWrapper::Load(AdData& ad, const AdPreferences*) {
    // Marked before the SDK is called, so that a loaded event raised from inside the call is not
    // overwritten by the loading state.
    ad.SetStartedLoading();
    if (ad.type == AdData::TYPE_INTERSTITIAL) {
        Line("Load interstitial ad");
        PellimoAds::LoadInterstitial();
    } else if (ad.type == AdData::TYPE_INTERSTITIAL_VIDEO) {
        Line("Load interstitial video ad");
        PellimoAds::LoadInterstitialVideo();
    } else if (ad.type == AdData::TYPE_VIDEO) {
        Line("Load rewarded video ad");
        PellimoAds::LoadRewardedVideo();
    } else {
        Line("Load panel ad");
        PellimoAds::LoadPanel();
    }
    return true;
}

bool PellimoWrapper::Show(AdData& ad) {
    if (ad.type == AdData::TYPE_PANEL) {
        // A panel stays beside the game: the mediation never holds a show for it.
        Line("Show panel ad");
        // Neither the unit nor state is changed here, so the panel's unit keeps its mark and a
        // running show of another kind is not disturbed.
        PellimoAds::ShowPanel(true);
        return false;
    }
    if (ad.type == AdData::TYPE_INTERSTITIAL) {
        // This show uses the loaded ad up. The unit is emptied before the SDK call, so a loaded
        // event that arrives during the show can mark it again without being undone.
        ad.SetEmpty();
        state = STATE_SHOWING_AD;
        Line("Show interstitial ad");
        PellimoAds::ShowInterstitial();
        return true;
    }
    // Both videos share the SDK's one video cache.
    SetAdEmpty(std::nullopt, AdData::TYPE_VIDEO);
    // One loaded video has marked both units, so playing it as either kind has to empty both;
    // otherwise the other unit would still offer a video that is gone.
    SetAdEmpty(std::nullopt, AdData::TYPE_INTERSTITIAL_VIDEO);
    state = STATE_SHOWING_AD;
    if (ad.type == AdData::TYPE_INTERSTITIAL_VIDEO) {
        Line("Show interstitial video ad");
        PellimoAds::ShowInterstitialVideo();
    } else {
        Line("Show rewarded video ad");
        PellimoAds::ShowRewardedVideo();
    }
    return true;
}

void PellimoWrapper::HidePanelAd(bool show_animation) {
    Line("Hide panel ad");
    PellimoAds::HidePanel(show_animation);
}

void PellimoWrapper::Track(const char* event_type, const char* ad_type) { TrackEvent(event_type, location_showing, ad_type); }

// The types are the units to mark, tracked is the one kind to report: a rewarded video load marks
// both video units but is counted once, as a rewarded video.
void PellimoWrapper::Loaded(std::initializer_list<const char*> types, const char* tracked) {
    for (const char* type : types) SetAdLoaded(std::nullopt, type);
    Track(EVENT_LOADED, tracked);
}

// An error ends the show of its own kind: a load of another kind failing while a video
// plays leaves the video alone. Errors the SDK calls a timeout end nothing.
void PellimoWrapper::Error(const PellimoAdsEvent& event, const char* type) {
    Line(std::string("Event ") + type + " error: " + event.data);
    // The null check has to stand before the type is read. With a rewarded video playing, an
    // interstitial error leaves at the type test, while a rewarded video error goes on and ends
    // the show as not completed. Units are not emptied here; the no-fill events do that.
    if (IsTimeout(event) || state != STATE_SHOWING_AD || !ad_showing || ad_showing->type != type) return;
    AdCompleted(false);
}

void PellimoWrapper::OnEvent(const PellimoAdsEvent& event) {
    using E = PellimoAdsEvent;
    const char* inter = AdData::TYPE_INTERSTITIAL;
    const char* interVideo = AdData::TYPE_INTERSTITIAL_VIDEO;
    const char* video = AdData::TYPE_VIDEO;
    const char* panel = AdData::TYPE_PANEL;
    switch (event.id) {
        case E::INTERSTITIAL_LOADED: Line("Event interstitial loaded"); return Loaded({inter}, inter);
        case E::INTERSTITIAL_OPENED:
            Line("Event interstitial opened");
            AdStarted();
            // There is no completed event for an interstitial, so opening it already counts as
            // watched, and closing it at any moment ends the show as completed. Set after
            // AdStarted, so that nothing done to the flag in that call outlasts this line.
            completed = true;
            return Track(EVENT_SHOW, inter);
        case E::INTERSTITIAL_CLICKED: Line("Event interstitial clicked"); return Track(EVENT_CLICK, inter);
        case E::INTERSTITIAL_CLOSED:
            Line("Event interstitial closed");
            AdCompleted(completed);
            return Track(EVENT_FINISHED, inter);
        case E::INTERSTITIAL_NOFILL: Line("Event interstitial no fill"); return SetAdEmpty(std::nullopt, inter);
        case E::INTERSTITIAL_ERROR: return Error(event, inter);
        case E::INTERSTITIAL_VIDEO_LOADED:
            Line("Event interstitial video loaded");
            return Loaded({video, interVideo}, interVideo);
        case E::REWARDED_VIDEO_LOADED: Line("Event rewarded video loaded"); return Loaded({video, interVideo}, video);
        case E::INTERSTITIAL_VIDEO_OPENED:
        case E::REWARDED_VIDEO_OPENED: {
            const bool rewarded = event.id == E::REWARDED_VIDEO_OPENED;
            Line(rewarded ? "Event rewarded video opened" : "Event interstitial video opened");
            AdStarted();
            // A video starts as not watched. The closed event hands this flag to AdCompleted, so a
            // video closed early, with no completed event before it, ends as not completed.
            completed = false;
            return Track(EVENT_SHOW, rewarded ? video : interVideo);
        }
        case E::INTERSTITIAL_VIDEO_COMPLETED:
        case E::REWARDED_VIDEO_COMPLETED:
            Line(event.id == E::REWARDED_VIDEO_COMPLETED ? "Event rewarded video completed"
                                                         : "Event interstitial video completed");
            // The show goes on after this; ending it is left to the closed event.
            return Rewarded();
        case E::INTERSTITIAL_VIDEO_CLOSED:
        case E::REWARDED_VIDEO_CLOSED: {
            const bool rewarded = event.id == E::REWARDED_VIDEO_CLOSED;
            Line(rewarded ? "Event rewarded video closed" : "Event interstitial video closed");
            AdCompleted(completed);
            return Track(EVENT_FINISHED, rewarded ? video : interVideo);
        }
        case E::INTERSTITIAL_VIDEO_CLICKED: Line("Event interstitial video clicked"); return Track(EVENT_CLICK, interVideo);
        case E::REWARDED_VIDEO_CLICKED: Line("Event rewarded video clicked"); return Track(EVENT_CLICK, video);
        case E::INTERSTITIAL_VIDEO_NOFILL:
            Line("Event interstitial video no fill");
            // A loaded event marks both video units, but a no fill empties only its own kind.
            return SetAdEmpty(std::nullopt, interVideo);
        case E::REWARDED_VIDEO_NOFILL: Line("Event rewarded video no fill"); return SetAdEmpty(std::nullopt, video);
        case E::INTERSTITIAL_VIDEO_ERROR: return Error(event, interVideo);
        case E::REWARDED_VIDEO_ERROR: return Error(event, video);
        case E::PANEL_LOADED: Line("Event panel loaded"); return Loaded({panel}, panel);
        case E::PANEL_SHOW: Line("Event panel show"); return Track(EVENT_SHOW, panel);
        case E::PANEL_CLICK: Line("Event panel click"); return Track(EVENT_CLICK, panel);
        case E::PANEL_NOFILL: Line("Event panel no fill"); return SetAdEmpty(std::nullopt, panel);
        // Not passed to Error, since a panel never sets the showing state and so has no show to
        // end.
        case E::PANEL_ERROR: Line("Event panel error: " + event.data); return;
        case E::PODUCTION_APP_ID_REQUEST: return;
    }
}

}  // namespace hairsalon
