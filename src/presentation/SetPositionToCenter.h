#pragma once
// SetPositionToCenter: readies a flying star. Its first tween flies it to the
// destination and grows or shrinks it to finalScale; SetStartingPos puts it in
// front of the camera first.
#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"

namespace hairsalon {

class TweenAnimator;

class SetPositionToCenter : public engine::Component {
public:
    // The camera's node, set in the scene.
    engine::Ref<engine::Node> camTransform;
    // The node the star flies to, set in the scene.
    engine::Ref<engine::Node> starDestination;
    // The star's uniform scale on arrival.
    float finalScale = 1.0f;
    // Found on the same object when created.
    engine::Ref<TweenAnimator> tweenAnimator;

    // Distance in front of the camera where the star starts, world units.
    static constexpr float START_DISTANCE = 5.0f;

    // Places the star START_DISTANCE in front of the camera (world position).
    void SetStartingPos();

    void Awake() override;
};

}  // namespace hairsalon
