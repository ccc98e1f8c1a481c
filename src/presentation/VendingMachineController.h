#pragma once
// VendingMachineController: the salon's vending machine. A press plays "Click_NN"
// (an opening part), which then loops as "Click_NN_loop" with a looping sound until
// the next press plays "Click_NN_end" and the machine rests on "Idle" again; number
// 3 has no loop part. Its sounds play on the machine's own effects source.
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

class VendingMachineController : public engine::Component, public engine::ColliderPointerHandler {
public:
    // Named as the animations they go with; their clips play on effectsAudioSource.
    std::vector<engine::Ref<engine::AudioSource>> animationSounds;
    engine::Ref<engine::AudioSource> effectsAudioSource;
    int minAnimIndex = 1, maxAnimIndex = 3;
    engine::Ref<engine::SkeletonAnimation> skeletonAnimation;  // this node's when empty
    bool animFinished = true;
    int animIndex = 0, prevAnimIndex = 0;
    std::string animName = "Idle";

    // The number whose click has no loop part.
    static constexpr int NO_LOOP_INDEX = 3;

    void Start() override;
    void Update() override;
    void OnMouseDown() override;

private:
    void PlayOnEffects(const std::string& name, bool loop);
};

}  // namespace hairsalon
