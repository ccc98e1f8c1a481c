/*
 * Both framings go through Apply, which sets the camera's position relative to its parent and its
 * orthographic size at once, without easing. With no camera set or found in Awake, it does
 * nothing.
 */
#include "src/presentation/CameraStatsController.h"

#include "engine/core/Node.h"
#include "engine/render/Camera.h"

namespace hairsalon {

void CameraStatsController::Awake() {
    if (!cam) cam = GetComponent<engine::Camera>();
}

void CameraStatsController::SetDressUpStats() { Apply(dressUpPosition, dressUpSize); }

void CameraStatsController::SetHairstylingStats() { Apply(hairstylingPosition, hairstylingSize); }

void CameraStatsController::Apply(engine::Vec3 position, float size) {
    engine::Camera* c = cam.get();
    if (!c) return;
    c->transform().SetLocalPosition(position);
    c->orthographicSize = size;
}

}  // namespace hairsalon
