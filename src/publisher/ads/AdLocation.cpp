/*
 * Defines the location keywords and answers whether a given string belongs to the forced or the
 * soft group. Both groups are arrays of pointers to the keyword objects defined here, so the text
 * of a keyword is written once and its groups follow it. The two public checks differ only in the
 * array they hand to one shared linear search. The keyword strings are built during static
 * initialization, so the checks must not be called from another file's static initializers.
 */
#include "src/publisher/ads/AdLocation.h"

namespace hairsalon {

const AdLocationKeyword AdLocation::KEYWORD_START{"start"};
const AdLocationKeyword AdLocation::KEYWORD_BETWEEN_SCENES{"between_scenes"};
const AdLocationKeyword AdLocation::KEYWORD_MOVIE_THEATER{"movie_theater"};
const AdLocationKeyword AdLocation::KEYWORD_SCENE_BANNER{"scene_banner"};
// The text differs from the constant's name: IsLocationForced("forced") is true, while
// IsLocationForced("branch_end") is false.
const AdLocationKeyword AdLocation::KEYWORD_BRANCH_END{"forced"};
const AdLocationKeyword AdLocation::KEYWORD_PURCHASE_BRANCH{"purchase_branch"};
const AdLocationKeyword AdLocation::KEYWORD_PURCHASE_UNLOCK_ALL{"purchase_unlock_all"};
const AdLocationKeyword AdLocation::KEYWORD_PURCHASE_TIME_LIMIT{"purchase_time_limit"};
const AdLocationKeyword AdLocation::KEYWORD_DRESS_UP_ITEM{"dressup_item"};
const AdLocationKeyword AdLocation::KEYWORD_DECORATE_ITEM{"decorate_item"};
const AdLocationKeyword AdLocation::KEYWORD_DRAWING_COLOR{"drawing_color"};
const AdLocationKeyword AdLocation::KEYWORD_DRAWING_ITEM{"drawing_item"};
const AdLocationKeyword AdLocation::KEYWORD_MAIN_MAP_PANEL{"main_map_panel"};
const AdLocationKeyword AdLocation::KEYWORD_MAP_PANEL{"map_panel"};
const AdLocationKeyword AdLocation::KEYWORD_START_PANEL{"start_panel"};
const AdLocationKeyword AdLocation::KEYWORD_PURCHASE_LIVE{"purchase_live"};
const AdLocationKeyword AdLocation::KEYWORD_INCREASE_STATUS{"increase_status"};
const AdLocationKeyword AdLocation::KEYWORD_DRAG_ITEM{"drag_and_drop_item"};
const AdLocationKeyword AdLocation::KEYWORD_REWARD_COINS{"reward_coins"};
const AdLocationKeyword AdLocation::KEYWORD_DOUBLE_COINS{"double_coins"};
const AdLocationKeyword AdLocation::KEYWORD_TOOL_UNLOCK{"tool_unlock"};
const AdLocationKeyword AdLocation::KEYWORD_NOT_ENOUGH_COINS{"not_enough_coins"};
const AdLocationKeyword AdLocation::KEYWORD_TIMED_GIFT{"timed_gift"};
const AdLocationKeyword AdLocation::KEYWORD_CUSTOM_MORE_APPS{"custom_more_apps"};
const AdLocationKeyword AdLocation::KEYWORD_WATCH_AD_BUTTON{"watch_ad_button"};
const AdLocationKeyword AdLocation::KEYWORD_BRANCH_START_END{"branch_start_end"};
const AdLocationKeyword AdLocation::KEYWORD_DEBUG_CONSOLE{"debug_console"};

// The size 4 is repeated in the header, so both must change with the list. A size larger than the
// list would leave null pointers, which Contains dereferences.
const std::array<const AdLocationKeyword*, 4> AdLocation::forced_locations = {
    &KEYWORD_START, &KEYWORD_BETWEEN_SCENES, &KEYWORD_BRANCH_END, &KEYWORD_BRANCH_START_END};
// Shares no entry with forced_locations. A keyword in neither array, such as "timed_gift", gets
// false from both checks.
const std::array<const AdLocationKeyword*, 4> AdLocation::soft_locations = {
    &KEYWORD_START_PANEL, &KEYWORD_MAIN_MAP_PANEL, &KEYWORD_MAP_PANEL, &KEYWORD_MOVIE_THEATER};

namespace {

template <class Set>
bool Contains(const Set& set, std::string_view keyword) {
    for (const AdLocationKeyword* k : set) {
        // Compares text, not addresses, so a keyword built elsewhere from the same string matches
        // too.
        if (k->getKeyword() == keyword) return true;
    }
    return false;
}

}  // namespace

bool AdLocation::IsLocationForced(std::string_view keyword) { return Contains(forced_locations, keyword); }

bool AdLocation::IsLocationSoft(std::string_view keyword) { return Contains(soft_locations, keyword); }

}  // namespace hairsalon
