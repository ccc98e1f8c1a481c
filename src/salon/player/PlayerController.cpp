/*
 * Keeps the player record in memory, changes its coin balance and counts the on-screen number
 * towards the new balance. Awake loads the record and hooks scene loading, and each loaded scene
 * has its counter widgets looked up again. Money changes go through AddMoney first and are then
 * animated from previousMoneyAmount, the value last shown. Rewards and ad coins are saved at once,
 * while purchases and plain additions leave saving to a later SavePlayerData.
 */
#include "src/salon/player/PlayerController.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <exception>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "src/presentation/SoundsController.h"
#include "src/presentation/TweenAnimator.h"
#include "src/publisher/ads/AdLocation.h"
#include "src/publisher/ads/AdServices.h"
#include "src/publisher/storage/SavedData.h"
#include "src/salon/state/DataManager.h"
#include "src/salon/state/GameEventsManager.h"
#include "src/salon/state/GameManager.h"

namespace hairsalon {

void PlayerController::Awake() {
    // A second instance stops here, before it can hook scene loading or replace the save point.
    if (!instance_.Claim(*this)) return;
    handlerId_ = engine::SceneManager::AddLoadedHandler([this](engine::Scene& s) { OnSceneLoaded(s); });
    GameManager::FillSavePoint(GameManager::SavePoint::Player, *this,
                               [this](GameManager::SaveOccasion) { SavePlayerData(); });
    LoadPlayer();
}

void PlayerController::OnDestroy() {
    // An instance that does not hold the singleton must not clear the holder's save point. For the
    // holder, both callbacks capture this and so have to go before the object does.
    if (!instance_.Release(*this)) return;
    GameManager::ClearSavePoint(GameManager::SavePoint::Player, *this);
    engine::SceneManager::RemoveLoadedHandler(handlerId_);
}

void PlayerController::LoadPlayer() {
    std::optional<Player> loaded;
    bool recordExists = false;
    try {
        loaded = DataManager::LoadData<Player>(PLAYER_DATA_KEY);
    } catch (const DataFileUnreadableError& e) {
        // The file stays as it is (DataManager will not save over it); this run plays a new
        // player in memory.
        engine::Log::Error(std::string("Player record cannot be read, playing on without saving over it: ") +
                           e.what());
        recordExists = true;
    } catch (const std::exception& e) {
        // No good copy is left: the run starts as a new player; the damaged files are kept aside.
        engine::Log::Error(std::string("Player record unreadable, starting a new one: ") + e.what());
    }
    // Three outcomes: a file that exists but cannot be read gives a new player with the stored
    // kind kept, no usable record gives a new player of type 2, and a loaded record replaces the
    // default one.
    if (!loaded && recordExists) {
        player = Player::NewPlayer();
        KeepKnownPlayerKind();
    } else if (!loaded) {
        SavedData::SetInt("player_type", 2);
        GameManager::playerType = 2;
        player = Player::NewPlayer();
    } else {
        player = std::move(*loaded);
        KeepKnownPlayerKind();
    }
    if (moneyText) ShowMoney(player.money);
    previousMoneyAmount = static_cast<float>(player.money);
    GameManager::currentCharacterTile = player.tileReached;
    // A new player's record is stored right away. After an unreadable file DataManager refuses
    // this save, which SavePlayerData logs and survives.
    SavePlayerData();
}

void PlayerController::KeepKnownPlayerKind() {
    int kind = SavedData::GetInt("player_type", 0);
    if (kind != 1 && kind != 2) {
        SavedData::SetInt("player_type", 0);
        GameManager::playerType = 0;
    }
}

void PlayerController::OnSceneLoaded(engine::Scene&) {
    watchAdForMoneyClickAmount = SavedData::GetInt("watch_ad_for_money_click_amount", 0);
    // This component outlives the scene, so the old widgets are dropped first. A scene without a
    // counter leaves them null, and their users check for that.
    moneyText = nullptr;
    moneyAnimator = nullptr;
    addCoinsForAdPanel = nullptr;
    engine::Node* counter = engine::Node::Find("PlayerMoneyAmount");
    if (!counter) return;
    moneyText = counter->GetComponent<engine::Text>();
    if (!moneyText) return;
    moneyAnimator = counter->GetComponent<engine::Animator>();
    ShowMoney(player.money);
    if (engine::Node* panel = engine::Node::FindWithTag("AddCoinsForAd"))
        addCoinsForAdPanel = panel->GetComponent<TweenAnimator>();
}

void PlayerController::ShowMoney(int amount) {
    if (engine::Text* t = moneyText.get()) t->text = std::to_string(amount);
}

bool PlayerController::PerformPurchase(int price) {
    // A price equal to the balance is accepted: 50 coins pay for 50 and leave 0.
    if (player.money < price) {
        if (auto* a = moneyAnimator.get()) a->SetTrigger("Show");
        if (auto* panel = addCoinsForAdPanel.get()) panel->PerformTween(1);
        if (auto* sounds = SoundsController::Instance()) sounds->PlayOnce(NOT_ENOUGH_MONEY, true);
        return false;
    }
    // Taken before the balance changes, so the counter runs from the old amount to the new one.
    previousMoneyAmount = static_cast<float>(player.money);
    AddMoney(-static_cast<int64_t>(price));
    if (auto* sounds = SoundsController::Instance()) sounds->PlayOnce(ON_PURCHASE, false);
    StartSequence(AnimateCounter(player.money, 1.0f));
    return true;
}

void PlayerController::PerformMoneyAddition(int moneyToAdd) {
    previousMoneyAmount = static_cast<float>(player.money);
    AddMoney(moneyToAdd);
    StartSequence(AnimateCounter(player.money, 1.0f));
}

// The reward is saved before the animation starts, so keeping it does not depend on the count
// finishing. The count goes on from the value last shown.
void PlayerController::GiveMoneyAsReward(int amount) {
    AddMoney(amount);
    SavePlayerData();
    StartSequence(AnimateCounter(player.money, 1.0f));
}

// Tile 7 gives 7 / 3 = 2, so 150 coins; tile 18 is the first to give 350. A negative tile counts
// as 0.
int PlayerController::AdCoinsForTile(int tile) {
    // 50 coins for tiles 0 to 2, 50 more every three tiles, at most 350.
    return 50 + 50 * std::min(std::max(tile, 0) / 3, 6);
}

int PlayerController::GetAdCoinsAmount() const { return AdCoinsForTile(player.tileReached); }

void PlayerController::GetMoneyForAd() {
    engine::Ref<PlayerController> self(this);
    // The ad may end after this component is gone, so the callback holds a Ref and checks it.
    AdServices::ShowAd(AdLocation::KEYWORD_REWARD_COINS, [self](bool completed) {
        if (PlayerController* p = self.get()) p->OnAdForMoneyFinished(completed);
    });
}

void PlayerController::OnAdForMoneyFinished(bool completed) {
    if (!completed) return;
    GameManager::canShowInterstitial = false;
    // The amount follows the tile reached when the ad ends, not when it was asked for.
    AddMoney(GetAdCoinsAmount());
    SavePlayerData();
    StartSequence(AnimateCounter(player.money, 1.0f));
    GameManager::RewardedAdWatched(GameManager::AdCounter{watchAdForMoneyClickAmount,
                                                          "watch_ad_for_money_click_amount",
                                                          &GameEventsManager::SetWatchAdForCoinsClickAmount});
}

// A failed save is logged and not passed on, so callers play on with the record in memory.
void PlayerController::SavePlayerData() {
    try {
        DataManager::SaveData(PLAYER_DATA_KEY, player);
    } catch (const std::exception& e) {
        // The previous file is intact (saves go through a temporary file).
        engine::Log::Error(std::string("Could not save the player record: ") + e.what());
    }
}

// The sum is made in 64 bits before clamping: 2147483600 plus 100 ends at 2147483647 instead of
// overflowing.
void PlayerController::AddMoney(int64_t amount) {
    // A balance never wraps: it stays between 0 and the largest one a record holds.
    player.money = static_cast<int32_t>(
        std::clamp(static_cast<int64_t>(player.money) + amount, int64_t{0}, int64_t{INT32_MAX}));
}

// A sequence that moves the number linearly, one step per frame. From 100 to 50 over one second, a
// quarter second in, the value is 87.5 and the label shows 87. A duration of 0 skips the loop, and
// with it the division, and shows the target at once.
engine::Sequence PlayerController::AnimateCounter(int target, float duration) {
    const float start = previousMoneyAmount;
    const float end = static_cast<float>(target);
    float t = 0;
    while (t < duration) {
        t += engine::Time::deltaTime();
        float value = start + (end - start) * std::min(t / duration, 1.0f);
        // Stored at every step, so that a count started later can begin from the number on screen.
        previousMoneyAmount = value;
        if (engine::Text* label = moneyText.get()) {
            // Through 64 bits: the float of the largest balance is one past the int range.
            std::string shown = std::to_string(static_cast<int64_t>(value));
            if (label->text != shown) label->text = shown;
        }
        if (t >= duration) break;
        co_await engine::NextFrame{};
    }
    previousMoneyAmount = end;
    // The last text comes from the integer, since a float cannot hold every large balance:
    // 16777217 would show as 16777216.
    ShowMoney(target);
}

}  // namespace hairsalon
