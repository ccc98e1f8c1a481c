/*
 * Registers the two physics bodies a hair strand is made of: a dynamic link that swings and a
 * kinematic root that holds the top. Both sit on the hair layer and carry a hinge whose connected
 * anchor is not worked out automatically. Drag and bend limits come from the tuning header.
 */
#include "content/templates/HairTemplates.h"

#include "content/templates/HairTuning.h"
#include "engine/core/Node.h"
#include "engine/core/Resources.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/RigidBody2D.h"

namespace content {

using engine::HingeJoint2D;
using engine::RigidBody2D;

void RegisterHairTemplates() {
    engine::Resources::RegisterTemplate("RigidPoint", [](engine::Node& root) {
        root.layer = engine::Physics2D::kHairLayer;
        RigidBody2D::Settings s;
        s.type = RigidBody2D::BodyType::Dynamic;
        s.mass = hair_tuning::kPointMass;
        s.linearDrag = hair_tuning::kPointLinearDrag;
        s.angularDrag = hair_tuning::kPointAngularDrag;
        root.AddComponent<RigidBody2D>(s);
        // The limits are symmetric, so a link bends up to 55 degrees to either side.
        root.AddComponent<HingeJoint2D>(HingeJoint2D::Settings{
            .autoConfigureConnectedAnchor = false,
            .useLimits = true,
            .limits = {-hair_tuning::kBendLimit, hair_tuning::kBendLimit},
        });
    });
    engine::Resources::RegisterTemplate("Root", [](engine::Node& root) {
        // The grower's curl leaves the pinned root alone.
        root.tag = "FirstPoint";
        root.layer = engine::Physics2D::kHairLayer;
        RigidBody2D::Settings s;
        // Pinned to the head: it follows its node wherever the head goes.
        s.type = RigidBody2D::BodyType::Kinematic;
        // No mass or drag is set here, since forces do not move a kinematic body.
        root.AddComponent<RigidBody2D>(s);
        root.AddComponent<HingeJoint2D>(HingeJoint2D::Settings{.autoConfigureConnectedAnchor = false});
    });
}

}  // namespace content
