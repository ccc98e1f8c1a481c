/*
 * Runs the win panel's skeleton: a one-shot start animation chosen by stars and ad offer, then the
 * looping idle one. Setup hooks two listeners: animation events lead to star sounds and the cheer
 * text, and a completion on track 0 leads to the idle loop. starsEarned and noAd are read anew at
 * each step, so they have to stay unchanged from the start animation until the idle one begins.
 */
#include "src/salon/WinScreenAnimatorController.h"

#include <algorithm>
#include <vector>

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "src/presentation/SoundsController.h"
#include "src/salon/state/GameManager.h"

namespace hairsalon {
namespace {

// Two stars with noAd give "start2StarNoAd"; three stars give "start3Star" whatever noAd says.
std::string Suffix(int stars, bool noAd) { return noAd && stars < 3 ? "NoAd" : ""; }

void Play(const std::string& sound) {
    if (auto* sounds = SoundsController::Instance()) sounds->PlayOneShot(sound);
}

}  // namespace

std::string WinScreenAnimatorController::WinAnimationName(int stars, bool noAd) {
    return "start" + std::to_string(stars) + "Star" + Suffix(stars, noAd);
}

std::string WinScreenAnimatorController::IdleAnimationName(int stars, bool noAd) {
    return "idle" + std::to_string(stars) + "Star" + Suffix(stars, noAd);
}

// Keeps the number within the animations' range: 0 counts as 1, and 5 as 3.
int WinScreenAnimatorController::Stars() const { return std::clamp(starsEarned, 1, 3); }

void WinScreenAnimatorController::Start() { Prepare(); }

void WinScreenAnimatorController::Prepare() {
    // Start and PlayWinAnimation both come here in either order, and the flag keeps the listeners
    // from being added twice. It is set only after Initialize succeeds, so a failed attempt is
    // repeated on the next call.
    if (prepared_) return;
    engine::SkeletonAnimation* animation = GetComponent<engine::SkeletonAnimation>();
    if (!animation || !animation->Initialize()) return;
    prepared_ = true;
    animation_ = animation;
    const bool quest = !GameManager::currentQuest.empty();
    const std::vector<std::string> skins{skinMain, quest ? skinFlags : skinCoins};
    animation->SetSkins(skins);
    animation->skeleton()->SetSlotsToSetupPose();
    engine::Ref<WinScreenAnimatorController> self(this);
    animation->state()->AddEventListener([self](const engine::TrackEntry&, const engine::EventData& e) {
        if (auto* c = self.get()) c->OnEvent(e);
    });
    animation->state()->AddCompleteListener([self](const engine::TrackEntry& entry) {
        if (auto* c = self.get(); c && entry.track == 0) c->PlayIdleAnimation();
    });
}

void WinScreenAnimatorController::PlayWinAnimation() {
    Prepare();
    if (engine::SkeletonAnimation* animation = animation_.get())
        animation->state()->SetAnimation(0, WinAnimationName(Stars(), noAd), false);
    Play(GameManager::currentQuest.empty() ? "WinScreenCoinsShow" : "WinScreenGiftsShow");
}

void WinScreenAnimatorController::PlayIdleAnimation() {
    engine::SkeletonAnimation* animation = animation_.get();
    if (!animation) return;
    const std::string idle = IdleAnimationName(Stars(), noAd);
    // A completion that arrives while the idle animation is on must not restart it.
    if (animation->AnimationName() == idle) return;
    animation->state()->SetAnimation(0, idle, true);
}

void WinScreenAnimatorController::OnEvent(const engine::EventData& e) {
    if (e.name == star1Event) Play("WinScreenStar1Appear");
    else if (e.name == star2Event) Play("WinScreenStar2Appear");
    else if (e.name == star3Event) Play("WinScreenStar3Appear");
    else if (e.name == textEvent) {
        // The range's end is exclusive, so the draw is 1 to 3: two stars and a draw of 3 give
        // "2starText03".
        lastTextAttachment = std::to_string(Stars()) + "starText0" + std::to_string(engine::Random::Range(1, 4));
        if (engine::SkeletonAnimation* animation = animation_.get())
            animation->skeleton()->SetAttachment(TEXT_SLOT, lastTextAttachment);
    }
}

}  // namespace hairsalon
