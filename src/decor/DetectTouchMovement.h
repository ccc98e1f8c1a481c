#pragma once
// DetectTouchMovement: rides on a dragged or placed decoration (a sticker, an accessory). While
// it is selected, two fingers pinch it (scale) and turn it (about the screen axis), measured
// from the fingers' movement this frame. It can also drop away in an arc or fade out in place
// before removing itself.
#include "engine/core/Component.h"
#include "engine/core/Sequence.h"

namespace hairsalon {

class DetectTouchMovement : public engine::Component {
public:
    // Degrees turned per degree the fingers turn, scale per pixel they spread.
    static constexpr float PINCH_TURN_RATIO = 0.8975979f;
    static constexpr float MIN_TURN_ANGLE = 0.0f;
    static constexpr float PINCH_RATIO = 0.003f;
    static constexpr float MIN_PINCH_DISTANCE = 0.0f;
    // The drop: a second down to world y DROP_TO_Y in an arc; the fade: 0.3 s.
    static constexpr float DROP_TIME = 1.0f, DROP_TO_Y = -6.0f, FADE_TIME = 0.3f;

    // Class-wide: this frame's gesture (recomputed by every selected instance).
    static inline float turnAngleDelta = 0, turnAngle = 0, pinchDistanceDelta = 0, pinchDistance = 0;

    float minScale = 0.1f;
    float maxScale = 1.7f;
    // Pinch and turn act on it.
    bool isSelected = false;

    // This frame's gesture from the touches: values stay 0 unless exactly two touches are
    // down and at least one moved.
    static void Calculate();

    // Detaches, falls away in an arc while fading, and removes itself.
    void DropDestroy();
    // Detaches, fades out where it is, and removes itself.
    void Destroy();

    void LateUpdate() override;

private:
    engine::Sequence Drop();
    engine::Sequence Fade();
    void Detach();
    void SetAlpha(float alpha);
    bool leaving_ = false;
};

}  // namespace hairsalon
