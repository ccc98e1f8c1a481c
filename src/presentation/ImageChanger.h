#pragma once
// ImageChanger: one image takes another's picture (at its native size), local scale
// and local rotation.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}

namespace hairsalon {

class ImageChanger : public engine::Component {
public:
    engine::Ref<engine::Image> imageToChange, changedImage;

    void ChangeImage();
};

}  // namespace hairsalon
