/*
 * Steps the machine through its animations, with animName, animIndex and animFinished as the
 * state. A press chooses the next part and clears animFinished, the completion listener raises it
 * when track 0 finishes, and Update then moves on to the loop part or to Idle.
 */
#include "src/presentation/VendingMachineController.h"

#include <cctype>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Node.h"
#include "src/presentation/AnimationRandom.h"
#include "src/salon/state/GameManager.h"

namespace hairsalon {
namespace {

// True for "Click_02" but not for "Click_02_end" or "Click_02_loop", which is how Update knows an
// opening part. The casts are needed because isdigit is undefined for negative char values.
bool EndsWithTwoDigits(const std::string& s) {
    return s.size() >= 2 && std::isdigit(static_cast<unsigned char>(s[s.size() - 1])) &&
           std::isdigit(static_cast<unsigned char>(s[s.size() - 2]));
}

}  // namespace

void VendingMachineController::Start() {
    if (!skeletonAnimation) skeletonAnimation = node().GetComponent<engine::SkeletonAnimation>();
    engine::SkeletonAnimation* anim = skeletonAnimation.get();
    if (!anim || !anim->Initialize()) return;
    engine::Ref<VendingMachineController> self(this);
    anim->state()->AddCompleteListener([self](const engine::TrackEntry& e) {
        if (auto* c = self.get(); c && e.track == 0) c->animFinished = true;
    });
}

void VendingMachineController::PlayOnEffects(const std::string& name, bool loop) {
    engine::AudioSource* fx = effectsAudioSource.get();
    if (!fx) return;
    for (const auto& s : animationSounds) {
        if (!s || s->node().name != name) continue;
        fx->Stop();
        fx->SetClip(s->clip());
        fx->SetLoop(loop);
        fx->Play();
        return;
    }
    // A missing sound leaves the step silent; the loop's sound must not run on under it.
    fx->Stop();
}

void VendingMachineController::OnMouseDown() {
    engine::AudioSource* fx = effectsAudioSource.get();
    // A one-time sound blocks presses until it ends; a looping one doesn't, or the loop could
    // never be ended by a press.
    if (fx && fx->isPlaying() && !fx->loop()) return;
    if (GameManager::IsPointerOverUiObject()) return;
    engine::SkeletonAnimation* anim = skeletonAnimation.get();
    if (!anim || !anim->valid()) return;
    animFinished = false;
    if (animName.ends_with("loop")) {
        // animIndex still holds the number of the running loop, so "Click_02_loop" is rebuilt as
        // "Click_02" and becomes "Click_02_end".
        AnimationNameWithNumber("Click", animIndex, animName);
        animName += "_end";
    } else if (animIndex == NO_LOOP_INDEX || animName == "Idle") {
        animIndex = DrawAnimationNumber(minAnimIndex, maxAnimIndex, prevAnimIndex);
        AnimationNameWithNumber("Click", animIndex, animName);
    }
    anim->state()->SetAnimation(0, animName, false);
    PlayOnEffects(animName, false);
}

void VendingMachineController::Update() {
    if (!animFinished) return;
    engine::SkeletonAnimation* anim = skeletonAnimation.get();
    if (!anim || !anim->valid()) return;
    // With number 2, "Click_02" goes on to "Click_02_loop"; "Click_03" and "Click_02_end" both
    // fall through to "Idle". A name already ending in "loop" matches neither branch and stays.
    if (animIndex != NO_LOOP_INDEX && EndsWithTwoDigits(animName)) {
        animName += "_loop";
        PlayOnEffects(animName, true);
    } else if (!animName.ends_with("loop")) {
        animName = "Idle";
    }
    // The loop already running goes on without a restart.
    if (anim->AnimationName() != animName) anim->state()->SetAnimation(0, animName, true);
    animFinished = false;
}

}  // namespace hairsalon
