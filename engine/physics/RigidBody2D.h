#pragma once
// RigidBody2D: a Box2D body that drives (dynamic) or follows (kinematic, static)
// its node. The body exists while the component is enabled on an active node;
// it is created at the node's world pose and destroyed on disable.
//
// A body needs no collider: without fixtures it keeps its explicit mass and a
// non-zero rotational inertia, so chains of bare bodies swing and turn.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Quat.h"
#include "engine/core/Vec2.h"

class b2Body;

namespace engine {

class Collider2D;
class Node;

class RigidBody2D : public Component {
public:
    enum class BodyType { Dynamic, Kinematic, Static };

    // Everything a body is made with; defaults suit a small free body.
    struct Settings {
        BodyType type = BodyType::Dynamic;
        // Kilograms; must be > 0.
        float mass = 1.0f;
        // Box2D linear damping, 1/s.
        float linearDrag = 0.0f;
        // Box2D angular damping, 1/s.
        float angularDrag = 0.05f;
        // Multiplies world gravity for this body.
        float gravityScale = 1.0f;
        // No rotation at all (Box2D fixed rotation).
        bool freezeRotation = false;
        // Rotational inertia about the centre of mass, kg·m². 0 = automatic: from
        // the colliders when there are any, else kDefaultInertiaRadius-based.
        float inertia = 0.0f;
        // May the body fall asleep when it comes to rest.
        bool allowSleep = true;
    };

    // Radius (metres) of the disc whose inertia 0.5·m·r² a body without colliders gets.
    static constexpr float kDefaultInertiaRadius = 0.1f;

    RigidBody2D() = default;
    explicit RigidBody2D(const Settings& settings) : settings_(settings) {}
    ~RigidBody2D() override;

    const Settings& settings() const { return settings_; }
    BodyType bodyType() const { return settings_.type; }
    void SetBodyType(BodyType type);

    // Kilograms.
    float mass() const { return settings_.mass; }
    // Kilograms, > 0 (others are refused with a warning); rebuilds the mass data.
    void SetMass(float kilograms);
    // kg·m² about the centre of mass; 0 returns to automatic.
    void SetInertia(float inertia);
    // The inertia in use (kg·m²); 0 while rotation is frozen or there is no body.
    float inertia() const;
    void SetLinearDrag(float drag);
    void SetAngularDrag(float drag);
    void SetGravityScale(float scale);
    void SetFreezeRotation(bool freeze);
    bool freezeRotation() const { return settings_.freezeRotation; }

    // World force (Newtons) at the centre of mass; acts on the next step only.
    void AddForce(Vec2 force);
    // World force (Newtons) at a world point (metres); acts on the next step only.
    void AddForceAtPosition(Vec2 force, Vec2 worldPoint);
    // Torque (N·m, counter-clockwise positive); acts on the next step only.
    void AddTorque(float torque);

    // Linear velocity of the origin, metres per second, world frame.
    Vec2 velocity() const;
    void SetVelocity(Vec2 velocity);
    // Degrees per second, counter-clockwise positive.
    float angularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);

    // World position of the body origin (metres); the node's when there is no body.
    Vec2 position() const;
    // World rotation in degrees, in [0, 360).
    float rotation() const;
    // Moves the body to a world point on the next step: kinematic bodies travel
    // there during the step (so what they carry is pushed), others are placed.
    void MovePosition(Vec2 worldPosition);
    // Turns the body to a world angle (degrees) on the next step, like MovePosition.
    void MoveRotation(float degrees);

    bool isAwake() const;
    void WakeUp();
    // True while a Box2D body exists (enabled on an active node, world not reset).
    bool simulated() const { return body_ != nullptr; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class Physics2D;
    friend class Collider2D;
    friend class HingeJoint2D;

    void CreateBody();
    void DestroyBody();
    void ApplyMass();
    // Node pose read when it was last known to match the body.
    void Snapshot();
    bool NodeMovedSinceSnapshot() const;
    // Before a step: follow the node when code moved it, apply pending moves.
    void PreStep(float dt);
    // After a step: write the pose back to the node.
    void PostStep(int64_t step);
    // The world reset dropped our body without destroying it.
    void Forget();

    Settings settings_;
    b2Body* body_ = nullptr;
    std::vector<Collider2D*> colliders_;
    size_t liveIndex_ = SIZE_MAX;
    const Node* cachedParent_ = nullptr;
    // Nearest live body above this one (set when the live list is sorted).
    RigidBody2D* parentBody_ = nullptr;
    // Step number of the last write-back to the node.
    int64_t writeStep_ = -1;

    // Node pose at the last sync.
    Vec2 snapPos_{};
    Quat snapRot_{};
    // Body pose at the last write-back (metres, radians).
    Vec2 writtenPos_{};
    float writtenAngle_ = 0;

    Vec2 kinematicVelocity_{};
    float kinematicAngularVelocity_ = 0;  // radians per second
    bool hasMovePosition_ = false;
    bool hasMoveRotation_ = false;
    Vec2 movePosition_{};
    float moveRotation_ = 0;  // degrees
    bool driving_ = false;
};

}  // namespace engine
