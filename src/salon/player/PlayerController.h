#pragma once
// PlayerController: holds the player record for the whole run and is the coin
// wallet: purchases, rewards, coins for an ad, and the animated coin counter.
// A persistent singleton: the first instance survives scene changes and fills the
// game state's player save point.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/PersistentSingleton.h"
#include "engine/core/Ref.h"
#include "src/salon/player/Player.h"

namespace engine {
class Animator;
class Scene;
class Text;
}  // namespace engine

namespace hairsalon {

class TweenAnimator;

class PlayerController : public engine::Component {
public:
    static constexpr const char* ON_PURCHASE = "OnPurchase";
    static constexpr const char* NOT_ENOUGH_MONEY = "NotEnoughMoney";
    static constexpr const char* PLAYER_DATA_KEY = "player_data";

    static PlayerController* Instance() { return instance_.get(); }

    // The record, read and changed in place by the rest of the game.
    Player player;
    engine::Ref<engine::Text> moneyText;
    engine::Ref<engine::Animator> moneyAnimator;
    engine::Ref<TweenAnimator> addCoinsForAdPanel;
    // The value the counter shows.
    float previousMoneyAmount = 0;
    int watchAdForMoneyClickAmount = 0;

    // Pays `price` coins when the balance allows; otherwise shows the counter,
    // offers coins for an ad and plays the not-enough sound.
    bool PerformPurchase(int price);
    // Adds coins and animates the counter; does not save.
    void PerformMoneyAddition(int moneyToAdd);
    // Adds coins, saves the record, animates the counter.
    void GiveMoneyAsReward(int amount);
    // Asks for a rewarded ad that pays coins.
    void GetMoneyForAd();
    // What the ad for coins pays at the reached tile.
    int GetAdCoinsAmount() const;
    static int AdCoinsForTile(int tileReached);
    void SavePlayerData();
    // The end of an ad for coins; pays only when it was watched to the end.
    void OnAdForMoneyFinished(bool completed);

    void Awake() override;
    void OnDestroy() override;

private:
    void LoadPlayer();
    // A returning player keeps a stored kind of 1 or 2; any other becomes 0.
    static void KeepKnownPlayerKind();
    void OnSceneLoaded(engine::Scene& scene);
    void ShowMoney(int amount);
    void AddMoney(int64_t amount);
    engine::Sequence AnimateCounter(int target, float duration);

    static inline engine::PersistentSingleton<PlayerController> instance_;
    int handlerId_ = 0;
};

}  // namespace hairsalon
