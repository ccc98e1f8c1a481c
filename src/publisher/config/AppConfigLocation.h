#pragma once
// AppConfigLocation: a place in the game where ads may be requested, and its ads.
#include <string>
#include <vector>

#include "src/publisher/config/AppConfigAd.h"

namespace hairsalon {

struct AppConfigLocation {
    std::string keyword;  // an ad location keyword
    int location_id = 0;
    std::vector<AppConfigAd> ad;

    template <class Fields>
    void Visit(Fields& fields) {
        fields("keyword", keyword);
        fields("location_id", location_id);
        fields("ad", ad);
    }
};

}  // namespace hairsalon
