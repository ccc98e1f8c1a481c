#pragma once
// AppConfigAdNetwork: an ad network of the configuration with its settings.
#include <string>

#include "src/publisher/config/AppConfigAdNetworkSettings.h"

namespace hairsalon {

struct AppConfigAdNetwork {
    int ad_network_id = 0;  // an ad service id
    std::string keyword;
    std::string title;  // the adapter's display and tracking name
    AppConfigAdNetworkSettings settings;

    template <class Fields>
    void Visit(Fields& fields) {
        fields("ad_network_id", ad_network_id);
        fields("keyword", keyword);
        fields("title", title);
        fields("settings", settings);
    }
};

}  // namespace hairsalon
