/*
 * Turns each thing the game reports into one custom analytics event that carries a single named
 * value. The setters only choose the event and parameter names; all of them go through Send, which
 * hands the event on at once. Nothing is kept or added up here, so a count must arrive as the
 * total to be reported. GameManager keeps such totals for rewarded ads and calls in here after
 * raising them.
 */
#include "src/salon/state/GameEventsManager.h"

namespace hairsalon {

void GameEventsManager::Awake() {
    // The result of Claim is not needed, since Awake sets up nothing else that a duplicate would
    // have to skip.
    instance_.Claim(*this);
}

void GameEventsManager::Send(const std::string& eventName, const std::string& parameter,
                             engine::AnalyticsValue value) {
    engine::Analytics::CustomEvent(eventName, {{parameter, value}});
}

void GameEventsManager::SetTutorialStepReached(int32_t stepReached) {
    Send("tutorial_step_reached", "step", stepReached);
}
void GameEventsManager::SetProgressMapTileReached(int32_t tileReached) {
    Send("progress_tile_reached", "tile", tileReached);
}
void GameEventsManager::SetPurchasableBought(const std::string& purchasableName) {
    // The name becomes part of the event name, so each purchasable has an event of its own: "Hat"
    // sends "Hat_bought" with bought = true.
    Send(purchasableName + "_bought", "bought", true);
}
void GameEventsManager::SetHairstylesMadeWithCharacterAmount(const std::string& charName, int32_t count) {
    // "Abby" with a count of 3 sends "hairstyles_with_Abby_made" with hairstyles = 3.
    Send("hairstyles_with_" + charName + "_made", "hairstyles", count);
}
void GameEventsManager::SetCharRemoveClickAmount(int32_t count) {
    Send("char_remove_click_amount", "click_amount", count);
}
void GameEventsManager::SetDressUpButtonClickAmount(int32_t count) {
    Send("dressup_button_click_amount", "click_amount", count);
}
void GameEventsManager::SetPhotosPlaceAmount(int32_t count) { Send("photos_placed_amount", "photos_amount", count); }
void GameEventsManager::SetAddCoinsClickAmount(int32_t count) {
    Send("add_coins_click_amount", "click_amount", count);
}
void GameEventsManager::SetWatchAdForCoinsClickAmount(int32_t count) {
    Send("watch_ad_for_coins_click_amount", "click_amount", count);
}
void GameEventsManager::SetTotalAdsWatchedAmount(int32_t amount) {
    Send("total_ads_watched_amount", "watched_amount", amount);
}
// Returning void and taking one int32_t lets this serve as the report of a GameManager::AdCounter.
void GameEventsManager::SetAdsForStarWatchedAmount(int32_t amount) {
    Send("ads_for_star_amount", "watched_amount", amount);
}
void GameEventsManager::SetAdsForDoubleCoinsAmount(int32_t amount) {
    Send("ads_for_double_coins_amount", "watched_amount", amount);
}
void GameEventsManager::SetInterstitialAdsWatchedAmount(int32_t amount) {
    Send("interstitial_ads_watched_amount", "watched_amount", amount);
}
void GameEventsManager::SetIfClickedToRateTheApp(bool rated) { Send("clicked_to_rate_app", "rated", rated); }
void GameEventsManager::SetWatchAdForRefillAmount(int32_t count) {
    Send("watched_ad_for_refill", "watched_amount", count);
}
void GameEventsManager::SetEnterCharSelectionAmount(int32_t count) {
    Send("entered_char_selection_amount", "entered_amount", count);
}
void GameEventsManager::SetChangedThemeAmount(int32_t count) {
    Send("changed_theme_amount", "change_amount", count);
}
void GameEventsManager::SetColoringRefillAmount(int32_t count) {
    Send("coloring_refill_amount", "refill_amount", count);
}
void GameEventsManager::SetShampooRefillAmount(int32_t count) {
    Send("shampoo_refill_amount", "refill_amount", count);
}
void GameEventsManager::SetUnlockedItemWithAd(const std::string& itemName) {
    Send(itemName + "_unlocked_with_ad", "unlocked", true);
}

}  // namespace hairsalon
