#pragma once
// PosingController: in the photo shoot a press anywhere but on a control makes the character
// strike one of four poses, at once (it does not wait for the present animation), and then
// presses are ignored for a second.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"

namespace hairsalon {

class DynamicAnimationsController;
class TweenAnimator;

class PosingController : public engine::Component {
public:
    // The photo shoot's backdrop; posing works while its tween state is 1 (shown).
    engine::Ref<TweenAnimator> photoshootAnimator;
    // The character's animation player, found by the selected character's name.
    engine::Ref<DynamicAnimationsController> dac;
    // A pose was struck less than DELAY seconds ago.
    bool delayed = false;

    static constexpr float DELAY = 1.0f;
    static constexpr int FIRST_POSE = 1, LAST_POSE = 4;

    void Start() override;
    void Update() override;

private:
    engine::Sequence Rest();
};

}  // namespace hairsalon
