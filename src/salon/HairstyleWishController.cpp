/*
 * Runs a character's wish from the card to the reward. Start picks the next card and shows it
 * after a delay, while Update adds up the styling time. PrepareWinScreen judges the hair and
 * either leaves for the map or opens the win screen, where CollectReward pays once and stores the
 * card's index for the next visit. An ad can double the coins first, after which collecting
 * follows by itself. While a quest is played, Start, Update and PrepareWinScreen do nothing.
 */
#include "src/salon/HairstyleWishController.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/ResetRegistry.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "src/presentation/DynamicAnimationsController.h"
#include "src/presentation/FlyingCoins.h"
#include "src/presentation/SoundsController.h"
#include "src/presentation/TweenAnimator.h"
#include "src/publisher/ads/AdLocation.h"
#include "src/publisher/ads/AdServices.h"
#include "src/publisher/storage/SavedData.h"
#include "src/salon/HairstyleStatsInspector.h"
#include "src/salon/HairstyleTimer.h"
#include "src/salon/QuestCardParentManager.h"
#include "src/salon/ScenesManagement.h"
#include "src/salon/WinScreenAnimatorController.h"
#include "src/salon/Wish.h"
#include "src/salon/player/PlayerController.h"
#include "src/salon/state/GameEventsManager.h"
#include "src/salon/state/GameManager.h"

