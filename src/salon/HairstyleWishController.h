#pragma once
// HairstyleWishController: the wish of a character brought into the salon freely (not for a
// quest). It picks her wish card (her two cards and the generic one in turn, as rewards are
// collected), shows it, counts the time spent styling, and at the finish button judges the
// hairstyle against the wish's example, shows the win screen with the stars and the coins,
// pays them when collected (twice as many after a watched rewarded ad) and saves everything.
// During a quest it does nothing; the quest's own card and finish screen take over.
#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"

namespace engine {
class Node;
class SkeletonAnimation;
class Text;
}  // namespace engine

namespace hairsalon {

class FlyingCoins;
class HairstyleStatsInspector;
class QuestCardParentManager;
class TweenAnimator;
class WinScreenAnimatorController;
class Wish;

class HairstyleWishController : public engine::Component {
public:
    static constexpr const char* PREVIOUS_HAIRSTYLE_INDEX_SUFFIX = "_previous_hairstyle_index";
    static constexpr const char* EXAMPLE_PREFIX_SUFFIX = "HairstyleData";
    // The index of the generic card.
    static constexpr int GENERIC_WISH = 2;
    // Seconds of styling below which finishing goes straight to the map, unpaid.
    static constexpr float MIN_HAIRSTYLE_TIME = 10;
    static constexpr float CARD_SHOW_DELAY = 1;
    static constexpr float CARD_CLOSE_BLOCK = 1;
    static constexpr float DOUBLE_COUNT_TIME = 2;
    static constexpr float AUTO_COLLECT_DELAY = 1;

    // --- set with the scene ---
    // Two cards per character, by her name.
    std::map<std::string, std::array<engine::Ref<Wish>, 2>> characterWishes;
    engine::Ref<Wish> genericWish;
    // The card holder: its tween animator (1 shows the card, 0 puts it on the table) and its
    // parents; the quest card it also holds.
    engine::Ref<engine::Node> cardHolder;
    engine::Ref<TweenAnimator> cardAnimator;
    engine::Ref<QuestCardParentManager> cardParentManager;
    engine::Ref<engine::Node> questCard;
    // The win screen.
    engine::Ref<TweenAnimator> questFinishScreen;
    engine::Ref<WinScreenAnimatorController> winScreenAnimatorController;
    engine::Ref<engine::SkeletonAnimation> coinsAnimation;
    engine::Ref<engine::Node> collectButton;
    engine::Ref<TweenAnimator> collectButtonAnimator;
    engine::Ref<engine::Text> coinsAmountText;
    engine::Ref<engine::Node> coinsBar;
    engine::Ref<engine::Node> doubleCoinsAdObject;
    engine::Ref<TweenAnimator> takePhotoButton;
    engine::Ref<TweenAnimator> goToProgressMapButton;
    engine::Ref<TweenAnimator> doubleCoinsPanel;
    // Coins that fly from the pile to the counter when the reward is collected.
    engine::Ref<FlyingCoins> flyingCoins;
    engine::Ref<HairstyleStatsInspector> inspector;

    // --- state ---
    int wishIndex = 0;
    static inline engine::Ref<Wish> currentWishCard;
    static inline int starsEarned = 1;
    bool rewardCollected = false;
    bool canCloseCard = true;
    float timeSinceHairstyleStart = 0;

    // The card's buttons.
    void ShowWishCard(float delay);
    void CloseWishCard();
    // Opens a card on the table, puts an open one back.
    void ToggleWishCard();
    // The finish button: judge, then the win screen (or the map, after a short visit).
    void PrepareWinScreen();
    void CollectReward();
    void DoubleCoinsRewardForAd();
    // The end of the double-coins ad; doubles only a watched one.
    void OnDoubleCoinsAdFinished(bool completed);

    // The wish index after the stored one (0, 1, 2, 0, ...): 1 for a character seen first.
    static int NextWishIndex(int previous);
    // The coins the win screen shows and pays for the stars earned.
    int RewardCoins() const;
    // Whether the win screen is up (the finish button does nothing more).
    bool winScreenShown() const { return winScreenShown_; }

    void Start() override;
    void Update() override;

private:
    void ChooseWish();
    int JudgeHairstyle();
    void ShowWinScreen();
    void CheerOnce();
    engine::Sequence ShowCardAfter(float delay);
    engine::Sequence UnblockClosing();
    engine::Sequence CountCoins(int from, int to, float duration);
    engine::Sequence CollectAfter(float delay);

    // The card whose coins the reward pays (the character's first card for three free stars).
    engine::Ref<Wish> rewardWish_;
    bool winScreenShown_ = false;
    bool doubled_ = false;
    engine::SequenceHandle showing_;
};

}  // namespace hairsalon
