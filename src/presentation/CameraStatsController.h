#pragma once
// CameraStatsController: two fixed framings of a camera, one for styling and one for
// dress-up (a little farther out, so the whole outfit shows). The salon's modes switch them.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec3.h"

namespace engine {
class Camera;
}

namespace hairsalon {

class CameraStatsController : public engine::Component {
public:
    // The camera framed; the camera on this node when left empty.
    engine::Ref<engine::Camera> cam;
    // Local positions (world units) and orthographic sizes (half the view height) of the framings.
    engine::Vec3 dressUpPosition{0, 0, -10};
    engine::Vec3 hairstylingPosition{0, 0, -10};
    float dressUpSize = 5.0f;
    float hairstylingSize = 5.0f;

    void SetDressUpStats();
    void SetHairstylingStats();

    void Awake() override;

private:
    void Apply(engine::Vec3 position, float size);
};

}  // namespace hairsalon