namespace hairsalon {
namespace {

bool QuestPlayed() { return !GameManager::currentQuest.empty(); }

void PlaySound(const char* name) {
    if (auto* sounds = SoundsController::Instance()) sounds->PlayOneShot(name);
}

void SetShown(const engine::Ref<engine::Node>& node, bool shown) {
    if (engine::Node* n = node.get()) n->SetActive(shown);
}

void Tween(const engine::Ref<TweenAnimator>& animator, int index) {
    if (TweenAnimator* a = animator.get()) a->PerformTween(index);
}

// Static fields outlive the scene's objects, so they are put back through the reset registry. The
// stars go back to 1, the lowest a judgement can give.
const bool kResetRegistered = engine::ResetRegistry::Register("HairstyleWishController", [] {
    HairstyleWishController::currentWishCard.Reset();
    HairstyleWishController::starsEarned = 1;
});

}  // namespace

int HairstyleWishController::NextWishIndex(int previous) {
    // A stored index out of range (an older or damaged store) counts as the first card's.
    if (previous < 0 || previous > GENERIC_WISH) previous = 0;
    return (previous + 1) % 3;
}

void HairstyleWishController::Start() {
    if (QuestPlayed()) return;
    ChooseWish();
}

void HairstyleWishController::ChooseWish() {
    const std::string& name = GameManager::selectedCharacterName;
    // A character with nothing stored reads as 0 and so begins with index 1, the same as after
    // card 0.
    wishIndex = NextWishIndex(SavedData::GetInt(name + PREVIOUS_HAIRSTYLE_INDEX_SUFFIX, 0));
    SetShown(cardHolder, true);
    SetShown(questCard, false);

    auto pair = characterWishes.find(name);
    // The missing entry is tested before the card is looked up. The generic index skips the map,
    // so a character without cards can still have it.
    if (wishIndex != GENERIC_WISH && (pair == characterWishes.end() || !pair->second[wishIndex])) {
        engine::Log::Warning("HairstyleWishController: no wish card " + std::to_string(wishIndex + 1) + " for \"" +
                             name + "\"; she gets the generic card");
        wishIndex = GENERIC_WISH;
    }
    // The entry is there whenever it is used, since the check above has turned a failed lookup
    // into the generic wish.
    currentWishCard = wishIndex == GENERIC_WISH ? genericWish : pair->second[static_cast<size_t>(wishIndex)];
    // Only the chosen card shows in the holder.
    for (auto& [who, cards] : characterWishes)
        for (auto& card : cards)
            if (Wish* w = card.get()) w->node().SetActive(false);
    if (Wish* g = genericWish.get()) g->node().SetActive(false);
    // Comes after hiding them all, as the chosen card is among those just hidden.
    if (Wish* w = currentWishCard.get()) w->node().SetActive(true);

    // With dress-up or photoshoot selected, the card is chosen but does not come up by itself.
    if (!GameManager::dressupSelected && !GameManager::photoshootSelected) ShowWishCard(CARD_SHOW_DELAY);
}

void HairstyleWishController::Update() {
    if (QuestPlayed()) return;
    timeSinceHairstyleStart += engine::Time::deltaTime();
}

void HairstyleWishController::ShowWishCard(float delay) {
    // Replaces a showing still waiting for its delay, so two cannot run side by side.
    StopSequence(showing_);
    showing_ = StartSequence(ShowCardAfter(delay));
}

engine::Sequence HairstyleWishController::ShowCardAfter(float delay) {
    if (delay > 0) co_await engine::Seconds{delay};
    TweenAnimator* card = cardAnimator.get();
    // Tested after the wait, because in the meantime the card may have been opened or the win
    // screen may have come up. State 0 is the closed card, 1 the open one.
    if (!card || card->GetCurrentTweenState() != 0 || winScreenShown_) co_return;
    PlaySound("ShowCard");
    // The card changes its parent before it moves, here on opening and in CloseWishCard on
    // closing.
    if (QuestCardParentManager* parents = cardParentManager.get()) parents->SetParentToGlobal();
    card->PerformTween(1);
}

void HairstyleWishController::CloseWishCard() {
    TweenAnimator* card = cardAnimator.get();
    if (!card || card->GetCurrentTweenState() != 1 || !canCloseCard) return;
    PlaySound("CloseCard");
    if (QuestCardParentManager* parents = cardParentManager.get()) parents->SetParentToTable();
    card->PerformTween(0);
    // Blocks another close until UnblockClosing has waited CARD_CLOSE_BLOCK seconds. Opening is
    // not blocked.
    canCloseCard = false;
    StartSequence(UnblockClosing());
}

engine::Sequence HairstyleWishController::UnblockClosing() {
    co_await engine::Seconds{CARD_CLOSE_BLOCK};
    canCloseCard = true;
}

void HairstyleWishController::ToggleWishCard() {
    TweenAnimator* card = cardAnimator.get();
    if (!card) return;
    if (card->GetCurrentTweenState() == 1) {
        CloseWishCard();
    } else {
        ShowWishCard(0);
    }
}

int HairstyleWishController::JudgeHairstyle() {
    const std::string& name = GameManager::selectedCharacterName;
    Wish* wish = currentWishCard.get();
    // The generic wish, tutorial state 1 and a missing card give three stars without measuring.
    // The coins then come from the character's first card, or from the current card if she has
    // none.
    if (wishIndex == GENERIC_WISH || GameManager::tutorialState == 1 || !wish) {
        auto pair = characterWishes.find(name);
        rewardWish_ = pair != characterWishes.end() && pair->second[0] ? pair->second[0] : currentWishCard;
        return 3;
    }
    rewardWish_ = currentWishCard;
    HairstyleStatsInspector* judge = inspector.get();
    if (!judge) judge = engine::SceneManager::ActiveScene().GetComponentInRoots<HairstyleStatsInspector>();
    if (!judge) {
        engine::Log::Warning("HairstyleWishController: the salon has no HairstyleStatsInspector; one star");
        return 1;
    }
    // The example's number is the card's index plus one, so index 1 asks for the example ending in
    // 2.
    const std::string example = name + EXAMPLE_PREFIX_SUFFIX + std::to_string(wishIndex + 1);
    // The inspector gives 0 to 3; a 0 is raised to 1, so a finished hairstyle gets at least one
    // star.
    return std::clamp(judge->HairstyleStars(example, wish->minColorHue1, wish->maxColorHue1, wish->minColorHue2,
                                            wish->maxColorHue2),
                      1, 3);
}

// Read again at each call, so coins doubled in the wish show up here. Without a wish the reward is
// 0.
int HairstyleWishController::RewardCoins() const {
    const Wish* wish = rewardWish_.get();
    return wish ? wish->CoinsFor(starsEarned) : 0;
}

void HairstyleWishController::PrepareWinScreen() {
    if (QuestPlayed() || winScreenShown_) return;
    starsEarned = JudgeHairstyle();
    engine::Log::Info("Hairstyle judged: " + std::to_string(starsEarned) + " stars, wish " + std::to_string(wishIndex) +
                      " of " + GameManager::selectedCharacterName);
    if (engine::Text* label = coinsAmountText.get()) label->text = std::to_string(RewardCoins());
    // The index is stored only in CollectReward, which returns at once while winScreenShown_ is
    // false. That is why the wish comes again.
    if (timeSinceHairstyleStart < MIN_HAIRSTYLE_TIME) {
        // Finished before really styling: on to the map, nothing paid, the same wish next time.
        if (auto* scenes = ScenesManagement::Instance()) scenes->LoadAnySceneAsync("ProgressScene");
        return;
    }
    ShowWinScreen();
}

void HairstyleWishController::ShowWinScreen() {
    // Set first: from here on PrepareWinScreen ignores further calls, a waiting card stays away
    // and CollectReward may pay.
    winScreenShown_ = true;
    StopSequence(showing_);
    // The card makes way for the win screen.
    SetShown(cardHolder, false);
    if (coinsAnimation) coinsAnimation->node().SetActive(true);
    if (WinScreenAnimatorController* panel = winScreenAnimatorController.get()) panel->node().SetActive(true);
    Tween(questFinishScreen, 1);
    SetShown(collectButton, true);
    SetShown(coinsBar, true);
    if (WinScreenAnimatorController* panel = winScreenAnimatorController.get()) {
        panel->starsEarned = starsEarned;
        panel->noAd = true;
        panel->PlayWinAnimation();
    }
    if (engine::SkeletonAnimation* pile = coinsAnimation.get()) {
        // Comes before state() is used, which is still checked for null. Two stars play
        // "start2Coins".
        pile->Initialize();
        if (pile->state()) pile->state()->SetAnimation(0, "start" + std::to_string(starsEarned) + "Coins", false);
    }
    CheerOnce();
}

void HairstyleWishController::CheerOnce() {
    if (auto* character = engine::SceneManager::ActiveScene().GetComponentInRoots<DynamicAnimationsController>())
        character->Play("ThankYou", 1, 2, true);
}

void HairstyleWishController::CollectReward() {
    if (!winScreenShown_) return;
    // The offer to double the coins comes first, once, and only when an ad could be shown.
    if (GameManager::canShowCoinsPanel && !rewardCollected &&
        AdServices::CanShowAd(AdLocation::KEYWORD_REWARD_COINS)) {
        // This press only opens the offer. With canShowCoinsPanel cleared, the next press goes on
        // to the payment.
        Tween(doubleCoinsPanel, 1);
        GameManager::canShowCoinsPanel = false;
        return;
    }
    if (rewardCollected) return;
    // Set before anything is paid, so neither a second press nor the delayed call from
    // CollectAfter can pay twice.
    rewardCollected = true;
    const std::string stars = std::to_string(starsEarned);
    if (engine::SkeletonAnimation* pile = coinsAnimation.get(); pile && pile->state())
        pile->state()->SetAnimation(0, "end" + stars + "Coins", false);
    PlaySound(("WinScreenCoinCollect" + stars).c_str());
    const int coins = RewardCoins();
    // One flying coin for every ten earned, within 3 and 12: 10 coins show 3, 80 show 8 and 250
    // show 12.
    if (FlyingCoins* flight = flyingCoins.get()) flight->Fly(std::clamp(coins / 10, 3, 12));
    if (auto* wallet = PlayerController::Instance()) wallet->PerformMoneyAddition(coins);

    const std::string& name = GameManager::selectedCharacterName;
    SavedData::SetInt(name + PREVIOUS_HAIRSTYLE_INDEX_SUFFIX, wishIndex);
    // A hairstyle made: the selection screen's timer for her starts from now.
    HairstyleTimer::StoreHairstyleMade(name);
    // Called once the coins, the card's index and the timer's moment have all been set.
    GameManager::SaveAllData();

    Tween(collectButtonAnimator, 1);
    Tween(takePhotoButton, 0);
    Tween(goToProgressMapButton, 0);
    // Closes the offer if it is still open when the reward is collected without it.
    if (TweenAnimator* offer = doubleCoinsPanel.get(); offer && offer->GetCurrentTweenState() == 1) offer->PerformTween(0);
    SetShown(coinsBar, false);
}

void HairstyleWishController::DoubleCoinsRewardForAd() {
    // Refused before the win screen, after the payment and after an earlier doubling.
    if (!winScreenShown_ || rewardCollected || doubled_) return;
    engine::Ref<HairstyleWishController> self(this);
    AdServices::ShowAd(AdLocation::KEYWORD_REWARD_COINS, [self](bool completed) {
        if (HairstyleWishController* c = self.get()) c->OnDoubleCoinsAdFinished(completed);
    });
}

void HairstyleWishController::OnDoubleCoinsAdFinished(bool completed) {
    Wish* wish = rewardWish_.get();
    // Asked again because the reward may have been collected while the ad ran. An ad broken off
    // changes nothing, so the offer can be tried once more.
    if (!completed || rewardCollected || doubled_ || !wish) return;
    doubled_ = true;
    GameManager::canShowInterstitial = false;
    // Otherwise the automatic CollectReward could stop to open the offer instead of paying.
    GameManager::canShowCoinsPanel = false;
    GameManager::RewardedAdWatched(GameManager::AdCounter{GameManager::adsForDoubleCoinsAmount,
                                                          "ads_watched_for_double_coins",
                                                          &GameEventsManager::SetAdsForDoubleCoinsAmount});
    const int before = wish->CoinsFor(starsEarned);
    // Doubling anything above 1073741823 would overflow an int, so the result stays at INT_MAX.
    const int after = before > INT_MAX / 2 ? INT_MAX : before * 2;
    // Stars count from 1 and the list from 0, so three stars change entry 2. The doubled amount is
    // kept in the wish itself, where the later payment finds it.
    if (starsEarned >= 1 && static_cast<size_t>(starsEarned) <= wish->coinsForStars.size())
        wish->coinsForStars[static_cast<size_t>(starsEarned - 1)] = after;
    StartSequence(CountCoins(before, after, DOUBLE_COUNT_TIME));
    // Both buttons go, and the payment is left to the delayed CollectReward.
    SetShown(collectButton, false);
    SetShown(doubleCoinsAdObject, false);
    StartSequence(CollectAfter(AUTO_COLLECT_DELAY));
}

engine::Sequence HairstyleWishController::CountCoins(int from, int to, float duration) {
    float t = 0;
    while (t < duration) {
        t += engine::Time::deltaTime();
        // From 100 to 200 over 2 seconds, the label reads 125 after half a second. The difference
        // is taken in double so that large amounts do not overflow, and the cap on t stops a long
        // frame from overshooting.
        const double value = from + (static_cast<double>(to) - from) * std::min(t, duration) / duration;
        if (engine::Text* label = coinsAmountText.get()) {
            const std::string shown = std::to_string(static_cast<int64_t>(value));
            if (label->text != shown) label->text = shown;
        }
        if (t >= duration) break;
        co_await engine::NextFrame{};
    }
    // Writes the exact final amount, also when the duration is 0 and the loop never runs.
    if (engine::Text* label = coinsAmountText.get()) label->text = std::to_string(to);
}

engine::Sequence HairstyleWishController::CollectAfter(float delay) {
    co_await engine::Seconds{delay};
    // Does nothing if the reward has been collected in the meantime.
    CollectReward();
}

}  // namespace hairsalon
