#pragma once
// ScaleChanger: gives an object a fixed scale whenever it is enabled.
#include "engine/core/Component.h"
#include "engine/core/Vec3.h"

namespace hairsalon {

class ScaleChanger : public engine::Component {
public:
    // Local scale set on every enable, from the scene.
    engine::Vec3 onEnableScale{1, 1, 1};

    // Sets the local scale at once; onEnableScale is kept.
    void ChangeScaleTo(engine::Vec3 scale);

    void OnEnable() override;
};

}  // namespace hairsalon
