#pragma once
// AppConfigSettings: every tuning value of the configuration document, in document order.
// Values marked "not read" are kept so a document round-trips; nothing here reads them.
#include <string>
#include <vector>

#include "src/publisher/config/AppConfigABTests.h"
#include "src/publisher/config/AppConfigAdPriorities.h"

namespace hairsalon {

struct AppConfigSettings {
    std::vector<AppConfigAdPriorities> ad_priorities;  // network preference per ad type
    AppConfigABTests ab_tests;  // A/B tests
    std::string adjust_app_token;  // not read
    bool pellimo_ads_debug_enabled = false;  // publisher ad SDK: debug mode
    int pellimo_ads_cache_idle_timeout = 0;  // publisher ad SDK: cache idle timeout
    int pellimo_ads_cache_failed_timeout = 0;  // publisher ad SDK: cache failed timeout
    int pellimo_ads_cache_handle_timeout = 0;  // publisher ad SDK: cache handle timeout
    int pellimo_ads_connection_speed_limit = 0;  // publisher ad SDK: connection speed limit
    int pellimo_ads_connection_timeout = 0;  // publisher ad SDK: connection timeout
    std::string pellimo_ads_speed_test_packet_url;  // publisher ad SDK: speed-test packet URL
    int pellimo_ads_speed_test_packet_size = 0;  // publisher ad SDK: speed-test packet size
    std::string pellimo_ads_vast_url;  // publisher ad SDK: video ad serving URL
    int pellimo_ads_cache_static_limit = 0;  // publisher ad SDK: static ad cache limit
    int pellimo_ads_cache_video_limit = 0;  // publisher ad SDK: video cache limit
    int pellimo_ads_cache_panel_limit = 0;  // publisher ad SDK: panel cache limit
    bool pellimo_ads_auto_cache_static_enabled = false;  // publisher ad SDK: automatic caching of static ads
    bool pellimo_ads_auto_cache_video_enabled = false;  // publisher ad SDK: automatic caching of videos
    bool pellimo_ads_auto_cache_panel_enabled = false;  // publisher ad SDK: automatic caching of panels
    std::string pellimo_ads_install_tracking_url;  // publisher ad SDK: install tracking URL
    bool pellimo_ads_closable_video_enabled = false;  // publisher ad SDK: closeable videos
    int pellimo_ads_video_interstitial_duration = 0;  // publisher ad SDK: interstitial video duration
    bool pellimo_ads_capping_campaign_capping_enabled = false;  // publisher ad SDK capping switches, one bridge call each
    bool pellimo_ads_capping_creative_capping_enabled = false;
    bool pellimo_ads_capping_game_capping_enabled = false;
    bool pellimo_ads_campaigns_in_a_row_capping_enabled = false;
    bool pellimo_ads_capping_creative_in_a_row_capping_enabled = false;
    bool pellimo_ads_capping_game_in_a_row_capping_enabled = false;
    bool pellimo_ads_capping_max_campaigns_per_session_capping_enabled = false;
    bool pellimo_ads_capping_max_creatives_per_session_capping_enabled = false;
    bool pellimo_ads_capping_max_game_per_session_capping_enabled = false;
    bool pellimo_ads_capping_campaigns_capped_by_ad_type = false;
    bool pellimo_ads_capping_creatives_capped_by_ad_type = false;
    bool pellimo_ads_capping_games_by_ad_type = false;
    int pellimo_ads_capping_limit_campaigns_in_a_row = 0;  // publisher ad SDK capping limits
    int pellimo_ads_capping_limit_creatives_in_a_row = 0;
    int pellimo_ads_capping_limit_games_in_row = 0;
    int pellimo_ads_capping_by_campaign_limit = 0;
    int pellimo_ads_capping_by_creative_limit = 0;
    int pellimo_ads_capping_by_game_limit = 0;
    std::string pellimo_ads_shared_data_suite_name;  // not read
    bool ads_enabled = false;  // false keeps ad mediation disabled
    bool ad_tracker_enabled = false;  // ad event tracking on or off
    std::string ad_tracker_link;  // base URL of the ad event tracker
    int branch_lock_with_video_ad_timeout = 0;  // not read
    bool branch_tracker_enabled = false;  // not read
    int branch_video_ad_count = 0;  // not read
    bool chartboost_restrict_data_collection = false;  // not read
    bool disable_external_ads = false;  // not read
    int first_ad_delay = 0;  // delay before the first forced ad, seconds
    int first_banner_delay = 0;  // not read
    int forced_video_ad_interval = 0;  // minimum gap between branch-end ads, seconds
    std::string gift_box_item_frequent;  // not read
    std::string gift_box_item_infrequent;  // not read
    std::string gift_box_item_special;  // not read
    std::string gift_box_item_very_rare;  // not read
    std::string kidoz_app_token;  // not read
    bool kidoz_enabled = false;  // not read
    int kidoz_publisher_id = 0;  // not read
    bool more_apps_enabled = false;  // not read
    int next_ad_delay = 0;  // minimum gap after any shown ad before a forced ad, seconds
    int next_banner_delay = 0;  // not read
    int ownership = 0;  // not read
    bool players_tracker_enabled = false;  // not read
    std::string privacy_policy_link;  // privacy policy address
    bool promo_tracker_enabled = false;  // not read
    int rate_dialog_interval = 0;  // not read
    int rewarded_video_reward = 0;  // not read
    bool show_privacy_policy = false;  // not read
    int show_rate_us = 0;  // not read
    bool stats_tracker_enabled = false;  // not read
    std::string target_age;  // not read
    std::string target_gender;  // not read
    bool tracker_enabled = false;  // not read
    std::string tracker_link;  // not read
    int unlock_all_video_ad_count = 0;  // not read
    std::string app_key;  // not read
    std::string flurry_app_key;  // not read
    std::string flurry_id;  // not read
    std::string ga_id;  // web analytics property id of the application
    double ga_track_amount = 1.0;  // share of users whose web analytics are sent
    std::string global_ga_id;  // web analytics property id shared by all applications
    std::string push_notifications;  // not read
    bool override_privacy_comp = false;  // master switch for the two overrides below
    bool override_data_settings = false;  // force the data-collection consent to false
    bool override_age_settings = false;  // force the user under the kids-protection age limit, age 1
    bool rewarded_ads_enabled = false;  // written to the log after a load; not otherwise read
    bool interstitial_ads_enabled = false;  // false blocks ads at forced locations
    bool ad_requests_tracker_enabled = false;  // also track ad requests
    std::string singular_api_key;  // attribution SDK credentials
    std::string singular_api_secret;  // attribution SDK credentials
    std::string soomla_app_key;  // not read
    std::string safedk_id;  // not read
    std::string safedk_key;  // not read
    bool scribbet_enabled = false;  // remote logging on or off
    std::string scribbet_url;  // remote logging endpoint
    int scribbet_max_events = 0;  // remote log events per session

