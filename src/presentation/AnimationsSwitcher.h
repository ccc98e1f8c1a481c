#pragma once
// AnimationsSwitcher: steps through every animation of a skeleton, in stored order,
// one per call of PlayNextAnimation (bound to a control).
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class SkeletonAnimation;
}

namespace hairsalon {

class AnimationsSwitcher : public engine::Component {
public:
    engine::Ref<engine::SkeletonAnimation> skeletonAnimation;
    std::vector<std::string> animations;  // all of the skeleton's, in stored order
    int currentAnimIndex = 1;
    int totalAnimations = 0;

    // Shows animation currentAnimIndex and moves on; past the last it goes back to 0 and shows
    // nothing on that call.
    void PlayNextAnimation();

    void Start() override;
};

}  // namespace hairsalon
