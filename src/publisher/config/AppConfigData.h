/*
 * Gathers the top-level parts of the configuration into one record. Visit hands each key with its
 * member to a visitor such as AppConfigReader, which fills nested records through their own Visit.
 */
#pragma once
// AppConfigData: the whole configuration document.
#include <vector>

#include "src/publisher/config/AppConfigAdNetwork.h"
#include "src/publisher/config/AppConfigInfo.h"
#include "src/publisher/config/AppConfigLocation.h"
#include "src/publisher/config/AppConfigSettings.h"

namespace hairsalon {

struct AppConfigData {
    AppConfigInfo info;
    std::vector<AppConfigLocation> ads;
    AppConfigSettings settings;
    std::vector<AppConfigAdNetwork> ad_networks;

    template <class Fields>
    void Visit(Fields& fields) {
        fields("info", info);
        fields("ads", ads);
        fields("settings", settings);
        fields("ad_networks", ad_networks);
    }
};

}  // namespace hairsalon
