/*
 * Plays a random click animation with its matching sound on a press and returns to "Idle"
 * afterwards. The listener set in Start only raises animFinished; Update acts on it on a later
 * pass, so the animation is not switched from inside the callback.
 */
#include "src/presentation/AnimatedObjectController.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Node.h"
#include "src/presentation/AnimationRandom.h"
#include "src/salon/state/GameManager.h"

namespace hairsalon {

void AnimatedObjectController::Start() {
    if (!skeletonAnimation) skeletonAnimation = node().GetComponent<engine::SkeletonAnimation>();
    engine::SkeletonAnimation* anim = skeletonAnimation.get();
    if (!anim || !anim->Initialize()) return;
    // The listener holds a Ref and tests it on each call, as the animation may outlive this
    // component.
    engine::Ref<AnimatedObjectController> self(this);
    // Only the click track's passes end a click: the clock's ticking on track 1 completes every
    // second and must not cut a click short.
    anim->state()->AddCompleteListener([self](const engine::TrackEntry& e) {
        if (auto* c = self.get(); c && e.track == 0) c->animFinished = true;
    });
    if (node().name == "Clock") anim->state()->SetAnimation(1, "tickTock", true);
}

void AnimatedObjectController::Update() {
    if (!animFinished) return;
    animFinished = false;
    if (engine::SkeletonAnimation* anim = skeletonAnimation.get()) anim->SetAnimationName("Idle");
}

// A press is ignored while one of the sounds still plays or when the pointer is over the UI.
void AnimatedObjectController::OnMouseDown() {
    for (const auto& s : animationSounds)
        if (s && s->isPlaying()) return;
    if (GameManager::IsPointerOverUiObject()) return;
    engine::SkeletonAnimation* anim = skeletonAnimation.get();
    if (!anim) return;
    // Passes of "Idle" on track 0 raise the flag too; left set, it would make Update replace the
    // new click at once.
    animFinished = false;
    animIndex = DrawAnimationNumber(minAnimIndex, maxAnimIndex, prevAnimIndex);
    AnimationNameWithNumber("Click", animIndex, animName);
    anim->SetAnimationName(animName);
    for (const auto& s : animationSounds)
        if (s && s->node().name == animName) s->Play();
}

}  // namespace hairsalon
