/*
 * Reads the clip names of a skeleton into a list and plays them one by one through an index that
 * wraps.
 */
#include "src/presentation/AnimationsSwitcher.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Node.h"

namespace hairsalon {

void AnimationsSwitcher::Start() {
    engine::SkeletonAnimation* anim = skeletonAnimation.get();
    if (!anim || !anim->Initialize()) return;
    animations.clear();
    for (const engine::SkeletonClip& clip : anim->data()->animations) animations.push_back(clip.name);
    totalAnimations = static_cast<int>(animations.size());
}

void AnimationsSwitcher::PlayNextAnimation() {
    // A call may come before the engine has run Start, and the list would still be empty.
    if (!started()) Start();
    // With three clips and the starting index 1, the calls play 1, 2, nothing, then 0.
    if (currentAnimIndex >= totalAnimations) {
        currentAnimIndex = 0;
        return;
    }
    if (engine::SkeletonAnimation* anim = skeletonAnimation.get())
        anim->SetAnimationName(animations[static_cast<size_t>(currentAnimIndex)]);
    ++currentAnimIndex;
}

}  // namespace hairsalon
