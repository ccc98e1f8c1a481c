#pragma once
// RaycastEnabler: switches whether this node's image takes pointer hits.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}

namespace hairsalon {

class RaycastEnabler : public engine::Component {
public:
    engine::Ref<engine::Image> image;  // taken at start

    void SetRaycast(bool state);
    void Start() override;
};

}  // namespace hairsalon
