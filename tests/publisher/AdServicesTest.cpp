/*
 * Pins the exact text of the ad location keywords, their membership in the forced and soft sets,
 * and the refusal of ad requests while the ad services are disabled. One table of cases feeds both
 * the keyword test and the services test, so a row added there is checked by both. The lookups
 * take plain text while the services take the keyword object, which is why a row carries both
 * forms.
 */
#include <gtest/gtest.h>

#include "src/publisher/ads/AdLocation.h"
#include "src/publisher/ads/AdServices.h"

using hairsalon::AdLocation;
using hairsalon::AdLocationKeyword;
using hairsalon::AdServices;

namespace {

struct KeywordCase {
    // Binding a reference does not read the object, so the table can be built before the constants
    // are initialised. Their text is read once a test runs.
    const AdLocationKeyword& constant;
    const char* keyword;
    // A row may be forced, soft or neither, but no row is both.
    bool forced;
    bool soft;
};

// The text does not always follow the constant's name: KEYWORD_BRANCH_END holds "forced". Renaming
// a constant is harmless, while changing its text breaks lookups by string.
const KeywordCase kKeywords[] = {
    {AdLocation::KEYWORD_START, "start", true, false},
    {AdLocation::KEYWORD_BETWEEN_SCENES, "between_scenes", true, false},
    {AdLocation::KEYWORD_MOVIE_THEATER, "movie_theater", false, true},
    {AdLocation::KEYWORD_SCENE_BANNER, "scene_banner", false, false},
    {AdLocation::KEYWORD_BRANCH_END, "forced", true, false},
    {AdLocation::KEYWORD_PURCHASE_BRANCH, "purchase_branch", false, false},
    {AdLocation::KEYWORD_PURCHASE_UNLOCK_ALL, "purchase_unlock_all", false, false},
    {AdLocation::KEYWORD_PURCHASE_TIME_LIMIT, "purchase_time_limit", false, false},
    {AdLocation::KEYWORD_DRESS_UP_ITEM, "dressup_item", false, false},
    {AdLocation::KEYWORD_DECORATE_ITEM, "decorate_item", false, false},
    {AdLocation::KEYWORD_DRAWING_COLOR, "drawing_color", false, false},
    {AdLocation::KEYWORD_DRAWING_ITEM, "drawing_item", false, false},
    {AdLocation::KEYWORD_MAIN_MAP_PANEL, "main_map_panel", false, true},
    {AdLocation::KEYWORD_MAP_PANEL, "map_panel", false, true},
    {AdLocation::KEYWORD_START_PANEL, "start_panel", false, true},
    {AdLocation::KEYWORD_PURCHASE_LIVE, "purchase_live", false, false},
    {AdLocation::KEYWORD_INCREASE_STATUS, "increase_status", false, false},
    {AdLocation::KEYWORD_DRAG_ITEM, "drag_and_drop_item", false, false},
    {AdLocation::KEYWORD_REWARD_COINS, "reward_coins", false, false},
    {AdLocation::KEYWORD_DOUBLE_COINS, "double_coins", false, false},
    {AdLocation::KEYWORD_TOOL_UNLOCK, "tool_unlock", false, false},
    {AdLocation::KEYWORD_NOT_ENOUGH_COINS, "not_enough_coins", false, false},
    {AdLocation::KEYWORD_TIMED_GIFT, "timed_gift", false, false},
    {AdLocation::KEYWORD_CUSTOM_MORE_APPS, "custom_more_apps", false, false},
    {AdLocation::KEYWORD_WATCH_AD_BUTTON, "watch_ad_button", false, false},
    {AdLocation::KEYWORD_BRANCH_START_END, "branch_start_end", true, false},
    {AdLocation::KEYWORD_DEBUG_CONSOLE, "debug_console", false, false},
};

// The sets hold pointers, so the text is copied out to compare content rather than addresses. The
// parameter type fixes the size at four; a set that grows stops this from compiling.
std::vector<std::string> Names(const std::array<const AdLocationKeyword*, 4>& set) {
    std::vector<std::string> out;
    for (const AdLocationKeyword* k : set) out.push_back(k->getKeyword());
    return out;
}

}  // namespace

TEST(AdLocationTest, KeywordsAndTheirSets) {
    for (const KeywordCase& c : kKeywords) {
        EXPECT_EQ(c.constant.getKeyword(), c.keyword);
        EXPECT_EQ(AdLocation::IsLocationForced(c.keyword), c.forced) << c.keyword;
        EXPECT_EQ(AdLocation::IsLocationSoft(c.keyword), c.soft) << c.keyword;
    }
    // The loop above tests known keywords one at a time and would miss a stray extra entry.
    // Comparing the full lists catches that and also fixes their order.
    EXPECT_EQ(Names(AdLocation::forced_locations),
              (std::vector<std::string>{"start", "between_scenes", "forced", "branch_start_end"}));
    EXPECT_EQ(Names(AdLocation::soft_locations),
              (std::vector<std::string>{"start_panel", "main_map_panel", "map_panel", "movie_theater"}));
}

TEST(AdLocationTest, ComparisonIsExactAndCaseSensitive) {
    // The first two texts resemble the constant's name, but its keyword is "forced", so neither
    // may match. The empty string must not match either.
    for (const char* text : {"branch_end", "keyword_branch_end", "Forced", "START", ""}) {
        EXPECT_FALSE(AdLocation::IsLocationForced(text)) << text;
    }
    for (const char* text : {"Start_Panel", "START_PANEL", "start_panel ", ""}) {
        EXPECT_FALSE(AdLocation::IsLocationSoft(text)) << text;
    }
    // A separately built keyword equals the constant, so equality goes by text and not by
    // identity.
    EXPECT_EQ(AdLocationKeyword("reward_coins"), AdLocation::KEYWORD_REWARD_COINS);
    EXPECT_FALSE(AdLocationKeyword("Reward_coins") == AdLocation::KEYWORD_REWARD_COINS);
}

TEST(AdServicesTest, WithoutTheMediationEveryRequestIsRefusedAndNothingIsPaid) {
    // The refusals below hold for this state, so it is checked first.
    EXPECT_EQ(AdServices::state(), AdServices::STATE_DISABLED);
    int callbacks = 0;
    for (const KeywordCase& c : kKeywords) {
        EXPECT_FALSE(AdServices::CanShowAd(c.constant)) << c.keyword;
        EXPECT_FALSE(AdServices::ShowAd(c.constant, [&](bool) { ++callbacks; })) << c.keyword;
        // A null callback is a permitted argument here: the request is refused in the same way.
        EXPECT_FALSE(AdServices::ShowAd(c.constant, nullptr)) << c.keyword;
    }
    // A refusal is reported through the return value alone. A caller that waits for the callback
    // after false would wait in vain.
    EXPECT_EQ(callbacks, 0);
}