    template <class Fields>
    void Visit(Fields& fields) {
        fields("ad_priorities", ad_priorities);
        fields("ab_tests", ab_tests);
        fields("adjust_app_token", adjust_app_token);
        fields("pellimo_ads_debug_enabled", pellimo_ads_debug_enabled);
        fields("pellimo_ads_cache_idle_timeout", pellimo_ads_cache_idle_timeout);
        fields("pellimo_ads_cache_failed_timeout", pellimo_ads_cache_failed_timeout);
        fields("pellimo_ads_cache_handle_timeout", pellimo_ads_cache_handle_timeout);
        fields("pellimo_ads_connection_speed_limit", pellimo_ads_connection_speed_limit);
        fields("pellimo_ads_connection_timeout", pellimo_ads_connection_timeout);
        fields("pellimo_ads_speed_test_packet_url", pellimo_ads_speed_test_packet_url);
        fields("pellimo_ads_speed_test_packet_size", pellimo_ads_speed_test_packet_size);
        fields("pellimo_ads_vast_url", pellimo_ads_vast_url);
        fields("pellimo_ads_cache_static_limit", pellimo_ads_cache_static_limit);
        fields("pellimo_ads_cache_video_limit", pellimo_ads_cache_video_limit);
        fields("pellimo_ads_cache_panel_limit", pellimo_ads_cache_panel_limit);
        fields("pellimo_ads_auto_cache_static_enabled", pellimo_ads_auto_cache_static_enabled);
        fields("pellimo_ads_auto_cache_video_enabled", pellimo_ads_auto_cache_video_enabled);
        fields("pellimo_ads_auto_cache_panel_enabled", pellimo_ads_auto_cache_panel_enabled);
        fields("pellimo_ads_install_tracking_url", pellimo_ads_install_tracking_url);
        fields("pellimo_ads_closable_video_enabled", pellimo_ads_closable_video_enabled);
        fields("pellimo_ads_video_interstitial_duration", pellimo_ads_video_interstitial_duration);
        fields("pellimo_ads_capping_campaign_capping_enabled", pellimo_ads_capping_campaign_capping_enabled);
        fields("pellimo_ads_capping_creative_capping_enabled", pellimo_ads_capping_creative_capping_enabled);
        fields("pellimo_ads_capping_game_capping_enabled", pellimo_ads_capping_game_capping_enabled);
        fields("pellimo_ads_campaigns_in_a_row_capping_enabled", pellimo_ads_campaigns_in_a_row_capping_enabled);
        fields("pellimo_ads_capping_creative_in_a_row_capping_enabled", pellimo_ads_capping_creative_in_a_row_capping_enabled);
        fields("pellimo_ads_capping_game_in_a_row_capping_enabled", pellimo_ads_capping_game_in_a_row_capping_enabled);
        fields("pellimo_ads_capping_max_campaigns_per_session_capping_enabled", pellimo_ads_capping_max_campaigns_per_session_capping_enabled);
        fields("pellimo_ads_capping_max_creatives_per_session_capping_enabled", pellimo_ads_capping_max_creatives_per_session_capping_enabled);
        fields("pellimo_ads_capping_max_game_per_session_capping_enabled", pellimo_ads_capping_max_game_per_session_capping_enabled);
        fields("pellimo_ads_capping_campaigns_capped_by_ad_type", pellimo_ads_capping_campaigns_capped_by_ad_type);
        fields("pellimo_ads_capping_creatives_capped_by_ad_type", pellimo_ads_capping_creatives_capped_by_ad_type);
        fields("pellimo_ads_capping_games_by_ad_type", pellimo_ads_capping_games_by_ad_type);
        fields("pellimo_ads_capping_limit_campaigns_in_a_row", pellimo_ads_capping_limit_campaigns_in_a_row);
        fields("pellimo_ads_capping_limit_creatives_in_a_row", pellimo_ads_capping_limit_creatives_in_a_row);
        fields("pellimo_ads_capping_limit_games_in_row", pellimo_ads_capping_limit_games_in_row);
        fields("pellimo_ads_capping_by_campaign_limit", pellimo_ads_capping_by_campaign_limit);
        fields("pellimo_ads_capping_by_creative_limit", pellimo_ads_capping_by_creative_limit);
        fields("pellimo_ads_capping_by_game_limit", pellimo_ads_capping_by_game_limit);
        fields("pellimo_ads_shared_data_suite_name", pellimo_ads_shared_data_suite_name);
        fields("ads_enabled", ads_enabled);
        fields("ad_tracker_enabled", ad_tracker_enabled);
        fields("ad_tracker_link", ad_tracker_link);
        fields("branch_lock_with_video_ad_timeout", branch_lock_with_video_ad_timeout);
        fields("branch_tracker_enabled", branch_tracker_enabled);
        fields("branch_video_ad_count", branch_video_ad_count);
        fields("chartboost_restrict_data_collection", chartboost_restrict_data_collection);
        fields("disable_external_ads", disable_external_ads);
        fields("first_ad_delay", first_ad_delay);
        fields("first_banner_delay", first_banner_delay);
        fields("forced_video_ad_interval", forced_video_ad_interval);
        fields("gift_box_item_frequent", gift_box_item_frequent);
        fields("gift_box_item_infrequent", gift_box_item_infrequent);
        fields("gift_box_item_special", gift_box_item_special);
        fields("gift_box_item_very_rare", gift_box_item_very_rare);
        fields("kidoz_app_token", kidoz_app_token);
        fields("kidoz_enabled", kidoz_enabled);
        fields("kidoz_publisher_id", kidoz_publisher_id);
        fields("more_apps_enabled", more_apps_enabled);
        fields("next_ad_delay", next_ad_delay);
        fields("next_banner_delay", next_banner_delay);
        fields("ownership", ownership);
        fields("players_tracker_enabled", players_tracker_enabled);
        fields("privacy_policy_link", privacy_policy_link);
        fields("promo_tracker_enabled", promo_tracker_enabled);
        fields("rate_dialog_interval", rate_dialog_interval);
        fields("rewarded_video_reward", rewarded_video_reward);
        fields("show_privacy_policy", show_privacy_policy);
        fields("show_rate_us", show_rate_us);
        fields("stats_tracker_enabled", stats_tracker_enabled);
        fields("target_age", target_age);
        fields("target_gender", target_gender);
        fields("tracker_enabled", tracker_enabled);
        fields("tracker_link", tracker_link);
        fields("unlock_all_video_ad_count", unlock_all_video_ad_count);
        fields("app_key", app_key);
        fields("flurry_app_key", flurry_app_key);
        fields("flurry_id", flurry_id);
        fields("ga_id", ga_id);
        fields("ga_track_amount", ga_track_amount);
        fields("global_ga_id", global_ga_id);
        fields("push_notifications", push_notifications);
        fields("override_privacy_comp", override_privacy_comp);
        fields("override_data_settings", override_data_settings);
        fields("override_age_settings", override_age_settings);
        fields("rewarded_ads_enabled", rewarded_ads_enabled);
        fields("interstitial_ads_enabled", interstitial_ads_enabled);
        fields("ad_requests_tracker_enabled", ad_requests_tracker_enabled);
        fields("singular_api_key", singular_api_key);
        fields("singular_api_secret", singular_api_secret);
        fields("soomla_app_key", soomla_app_key);
        fields("safedk_id", safedk_id);
        fields("safedk_key", safedk_key);
        fields("scribbet_enabled", scribbet_enabled);
        fields("scribbet_url", scribbet_url);
        fields("scribbet_max_events", scribbet_max_events);
    }
};

}  // namespace hairsalon
