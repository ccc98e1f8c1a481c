#pragma once
// AdLocation: the location keywords, and which of them are "forced" (the mediation keeps
// minimum gaps before ads there) or "soft". An instance is one configured ad at one location
// and the unit that shows it.
#include <array>
#include <memory>
#include <string_view>

#include "src/publisher/ads/AdData.h"

#include "src/publisher/ads/AdLocationKeyword.h"

namespace hairsalon {

class AdLocation {
public:
    static const AdLocationKeyword KEYWORD_START;
    static const AdLocationKeyword KEYWORD_BETWEEN_SCENES;
    static const AdLocationKeyword KEYWORD_MOVIE_THEATER;
    static const AdLocationKeyword KEYWORD_SCENE_BANNER;
    static const AdLocationKeyword KEYWORD_BRANCH_END;  // holds "forced"
    static const AdLocationKeyword KEYWORD_PURCHASE_BRANCH;
    static const AdLocationKeyword KEYWORD_PURCHASE_UNLOCK_ALL;
    static const AdLocationKeyword KEYWORD_PURCHASE_TIME_LIMIT;
    static const AdLocationKeyword KEYWORD_DRESS_UP_ITEM;
    static const AdLocationKeyword KEYWORD_DECORATE_ITEM;
    static const AdLocationKeyword KEYWORD_DRAWING_COLOR;
    static const AdLocationKeyword KEYWORD_DRAWING_ITEM;
    static const AdLocationKeyword KEYWORD_MAIN_MAP_PANEL;
    static const AdLocationKeyword KEYWORD_MAP_PANEL;
    static const AdLocationKeyword KEYWORD_START_PANEL;
    static const AdLocationKeyword KEYWORD_PURCHASE_LIVE;
    static const AdLocationKeyword KEYWORD_INCREASE_STATUS;
    static const AdLocationKeyword KEYWORD_DRAG_ITEM;
    static const AdLocationKeyword KEYWORD_REWARD_COINS;
    static const AdLocationKeyword KEYWORD_DOUBLE_COINS;
    static const AdLocationKeyword KEYWORD_TOOL_UNLOCK;
    static const AdLocationKeyword KEYWORD_NOT_ENOUGH_COINS;
    static const AdLocationKeyword KEYWORD_TIMED_GIFT;
    static const AdLocationKeyword KEYWORD_CUSTOM_MORE_APPS;
    static const AdLocationKeyword KEYWORD_WATCH_AD_BUTTON;
    static const AdLocationKeyword KEYWORD_BRANCH_START_END;
    static const AdLocationKeyword KEYWORD_DEBUG_CONSOLE;

    static const std::array<const AdLocationKeyword*, 4> forced_locations;
    static const std::array<const AdLocationKeyword*, 4> soft_locations;

    // Exact, case-sensitive comparison with the keywords of each set.
    static bool IsLocationForced(std::string_view keyword);
    static bool IsLocationSoft(std::string_view keyword);

    AdLocation(AdLocationKeyword location_keyword, int location, int campaign, int ad_number, double fill,
               int ad_priority)
        : keyword(std::move(location_keyword)),
          location_id(location),
          campaign_id(campaign),
          ad_id(ad_number),
          fill_rate(fill),
          priority(ad_priority) {}

    AdLocationKeyword keyword;
    int location_id = 0;
    int campaign_id = 0;
    int ad_id = 0;
    double fill_rate = 0;  // relative weight of the random pick among candidates
    int priority = 0;      // lower comes first
    std::shared_ptr<AdData> ad;  // the unit it shows
};

}  // namespace hairsalon
