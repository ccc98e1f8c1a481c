#pragma once
// CameraController: the photo shoot's zoom. While the photo shoot is open a slider runs from
// the whole scene (0) to the character's head (1): the three cameras that see the shoot (this
// one, the decorations camera and the photo camera) move and zoom together. Orthographic
// cameras zoom by their size, perspective ones by their field of view, so the amounts below
// are sizes or angles as the cameras are.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec3.h"

namespace engine {
class Camera;
class Node;
class Slider;
}  // namespace engine

namespace hairsalon {

class TweenAnimator;

class CameraController : public engine::Component {
public:
    // Whether the photo shoot is open; filled by the salon's modes (empty: never).
    std::function<bool()> photoshootOpened;
    // This node's camera moves with the other two; either may be left empty.
    engine::Ref<engine::Camera> decorationsCamera;
    engine::Ref<engine::Camera> photoCamera;
    // Where the cameras rest and their zoom there (world units; size or degrees).
    engine::Vec3 initialPos{0, 0, -10};
    float initialFieldOfView = 5.0f;
    // The zoom at slider 1 (closest) and at slider 0 (farthest).
    float zoomInAmount = 2.5f;
    float zoomOutAmount = 5.0f;
    // The cameras' height at slider 0, world units.
    float minY = 0.0f;
    engine::Ref<engine::Slider> zoomSlider;
    // The camera's own tween animator: a tween of it is cancelled while the slider rules.
    engine::Ref<TweenAnimator> tweenAnimator;
    // The character's head: slider 1 raises the cameras to its height. Set by the salon.
    engine::Ref<engine::Node> head;

    // Computed when it starts: zoomOutAmount - zoomInAmount, and the head's height above minY.
    float zoomDifference = 0;
    float yDifference = 0;

    // Back to initialPos and initialFieldOfView (when the photo shoot closes).
    void ResetCameraStats();

    void Start() override;
    void Update() override;

private:
    // Every camera of the shoot that exists, this one first.
    template <class F>
    void ForEachCamera(F&& f);
    // yDifference from the head, once the head is known.
    void MeasureHead();
    bool headMeasured_ = false;
};

}  // namespace hairsalon
