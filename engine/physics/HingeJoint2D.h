#pragma once
// HingeJoint2D: pins a point of this node's body to a point of another body
// (or of the world) and lets them turn about it (Box2D revolute joint).
//
// Anchors are stored in node-local space and scaled by the node's lossy scale
// when the Box2D joint is built; the stored values never change, so a chain
// scaled down to 0 comes back to full length when scaled up again. The joint
// is rebuilt whenever a scaled anchor changes (checked once per step), and
// whenever either body is recreated.
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"
#include "engine/physics/RigidBody2D.h"

class b2Joint;

namespace engine {

class HingeJoint2D : public Component {
public:
    // Angle range of the connected body relative to this one, degrees,
    // counted from their relative angle when the joint was connected.
    struct Limits {
        float lower = 0.0f;
        float upper = 0.0f;
    };
    // Drives the relative rotation at `speed` (degrees per second) with at most
    // `maxTorque` (N·m).
    struct Motor {
        float speed = 0.0f;
        float maxTorque = 10000.0f;
    };

    // Everything a joint is made with, so it is built once (a setter rebuilds each time).
    struct Settings {
        // The other body; null joins this body to the world.
        RigidBody2D* connectedBody = nullptr;
        // Pivot in this node's local space (metres before scale).
        Vec2 anchor{};
        // Pivot in the connected node's local space (before scale), or a world point.
        Vec2 connectedAnchor{};
        bool autoConfigureConnectedAnchor = true;
        bool useLimits = false;
        Limits limits{};
        bool useMotor = false;
        Motor motor{};
    };

    HingeJoint2D() = default;
    explicit HingeJoint2D(const Settings& settings);
    ~HingeJoint2D() override;

    // Replaces every setting and rebuilds the joint once (a template's joint connected later).
    void Configure(const Settings& settings);
    Settings settings() const;

    // The other body; null joins this body to the world.
    RigidBody2D* connectedBody() const { return connected_.get(); }
    void SetConnectedBody(RigidBody2D* body);
    // Pivot in this node's local space (metres before scale).
    Vec2 anchor() const { return anchor_; }
    void SetAnchor(Vec2 anchor);
    // Pivot in the connected node's local space (before scale), or a world point
    // when connected to the world.
    Vec2 connectedAnchor() const { return connectedAnchor_; }
    void SetConnectedAnchor(Vec2 anchor);
    // When on, the connected anchor is recomputed from where the anchor is in
    // the world each time the joint is connected (not on rebuilds for scale).
    bool autoConfigureConnectedAnchor() const { return autoConfigure_; }
    void SetAutoConfigureConnectedAnchor(bool on);

    bool useLimits() const { return useLimits_; }
    void SetUseLimits(bool use);
    Limits limits() const { return limits_; }
    void SetLimits(Limits limits);
    bool useMotor() const { return useMotor_; }
    void SetUseMotor(bool use);
    Motor motor() const { return motor_; }
    void SetMotor(Motor motor);

    // True while the Box2D joint exists.
    bool connected() const { return joint_ != nullptr; }
    // Relative angle (degrees) of the connected body against its connection angle; 0 when not connected.
    float jointAngle() const;
    // World position (metres) of the pivot on this body as the joint sees it.
    Vec2 worldAnchor() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class Physics2D;

    // Before a step: connect when possible, rebuild when a scaled anchor moved.
    void PreStep();
    bool TryConnect(bool keepReference);
    void DestroyJoint();
    // Box2D dropped the joint with one of its bodies.
    void Forget();
    void Changed();
    // Takes the valid parts of `s`; a bad value keeps the old one, with a warning naming `owner`.
    void Assign(const Settings& s, const std::string& owner);
    bool AcceptAnchor(Vec2 anchor, const char* what, const std::string& owner) const;
    // Stores finite limits, lower first; false (and a warning) otherwise.
    bool TakeLimits(Limits limits, const std::string& owner);
    bool AcceptMotor(Motor motor, const std::string& owner) const;
    Vec2 ScaledAnchor() const;
    Vec2 ScaledConnectedAnchor(RigidBody2D* other) const;

    Ref<RigidBody2D> connected_;
    bool hasConnectedBody_ = false;
    Vec2 anchor_{};
    Vec2 connectedAnchor_{};
    bool autoConfigure_ = true;
    bool useLimits_ = false;
    Limits limits_{};
    bool useMotor_ = false;
    Motor motor_{};

    b2Joint* joint_ = nullptr;
    // The connected component while joint_ exists: its body lives exactly as long as the joint.
    RigidBody2D* connectedRaw_ = nullptr;
    Vec2 builtAnchor_{};
    Vec2 builtConnectedAnchor_{};
    float referenceAngle_ = 0.0f;  // radians
    bool haveReference_ = false;
    bool needsReconnect_ = true;
    bool warnedNoBody_ = false;
    size_t liveIndex_ = SIZE_MAX;
};

}  // namespace engine
