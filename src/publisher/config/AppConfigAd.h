#pragma once
// AppConfigAd: one ad configured for a location: which network serves it, with which key.
#include <string>

namespace hairsalon {

struct AppConfigAd {
    int campaign_id = 0;
    int ad_id = 0;
    int ad_network_id = 0;  // an ad service id
    int fill_rate = 0;      // relative weight of the random choice
    int priority = 0;       // lower comes first
    bool enabled = false;   // disabled entries are skipped
    std::string key;          // the network's placement or unit key
    std::string key_no_comp;  // the key for the older-audience mode
    std::string type;         // an ad type ("interstitial", "video", ...)

    template <class Fields>
    void Visit(Fields& fields) {
        fields("campaign_id", campaign_id);
        fields("ad_id", ad_id);
        fields("ad_network_id", ad_network_id);
        fields("fill_rate", fill_rate);
        fields("priority", priority);
        fields("enabled", enabled);
        fields("key", key);
        fields("key_no_comp", key_no_comp);
        fields("type", type);
    }
};

}  // namespace hairsalon
