/*
 * Rewrites the first TweenAnimator entry with the star's destination and final scale, and places
 * the star before the camera.
 */
#include "src/presentation/SetPositionToCenter.h"

#include "src/presentation/TweenAnimator.h"

namespace hairsalon {

void SetPositionToCenter::Awake() {
    tweenAnimator = GetComponent<TweenAnimator>();
    TweenAnimator* animator = tweenAnimator.get();
    if (!animator || animator->data.empty()) return;
    TweenData& fly = animator->data[0];
    // Without a destination the entry keeps its own position; the scale is still replaced.
    if (auto* destination = starDestination.get()) fly.position = destination->transform().localPosition();
    fly.scale = {finalScale, finalScale, finalScale};
}

void SetPositionToCenter::SetStartingPos() {
    engine::Node* cam = camTransform.get();
    if (!cam) return;
    const engine::Transform& c = cam->transform();
    // The camera's local z axis, turned into world space, gives the direction.
    transform().SetPosition(c.position() + c.TransformDirection({0, 0, 1}) * START_DISTANCE);
}

}  // namespace hairsalon
