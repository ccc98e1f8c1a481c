#pragma once
// AnimatedObjectController: a tappable prop (the salon's clock, ...). A press on
// its collider plays a random "Click_NN" with the sound of the same name; after
// the click's pass it rests on "Idle". The "Clock" ticks on track 1 all along.
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/ColliderPointerHandler.h"

namespace engine {
class SkeletonAnimation;
}

namespace hairsalon {

class AnimatedObjectController : public engine::Component, public engine::ColliderPointerHandler {
public:
    // Named as the click animations.
    std::vector<engine::Ref<engine::AudioSource>> animationSounds;
    int minAnimIndex = 1, maxAnimIndex = 3;
    engine::Ref<engine::SkeletonAnimation> skeletonAnimation;  // this node's when empty
    bool animFinished = true;
    int animIndex = 0, prevAnimIndex = 0;
    std::string animName;

    void Start() override;
    void Update() override;
    void OnMouseDown() override;
};

}  // namespace hairsalon
