/*
 * While the shoot is open, Update turns the slider value into one zoom and one position and gives
 * both to each camera, every frame. ResetCameraStats is the way back and has to be called from
 * outside, as Update just stops when the shoot closes.
 */
#include "src/presentation/CameraController.h"

#include "engine/core/Node.h"
#include "engine/render/Camera.h"
#include "engine/ui/Slider.h"
#include "src/presentation/TweenAnimator.h"

namespace hairsalon {

namespace {
void SetZoom(engine::Camera& c, float amount) {
    if (c.orthographic) c.orthographicSize = amount;
    else c.fieldOfView = amount;
}
}  // namespace

template <class F>
void CameraController::ForEachCamera(F&& f) {
    for (engine::Camera* c : {GetComponent<engine::Camera>(), decorationsCamera.get(), photoCamera.get()})
        if (c) f(*c);
}

void CameraController::Start() {
    zoomDifference = zoomOutAmount - zoomInAmount;
    MeasureHead();
}

void CameraController::MeasureHead() {
    // Measured once, here or in a later Update if the head is set after Start; until then
    // yDifference keeps its value.
    if (headMeasured_ || !head) return;
    yDifference = head->transform().position().y - minY;
    headMeasured_ = true;
}

void CameraController::Update() {
    if (!photoshootOpened || !photoshootOpened()) return;
    MeasureHead();
    const float v = zoomSlider ? zoomSlider->normalizedValue() : 0.0f;
    // With 5 and 2.5 as the amounts, a slider at 0.5 gives 5 - 0.5 * 2.5 = 3.75.
    const float zoom = zoomOutAmount - v * zoomDifference;
    if (TweenAnimator* t = tweenAnimator.get(); t && t->IsObjectTweening()) t->CancelTween();
    const engine::Vec3 place{initialPos.x, minY + v * yDifference, initialPos.z};
    ForEachCamera([&](engine::Camera& c) {
        SetZoom(c, zoom);
        c.transform().SetPosition(place);
    });
}

void CameraController::ResetCameraStats() {
    ForEachCamera([&](engine::Camera& c) {
        SetZoom(c, initialFieldOfView);
        c.transform().SetPosition(initialPos);
    });
}

}  // namespace hairsalon
