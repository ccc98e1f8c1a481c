#pragma once
// Collider2D: a shape on its node, in the node's local space and scaled by its
// lossy scale. It attaches a fixture to the body of its node or of its nearest
// ancestor with an enabled RigidBody2D; without one it gets a static body of its
// own that follows the node. Its physics layer is the node's layer.
#include <array>
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Vec2.h"

class b2Body;
class b2Fixture;

namespace engine {

class RigidBody2D;

class Collider2D : public Component {
public:
    ~Collider2D() override;

    // Shape centre offset in the node's local space (metres before scale).
    Vec2 offset() const { return offset_; }
    void SetOffset(Vec2 offset);
    // A trigger reports overlaps and pushes nothing.
    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger);
    // Coulomb friction coefficient, usually in [0, 1].
    float friction() const { return friction_; }
    void SetFriction(float friction);
    // Restitution, 0 = no bounce, 1 = elastic.
    float bounciness() const { return bounciness_; }
    void SetBounciness(float bounciness);
    // The node's layer, 0..31.
    int layer() const;

    // The body this collider moves with, or null (own static body, or not simulated).
    RigidBody2D* attachedRigidbody() const;
    // Whether the world point (metres) is inside the shape as it is now.
    bool OverlapPoint(Vec2 worldPoint) const;
    // True while a fixture exists (false e.g. when scaled to nothing).
    bool hasShape() const { return fixture_ != nullptr; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    // A shape in the node's local space, before scale, offset included.
    struct LocalShape {
        bool circle = false;
        Vec2 center{};
        float radius = 0;
        std::array<Vec2, 8> points{};
        int count = 0;
    };
    virtual LocalShape BuildLocalShape() const = 0;
    // Subclasses call this when their geometry changes.
    void RebuildShape();

private:
    friend class Physics2D;
    friend class RigidBody2D;

    // The nearest enabled, simulated body on this node or above it.
    RigidBody2D* FindBody() const;
    void Attach();
    void Detach();
    void CreateFixture();
    void DestroyFixture();
    // Relative pose and scale of the node against the body; a change rebuilds.
    std::array<float, 5> ShapeKey() const;
    void PreStep();
    void Forget();
    bool isActiveCollider() const;

    Vec2 offset_{};
    bool isTrigger_ = false;
    float friction_ = 0.4f;
    float bounciness_ = 0.0f;

    RigidBody2D* owner_ = nullptr;   // the attached body, when not our own
    b2Body* ownBody_ = nullptr;      // static body of our own
    Vec2 ownPos_{};                  // node pose when our own body was last placed
    float ownQuat_[4]{};
    b2Fixture* fixture_ = nullptr;
    std::array<float, 5> key_{};
    size_t liveIndex_ = SIZE_MAX;
    bool warnedDegenerate_ = false;
};

}  // namespace engine
