#pragma once
// AutoDestroy: destroys its node destroyIn seconds after it is created, or (with
// destroyAfterMovement) destroyIn seconds after its rigid body first moves, marking it
// then. Without a rigid body a movement-bound object stays.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"

namespace engine {
class RigidBody2D;
}

namespace hairsalon {

class AutoDestroy : public engine::Component {
public:
    float destroyIn = 1;  // seconds
    bool destroyAfterMovement = false;
    bool hasRigidBody = false;
    engine::Ref<engine::RigidBody2D> rb;
    bool marked = false;  // it has moved and will go

    void Awake() override;
    void Update() override;

private:
    engine::Sequence DestroyAfter(float seconds);
    bool scheduled_ = false;
};

}  // namespace hairsalon
