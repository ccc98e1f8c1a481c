#pragma once
// AppConfigAdNetworkSettings: one ad network's switch, credentials and load-attempt budgets.
#include <string>

namespace hairsalon {

struct AppConfigAdNetworkSettings {
    bool enabled = false;  // a network whose settings say false is skipped
    // Credentials; each adapter reads the ones its network needs.
    std::string key1;
    std::string key2;
    std::string key3;
    std::string key1_no_comp;
    std::string key2_no_comp;
    std::string key3_no_comp;
    int test_mode = 0;  // above 0: test mode
    bool allow_no_comp = false;
    // Load attempts per session for each ad type; -1 = unlimited.
    int max_interstitial_attempts = -1;
    int max_interstitial_video_attempts = -1;
    int max_rewarded_video_attempts = -1;
    int max_panel_attempts = -1;
    int max_banner_attempts = -1;

    template <class Fields>
    void Visit(Fields& fields) {
        fields("enabled", enabled);
        fields("key1", key1);
        fields("key2", key2);
        fields("key3", key3);
        fields("key1_no_comp", key1_no_comp);
        fields("key2_no_comp", key2_no_comp);
        fields("key3_no_comp", key3_no_comp);
        fields("test_mode", test_mode);
        fields("allow_no_comp", allow_no_comp);
        fields("max_interstitial_attempts", max_interstitial_attempts);
        fields("max_interstitial_video_attempts", max_interstitial_video_attempts);
        fields("max_rewarded_video_attempts", max_rewarded_video_attempts);
        fields("max_panel_attempts", max_panel_attempts);
        fields("max_banner_attempts", max_banner_attempts);
    }
};

}  // namespace hairsalon
