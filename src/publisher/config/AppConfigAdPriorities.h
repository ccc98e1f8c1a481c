#pragma once
// AppConfigAdPriorities: the preferred order of networks for one ad type.
#include <string>
#include <vector>

namespace hairsalon {

struct AppConfigAdPriorities {
    std::string type;  // an ad type
    int campaign_id = 0;
    std::string campaign_title;
    int campaign_priority = 0;
    std::vector<int> ad_networks;  // network ids, most preferred first

    template <class Fields>
    void Visit(Fields& fields) {
        fields("type", type);
        fields("campaign_id", campaign_id);
        fields("campaign_title", campaign_title);
        fields("campaign_priority", campaign_priority);
        fields("ad_networks", ad_networks);
    }
};

}  // namespace hairsalon
