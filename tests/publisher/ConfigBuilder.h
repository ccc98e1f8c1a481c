#pragma once
// Configurations built in a test: an enabled network, and an enabled ad at a location (the
// location made on first use, in order).
#include <string>

#include "src/publisher/config/AppConfigData.h"

namespace testing_support {

inline hairsalon::AppConfigAdNetwork& AddNetwork(hairsalon::AppConfigData& data, int id) {
    hairsalon::AppConfigAdNetwork& n = data.ad_networks.emplace_back();
    n.ad_network_id = id;
    n.title = "net" + std::to_string(id);
    n.settings.enabled = true;
    return n;
}

inline hairsalon::AppConfigAd& AddAd(hairsalon::AppConfigData& data, const std::string& keyword, int network,
                                     const std::string& type, int priority, int fill_rate) {
    hairsalon::AppConfigLocation* location = nullptr;
    for (auto& l : data.ads)
        if (l.keyword == keyword) location = &l;
    if (!location) {
        location = &data.ads.emplace_back();
        location->keyword = keyword;
        location->location_id = static_cast<int>(data.ads.size());
    }
    hairsalon::AppConfigAd& ad = location->ad.emplace_back();
    ad.ad_network_id = network;
    ad.type = type;
    ad.priority = priority;
    ad.fill_rate = fill_rate;
    ad.enabled = true;
    ad.ad_id = static_cast<int>(location->ad.size());
    return ad;
}

}  // namespace testing_support
