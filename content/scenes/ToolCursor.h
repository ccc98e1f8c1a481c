#pragma once
// ToolCursor: the picture of the tool in use under the finger (the brush, the
// hair dryer), shown only while its action is selected and the finger is down
// on the hair, so a child sees what is styling the hair.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec3.h"

namespace hairsalon {
class HairBehaviourController;
}

namespace content {

class ToolCursor : public engine::Component {
public:
    engine::Ref<hairsalon::HairBehaviourController> controller;
    // The action number it belongs to.
    int action = 0;
    // Moves to the touch (plus this offset, world units); otherwise its parent carries it.
    bool followTouch = true;
    engine::Vec3 offset{};
    // Keeps the picture upright when its parent turns it past the vertical.
    bool keepUpright = false;

    void LateUpdate() override;
};

}  // namespace content
