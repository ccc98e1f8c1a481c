#pragma once
// ColorPicker: picks the spray's colour from the palette image. While the finger is
// down on the palette and the palette is in, the marker follows the finger and the
// colour under it becomes the picked colour (also while the palette still slides).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"

namespace engine {
class Camera;
class Image;
class Node;
class RawImage;
}  // namespace engine

namespace hairsalon {

class ColorPicker : public engine::Component {
public:
    // The marker moved with the finger, and the image on it that shows the picked colour.
    engine::Ref<engine::Node> colorPickerToMove;
    engine::Ref<engine::Image> colorPicker;
    engine::Ref<engine::Camera> mainCamera;
    // The palette picture (a readable texture).
    engine::Ref<engine::RawImage> palette;

    // The palette's pixel under a screen point (pixels, y up) becomes the picked colour.
    void SelectColor(engine::Vec2 screenPoint);

    void Start() override;
    void Update() override;
};

}  // namespace hairsalon
