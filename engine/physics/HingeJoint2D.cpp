/*
 * Ties the RigidBody2D on this node to another body, or to the world, with a Box2D revolute joint.
 * TryConnect builds the joint once the bodies exist; until then PreStep tries again. Anchors are
 * stored unscaled and scaled when the joint is built, so PreStep rebuilds it when a scale changes.
 * Setters for anchors and the connected body go through Changed, which rebuilds from the present
 * pose, while limits and motor are changed on the live joint. Angles are degrees here and radians
 * in Box2D.
 */
#include "engine/physics/HingeJoint2D.h"

#include <box2d/box2d.h>

#include <cmath>
#include <numbers>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/physics/Physics2D.h"

namespace engine {
namespace {
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
constexpr float kRadToDeg = 180.0f / std::numbers::pi_v<float>;

Vec2 Scaled(Vec2 a, const Vec3& s) {
    Vec2 r{a.x * s.x, a.y * s.y};
    // A broken scale must not reach Box2D; pin the anchor to the origin instead.
    return std::isfinite(r.x) && std::isfinite(r.y) ? r : Vec2{};
}
}  // namespace

// Only stores the settings; the joint itself is not built before OnEnable.
HingeJoint2D::HingeJoint2D(const Settings& settings) { Assign(settings, "a new joint"); }

HingeJoint2D::Settings HingeJoint2D::settings() const {
    return {connected_.get(), anchor_, connectedAnchor_, autoConfigure_, useLimits_, limits_, useMotor_, motor_};
}

// Takes the owner's name as an argument because the constructor's path through Assign has no node
// name to give.
bool HingeJoint2D::AcceptAnchor(Vec2 a, const char* what, const std::string& owner) const {
    if (std::isfinite(a.x) && std::isfinite(a.y)) return true;
    Log::Warning("HingeJoint2D on \"" + owner + "\": non-finite " + what + " ignored");
    return false;
}

bool HingeJoint2D::TakeLimits(Limits limits, const std::string& owner) {
    if (!std::isfinite(limits.lower) || !std::isfinite(limits.upper)) {
        Log::Warning("HingeJoint2D on \"" + owner + "\": non-finite limits ignored");
        return false;
    }
    // Box2D requires lower <= upper, so {30, -10} is stored as {-10, 30}.
    if (limits.lower > limits.upper) std::swap(limits.lower, limits.upper);
    limits_ = limits;
    return true;
}

bool HingeJoint2D::AcceptMotor(Motor motor, const std::string& owner) const {
    // A negative speed is fine and turns the other way; a negative torque is refused.
    if (std::isfinite(motor.speed) && std::isfinite(motor.maxTorque) && motor.maxTorque >= 0) return true;
    Log::Warning("HingeJoint2D on \"" + owner + "\": bad motor settings ignored");
    return false;
}

void HingeJoint2D::Assign(const Settings& s, const std::string& owner) {
    connected_ = s.connectedBody;
    // Remembers that a body was asked for. If that body is later gone, TryConnect waits instead of
    // pinning this one to the world.
    hasConnectedBody_ = s.connectedBody != nullptr;
    // Values are checked one by one: a bad one keeps its old value while the rest are still taken.
    if (AcceptAnchor(s.anchor, "anchor", owner)) anchor_ = s.anchor;
    if (AcceptAnchor(s.connectedAnchor, "connected anchor", owner)) connectedAnchor_ = s.connectedAnchor;
    autoConfigure_ = s.autoConfigureConnectedAnchor;
    useLimits_ = s.useLimits;
    TakeLimits(s.limits, owner);
    useMotor_ = s.useMotor;
    if (AcceptMotor(s.motor, owner)) motor_ = s.motor;
}

void HingeJoint2D::Configure(const Settings& settings) {
    Assign(settings, node().name);
    Changed();
}

HingeJoint2D::~HingeJoint2D() {
    // The joint is destroyed through the world, so without one the pointer is only cleared.
    if (Physics2D::hasWorld()) DestroyJoint();
    joint_ = nullptr;
    Physics2D::UnregisterJoint(this);
}

void HingeJoint2D::OnEnable() {
    // Registration comes before TryConnect, which refuses to build while liveIndex_ is SIZE_MAX.
    Physics2D::RegisterJoint(this);
    needsReconnect_ = true;
    TryConnect(false);
}

void HingeJoint2D::OnDisable() {
    DestroyJoint();
    Physics2D::UnregisterJoint(this);
}

void HingeJoint2D::OnDestroy() { OnDisable(); }

// Drops the pointers without calling Box2D. With joint_ null, a later PreStep goes through
// TryConnect again.
void HingeJoint2D::Forget() {
    joint_ = nullptr;
    connectedRaw_ = nullptr;
    needsReconnect_ = true;
}

void HingeJoint2D::DestroyJoint() {
    if (joint_) Physics2D::world().DestroyJoint(joint_);
    joint_ = nullptr;
    connectedRaw_ = nullptr;
}

Vec2 HingeJoint2D::ScaledAnchor() const { return Scaled(anchor_, transform().lossyScale()); }

Vec2 HingeJoint2D::ScaledConnectedAnchor(RigidBody2D* other) const {
    // Connected to the world, the connected anchor is a world point.
    if (!other) return connectedAnchor_;
    // Chains pin the next body at its origin; no need to read its scale then.
    if (connectedAnchor_.x == 0 && connectedAnchor_.y == 0) return {};
    return Scaled(connectedAnchor_, other->transform().lossyScale());
}

// Returns whether a joint exists afterwards. With keepReference the stored connected anchor and
// reference angle are reused, so a rebuild does not take the present pose as the new rest pose.
bool HingeJoint2D::TryConnect(bool keepReference) {
    if (joint_ || liveIndex_ == SIZE_MAX) return joint_ != nullptr;
    RigidBody2D* self = GetComponent<RigidBody2D>();
    if (!self) {
        // Warns once, not on every PreStep; the flag is cleared when the checks pass.
        if (!warnedNoBody_) Log::Warning("HingeJoint2D on \"" + node().name + "\" needs a RigidBody2D on its node; it does nothing");
        warnedNoBody_ = true;
        return false;
    }
    RigidBody2D* other = connected_.get();
    if (!self->body_ || (hasConnectedBody_ && (!other || !other->body_))) return false;  // waits for the bodies
    if (other == self) {
        if (!warnedNoBody_) Log::Warning("HingeJoint2D on \"" + node().name + "\" is connected to its own body; it does nothing");
        warnedNoBody_ = true;
        return false;
    }
    warnedNoBody_ = false;
    b2Body* a = self->body_;
    // A revolute joint needs two bodies, so the ground body stands for the world.
    b2Body* b = other ? other->body_ : Physics2D::groundBody();

    // Puts the connected anchor where this body's anchor is now. With this body at (2, 3)
    // unrotated, a scaled anchor of (0, 1) and no other body, it becomes (2, 4). For another body
    // the point is stored in its node's local space, before scale.
    if (!keepReference && autoConfigure_) {
        const b2Vec2 w = a->GetWorldPoint({ScaledAnchor().x, ScaledAnchor().y});
        connectedAnchor_ = other ? other->transform().InverseTransformPoint({w.x, w.y, 0}).xy() : Vec2{w.x, w.y};
    }
    // The pose at connection counts as joint angle 0: this body at 10 degrees and the other at 30
    // give a reference of 20. Limits are measured from there.
    if (!keepReference || !haveReference_) {
        referenceAngle_ = b->GetAngle() - a->GetAngle();
        haveReference_ = true;
    }
    // Kept as built, so that PreStep can compare them with the anchors the present scale gives.
    builtAnchor_ = ScaledAnchor();
    builtConnectedAnchor_ = ScaledConnectedAnchor(other);

    b2RevoluteJointDef def;
    def.bodyA = a;
    def.bodyB = b;
    def.localAnchorA.Set(builtAnchor_.x, builtAnchor_.y);
    def.localAnchorB.Set(builtConnectedAnchor_.x, builtConnectedAnchor_.y);
    def.referenceAngle = referenceAngle_;
    def.enableLimit = useLimits_;
    def.lowerAngle = limits_.lower * kDegToRad;
    def.upperAngle = limits_.upper * kDegToRad;
    def.enableMotor = useMotor_;
    def.motorSpeed = motor_.speed * kDegToRad;
    def.maxMotorTorque = motor_.maxTorque;
    // The two joined bodies don't collide with each other through this joint.
    def.collideConnected = false;
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    joint_ = Physics2D::world().CreateJoint(&def);
    connectedRaw_ = other;
    needsReconnect_ = false;
    return true;
}

void HingeJoint2D::PreStep() {
    if (!joint_) {
        // No joint yet, perhaps because a body was missing; try again from the present pose.
        TryConnect(false);
        return;
    }
    // The body the joint was built with; DestroyJoint clears it together with joint_.
    RigidBody2D* other = connectedRaw_;
    // Cutting and growing change the scale, never the stored anchors.
    if (ScaledAnchor() != builtAnchor_ || ScaledConnectedAnchor(other) != builtConnectedAnchor_) {
        DestroyJoint();
        // Passes true so that the limits keep their zero angle although the bodies may have swung
        // since.
        TryConnect(true);
    }
}

// Starts afresh: TryConnect(false) takes a new reference angle, so the present pose becomes angle
// 0.
void HingeJoint2D::Changed() {
    DestroyJoint();
    needsReconnect_ = true;
    TryConnect(false);
}

void HingeJoint2D::SetConnectedBody(RigidBody2D* body) {
    connected_ = body;
    hasConnectedBody_ = body != nullptr;
    Changed();
}

void HingeJoint2D::SetAnchor(Vec2 anchor) {
    if (!AcceptAnchor(anchor, "anchor", node().name)) return;
    anchor_ = anchor;
    Changed();
}

void HingeJoint2D::SetConnectedAnchor(Vec2 anchor) {
    if (!AcceptAnchor(anchor, "connected anchor", node().name)) return;
    connectedAnchor_ = anchor;
    Changed();
}

void HingeJoint2D::SetAutoConfigureConnectedAnchor(bool on) {
    if (autoConfigure_ == on) return;
    autoConfigure_ = on;
    Changed();
}

void HingeJoint2D::SetUseLimits(bool use) {
    useLimits_ = use;
    // Switched on the live joint, because a rebuild through Changed would move the zero angle.
    if (joint_) static_cast<b2RevoluteJoint*>(joint_)->EnableLimit(use);
}

void HingeJoint2D::SetLimits(Limits limits) {
    if (!TakeLimits(limits, node().name)) return;
    // Uses limits_, not the argument, since TakeLimits may have swapped the two ends.
    if (joint_) static_cast<b2RevoluteJoint*>(joint_)->SetLimits(limits_.lower * kDegToRad, limits_.upper * kDegToRad);
}

void HingeJoint2D::SetUseMotor(bool use) {
    useMotor_ = use;
    if (joint_) static_cast<b2RevoluteJoint*>(joint_)->EnableMotor(use);
}

void HingeJoint2D::SetMotor(Motor motor) {
    if (!AcceptMotor(motor, node().name)) return;
    motor_ = motor;
    if (auto* j = static_cast<b2RevoluteJoint*>(joint_)) {
        j->SetMotorSpeed(motor.speed * kDegToRad);
        j->SetMaxMotorTorque(motor.maxTorque);
    }
}

float HingeJoint2D::jointAngle() const {
    // Measured from the reference angle, and 0 while there is no joint.
    return joint_ ? static_cast<b2RevoluteJoint*>(joint_)->GetJointAngle() * kRadToDeg : 0.0f;
}

Vec2 HingeJoint2D::worldAnchor() const {
    if (joint_) {
        b2Vec2 a = joint_->GetAnchorA();
        return {a.x, a.y};
    }
    // Without a joint, the anchor follows from the node's transform, which applies the scale
    // itself; hence anchor_ and not ScaledAnchor().
    return transform().TransformPoint(Vec3(anchor_)).xy();
}

}  // namespace engine
