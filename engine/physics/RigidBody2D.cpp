/*
 * Ties a node to a Box2D body and carries poses both ways. Before a step, PreStep passes node
 * moves and requested moves to the body; afterwards PostStep writes the body's pose to the node
 * and takes a snapshot, so that its own write is not mistaken for a move by game code. Values such
 * as mass and drag are stored in settings_ and passed on if a body exists, and CreateBody applies
 * them to a new one. Angles are degrees at the public methods but radians in Box2D, writtenAngle_
 * and kinematicAngularVelocity_.
 */
#include "engine/physics/RigidBody2D.h"

#include <box2d/box2d.h>

#include <cmath>
#include <numbers>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"

namespace engine {
namespace {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
constexpr float kRadToDeg = 180.0f / std::numbers::pi_v<float>;
// Node poses that differ by less than this (metres, quaternion units) count as unmoved;
// write-back through the parent's inverse is not bit-exact.
constexpr float kPositionTolerance = 1e-5f;
constexpr float kRotationTolerance = 1e-6f;

// Shortest signed difference b - a, degrees in [-180, 180).
float DeltaDegrees(float a, float b) {
    // fmod keeps the sign of its first argument, hence the added turn below. From 170 to -170:
    // -340 + 180 = -160, plus 360 is 200, minus 180 gives 20, the short way round.
    float d = std::fmod(b - a + 180.0f, 360.0f);
    if (d < 0) d += 360.0f;
    return d - 180.0f;
}

// Moves beyond half of Box2D's per-step caps on translation and rotation.
bool IsJump(b2Vec2 d, float dAngle) {
    // Half the distance is a quarter of its square. With Box2D's usual caps of 2 m and 90 degrees,
    // a jump is more than 1 m or 45 degrees.
    return d.LengthSquared() > 0.25f * b2_maxTranslationSquared || std::fabs(dAngle) > 0.5f * b2_maxRotation;
}

bool Finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// Bad input from game code is logged, a few times, and then ignored quietly.
void WarnBad(const Node& n, const char* what) {
    // One count shared by all bodies; the twentieth message says that the rest are muted.
    static int warnings = 0;
    if (warnings >= 20) return;
    ++warnings;
    Log::Warning("RigidBody2D on \"" + n.name + "\": " + what + (warnings == 20 ? " (further warnings muted)" : ""));
}

b2BodyType ToBox2D(RigidBody2D::BodyType t) {
    switch (t) {
        case RigidBody2D::BodyType::Kinematic: return b2_kinematicBody;
        case RigidBody2D::BodyType::Static: return b2_staticBody;
        default: return b2_dynamicBody;
    }
}

}  // namespace

RigidBody2D::~RigidBody2D() {
    // A node freed without the destroy path (e.g. at exit) still lets go of Box2D.
    if (body_ && Physics2D::hasWorld()) {
        // Unlike in DestroyBody, the colliders are only cut loose here and not sent to look for
        // another body.
        for (Collider2D* c : colliders_) c->fixture_ = nullptr, c->owner_ = nullptr;
        colliders_.clear();
        Physics2D::world().DestroyBody(body_);
    }
    body_ = nullptr;
    // Physics2D's list holds plain pointers, so this one has to go whether or not a body was left.
    Physics2D::UnregisterBody(this);
}

void RigidBody2D::OnEnable() { CreateBody(); }
void RigidBody2D::OnDisable() { DestroyBody(); }
void RigidBody2D::OnDestroy() { DestroyBody(); }

// Makes the body from the node's pose and the stored settings, then registers it. With a body
// already in place it does nothing.
void RigidBody2D::CreateBody() {
    if (body_) return;
    Transform& t = transform();
    Vec3 p = t.position();
    float deg = t.eulerAngles().z;
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(deg)) {
        WarnBad(node(), "node pose is not finite; body starts at the origin");
        p = {};
        deg = 0;
    }
    b2BodyDef def;
    def.type = ToBox2D(settings_.type);
    def.position.Set(p.x, p.y);
    def.angle = deg * kDegToRad;
    def.linearDamping = settings_.linearDrag;
    def.angularDamping = settings_.angularDrag;
    def.gravityScale = settings_.gravityScale;
    def.fixedRotation = settings_.freezeRotation;
    def.allowSleep = settings_.allowSleep;
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    body_ = Physics2D::world().CreateBody(&def);
    if (settings_.type == BodyType::Kinematic) body_->SetLinearVelocity({kinematicVelocity_.x, kinematicVelocity_.y});
    if (settings_.type == BodyType::Kinematic) body_->SetAngularVelocity(kinematicAngularVelocity_);
    // With no fixtures yet, the centre of mass is the body's origin.
    ApplyMass();

    // The start pose counts as already written, so a body that does not move causes no write-back
    // by itself.
    writtenPos_ = {def.position.x, def.position.y};
    writtenAngle_ = def.angle;
    Snapshot();
    cachedParent_ = node().parent();
    // Moves requested while there was no body are dropped.
    hasMovePosition_ = hasMoveRotation_ = driving_ = false;
    Physics2D::RegisterBody(this);
    // Runs once the body exists and is registered, so colliders below can be handed over from a
    // body higher up.
    Physics2D::ReattachCollidersUnder(*this);
}

// Frees the body and lets its colliders attach elsewhere. The collider list is moved out first,
// and attaching comes last, when this body no longer exists.
void RigidBody2D::DestroyBody() {
    if (!body_) {
        // There is no body after Forget or an earlier destroy, and unregistering again changes
        // nothing.
        Physics2D::UnregisterBody(this);
        return;
    }
    // Our fixtures die with the body; the colliders look for another home.
    auto detached = std::move(colliders_);
    colliders_.clear();
    for (Collider2D* c : detached) c->fixture_ = nullptr, c->owner_ = nullptr;
    // Box2D tells the joints (destruction listener), which then wait for a body.
    Physics2D::world().DestroyBody(body_);
    body_ = nullptr;
    Physics2D::UnregisterBody(this);
    for (Collider2D* c : detached)
        if (c->isActiveCollider()) c->Attach();
}

// For Physics2D::Reset, which frees the whole world itself: pointers are dropped without a call to
// Box2D, and a later DestroyBody finds nothing to destroy.
void RigidBody2D::Forget() {
    body_ = nullptr;
    colliders_.clear();
    liveIndex_ = SIZE_MAX;
}

// Box2D takes and returns inertia about the body's origin, while settings_.inertia is about the
// centre of mass; the two differ by mass times the squared distance of the centre. This has to run
// again after calls that make Box2D recompute its mass data, such as a type change.
void RigidBody2D::ApplyMass() {
    if (!body_ || settings_.type != BodyType::Dynamic) return;
    const float m = settings_.mass;
    // Fixtures give the centre and the shape of the inertia; the mass is ours.
    body_->ResetMassData();
    b2MassData fromShapes;
    body_->GetMassData(&fromShapes);
    b2MassData md;
    md.mass = m;
    if (fromShapes.mass > 0) {
        md.center = fromShapes.center;
        const float c2 = b2Dot(md.center, md.center);
        // Shapes of mass 2 with inertia 3 and a centre 1 m out have 3 - 2 * 1 = 1 about the
        // centre. For a mass of 4 that doubles to 2, and Box2D gets 2 + 4 * 1 = 6.
        float central = (fromShapes.I - fromShapes.mass * c2) * (m / fromShapes.mass);
        if (settings_.inertia > 0) central = settings_.inertia;
        md.I = central + m * c2;
    } else {
        md.center.SetZero();
        // Without mass from shapes, the inertia is that of a solid disc of the default radius,
        // unless one was set.
        md.I = settings_.inertia > 0 ? settings_.inertia : 0.5f * m * kDefaultInertiaRadius * kDefaultInertiaRadius;
    }
    body_->SetMassData(&md);
}

void RigidBody2D::SetBodyType(BodyType type) {
    if (settings_.type == type) return;
    settings_.type = type;
    if (!body_) return;
    // SetType recomputes the mass from the fixtures, which ApplyMass corrects below.
    body_->SetType(ToBox2D(type));
    kinematicVelocity_ = {};
    kinematicAngularVelocity_ = 0;
    // Otherwise PostStep would put the kinematic velocity on a body that may now be dynamic.
    driving_ = false;
    ApplyMass();
}

void RigidBody2D::SetMass(float kilograms) {
    if (!std::isfinite(kilograms) || kilograms <= 0) {
        WarnBad(node(), "mass must be a positive number; kept the old mass");
        return;
    }
    settings_.mass = kilograms;
    ApplyMass();
}

void RigidBody2D::SetInertia(float inertia) {
    // Zero is valid: it lets ApplyMass derive the inertia from the shapes.
    if (!std::isfinite(inertia) || inertia < 0) {
        WarnBad(node(), "inertia must be >= 0; kept the old inertia");
        return;
    }
    settings_.inertia = inertia;
    ApplyMass();
}

float RigidBody2D::inertia() const {
    if (!body_) return 0;
    // Takes the origin's share back out, the reverse of ApplyMass: 6 - 4 * 1 = 2 for the body in
    // the example there.
    const b2Vec2 c = body_->GetLocalCenter();
    return body_->GetInertia() - body_->GetMass() * b2Dot(c, c);
}

void RigidBody2D::SetLinearDrag(float drag) {
    if (!std::isfinite(drag) || drag < 0) return WarnBad(node(), "linear drag must be >= 0");
    settings_.linearDrag = drag;
    if (body_) body_->SetLinearDamping(drag);
}

void RigidBody2D::SetAngularDrag(float drag) {
    if (!std::isfinite(drag) || drag < 0) return WarnBad(node(), "angular drag must be >= 0");
    settings_.angularDrag = drag;
    if (body_) body_->SetAngularDamping(drag);
}

void RigidBody2D::SetGravityScale(float scale) {
    if (!std::isfinite(scale)) return WarnBad(node(), "gravity scale must be finite");
    settings_.gravityScale = scale;
    if (body_) body_->SetGravityScale(scale);
}

void RigidBody2D::SetFreezeRotation(bool freeze) {
    if (settings_.freezeRotation == freeze) return;
    settings_.freezeRotation = freeze;
    if (!body_) return;
    // Box2D resets the mass data here; put ours back.
    body_->SetFixedRotation(freeze);
    ApplyMass();
}

// Without a body the force is lost, not saved. The last argument wakes a sleeping body, which
// would otherwise not take the force.
void RigidBody2D::AddForce(Vec2 force) {
    if (!Finite(force)) return WarnBad(node(), "AddForce with a non-finite force ignored");
    if (body_) body_->ApplyForceToCenter({force.x, force.y}, true);
}

void RigidBody2D::AddForceAtPosition(Vec2 force, Vec2 worldPoint) {
    if (!Finite(force) || !Finite(worldPoint)) return WarnBad(node(), "AddForceAtPosition with non-finite input ignored");
    if (body_) body_->ApplyForce({force.x, force.y}, {worldPoint.x, worldPoint.y}, true);
}

void RigidBody2D::AddTorque(float torque) {
    if (!std::isfinite(torque)) return WarnBad(node(), "AddTorque with a non-finite torque ignored");
    if (body_) body_->ApplyTorque(torque, true);
}

Vec2 RigidBody2D::velocity() const {
    // A kinematic body remembers its own velocity while it has no Box2D body; other types report
    // zero.
    if (!body_) return settings_.type == BodyType::Kinematic ? kinematicVelocity_ : Vec2{};
    b2Vec2 v = body_->GetLinearVelocity();
    return {v.x, v.y};
}

void RigidBody2D::SetVelocity(Vec2 v) {
    if (!Finite(v)) return WarnBad(node(), "SetVelocity with a non-finite velocity ignored");
    // Kept separately because a driven step borrows the body's velocity to reach its target.
    // PostStep puts this value back, so a change made during such a step waits until then.
    if (settings_.type == BodyType::Kinematic) kinematicVelocity_ = v;
    if (body_ && !driving_) body_->SetLinearVelocity({v.x, v.y});
}

float RigidBody2D::angularVelocity() const {
    if (!body_) return settings_.type == BodyType::Kinematic ? kinematicAngularVelocity_ * kRadToDeg : 0.0f;
    return body_->GetAngularVelocity() * kRadToDeg;
}

void RigidBody2D::SetAngularVelocity(float degreesPerSecond) {
    if (!std::isfinite(degreesPerSecond)) return WarnBad(node(), "SetAngularVelocity with a non-finite value ignored");
    float w = degreesPerSecond * kDegToRad;
    if (settings_.type == BodyType::Kinematic) kinematicAngularVelocity_ = w;
    if (body_ && !driving_) body_->SetAngularVelocity(w);
}

Vec2 RigidBody2D::position() const {
    if (!body_) return transform().position().xy();
    b2Vec2 p = body_->GetPosition();
    return {p.x, p.y};
}

float RigidBody2D::rotation() const {
    if (!body_) return transform().eulerAngles().z;
    return WrapDegrees(body_->GetAngle() * kRadToDeg);
}

// Only notes the target; the next PreStep carries it out, and the last call before it wins. A
// kinematic body travels there if the way is short, the other types are placed there at once.
void RigidBody2D::MovePosition(Vec2 p) {
    if (!Finite(p)) return WarnBad(node(), "MovePosition with a non-finite point ignored");
    movePosition_ = p;
    hasMovePosition_ = true;
}

void RigidBody2D::MoveRotation(float degrees) {
    if (!std::isfinite(degrees)) return WarnBad(node(), "MoveRotation with a non-finite angle ignored");
    moveRotation_ = degrees;
    hasMoveRotation_ = true;
}

bool RigidBody2D::isAwake() const { return body_ && body_->IsAwake(); }

void RigidBody2D::WakeUp() {
    if (body_) body_->SetAwake(true);
}

void RigidBody2D::Snapshot() {
    const Transform& t = transform();
    snapPos_ = t.position().xy();
    snapRot_ = t.rotation();
}

// Compares x, y and the whole rotation. Depth is left out, so moving a node along z alone does not
// disturb its body.
bool RigidBody2D::NodeMovedSinceSnapshot() const {
    const Transform& t = transform();
    const Vec3 p = t.position();
    const Quat& q = t.rotation();
    return std::fabs(p.x - snapPos_.x) > kPositionTolerance || std::fabs(p.y - snapPos_.y) > kPositionTolerance ||
           std::fabs(q.z - snapRot_.z) > kRotationTolerance || std::fabs(q.w - snapRot_.w) > kRotationTolerance ||
           std::fabs(q.x - snapRot_.x) > kRotationTolerance || std::fabs(q.y - snapRot_.y) > kRotationTolerance;
}

// Takes node moves and requested moves into the body. body_ is set here, since CreateBody lists a
// body only after making it and DestroyBody takes it off the list.
void RigidBody2D::PreStep(float dt) {
    if (node().parent() != cachedParent_) {
        cachedParent_ = node().parent();
        Physics2D::MarkBodyOrderDirty();
    }
    const bool moved = NodeMovedSinceSnapshot();
    // A body that nothing has moved is left alone, so it can stay asleep.
    if (!moved && !hasMovePosition_ && !hasMoveRotation_) return;

    const b2Vec2 cur = body_->GetPosition();
    const float curAngle = body_->GetAngle();
    b2Vec2 target = cur;
    float targetAngle = curAngle;
    if (moved) {
        const Transform& t = transform();
        Vec3 p = t.position();
        float deg = t.eulerAngles().z;
        if (std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(deg)) {
            target.Set(p.x, p.y);
            // Keep Box2D's angle continuous: joint limits compare unwrapped angles.
            targetAngle = curAngle + DeltaDegrees(curAngle * kRadToDeg, deg) * kDegToRad;
        } else {
            WarnBad(node(), "node pose is not finite; body not moved");
        }
    }
    // A request overrides the node's pose, each part on its own: MovePosition alone keeps the
    // angle worked out above.
    if (hasMovePosition_) target.Set(movePosition_.x, movePosition_.y);
    // Also continuous: a body at 370 degrees asked for 20 goes to 380, a turn of 10, and not back
    // to 20.
    if (hasMoveRotation_) targetAngle = curAngle + DeltaDegrees(curAngle * kRadToDeg, moveRotation_) * kDegToRad;
    const bool byMove = hasMovePosition_ || hasMoveRotation_;
    hasMovePosition_ = hasMoveRotation_ = false;

    switch (settings_.type) {
        case BodyType::Kinematic:
            if (IsJump(target - cur, targetAngle - curAngle)) {
                // Box2D caps the travel per step; a jump this large is a teleport anyway.
                body_->SetTransform(target, targetAngle);
                // The body is at its target already; speed left over would carry it past during
                // the step.
                body_->SetLinearVelocity({0, 0});
                body_->SetAngularVelocity(0);
                body_->SetAwake(true);
                driving_ = true;  // it ends the step where the node is, like a short move
                break;
            }
            // Travel there during the step, so the solver sees the motion and pushes what is attached.
            body_->SetLinearVelocity((1.0f / dt) * (target - cur));
            // A turn of 0.1 rad in a 0.02 s step needs 5 rad per second; PostStep takes this
            // borrowed speed away again.
            body_->SetAngularVelocity((targetAngle - curAngle) / dt);
            body_->SetAwake(true);
            driving_ = true;
            break;
        case BodyType::Dynamic:
            // Placed at once with its velocity unchanged, so it goes on moving from the new spot.
            body_->SetTransform(target, targetAngle);
            body_->SetAwake(true);
            break;
        case BodyType::Static:
            body_->SetTransform(target, targetAngle);
            // Static bodies never write back; place the node now.
            if (byMove) transform().SetWorldPose2D(target.x, target.y, targetAngle * kRadToDeg);
            // Keeps the record equal to the body's pose, which PostStep will compare if the type
            // changes later.
            writtenPos_ = {target.x, target.y};
            writtenAngle_ = targetAngle;
            break;
    }
    // The node's pose has been dealt with, so only changes from here on count as moves.
    Snapshot();
}

void RigidBody2D::PostStep(int64_t step) {
    if (driving_) {
        driving_ = false;
        // The speed was only a means to reach the target; the body's own velocity returns, so it
        // does not run on.
        body_->SetLinearVelocity({kinematicVelocity_.x, kinematicVelocity_.y});
        body_->SetAngularVelocity(kinematicAngularVelocity_);
    }
    if (settings_.type == BodyType::Static) return;
    const b2Vec2 p = body_->GetPosition();
    const float a = body_->GetAngle();
    // Exact comparison works because a sleeping body's numbers do not change at all. Reading the
    // parent's writeStep_ relies on parents coming first; a parent that was itself carried writes
    // too, so the news passes down a chain.
    if (p.x == writtenPos_.x && p.y == writtenPos_.y && a == writtenAngle_) {
        // The body is still (asleep, say); only writing back a body above it can have carried
        // the node away. Resting hair must not touch its transforms at all.
        if (!parentBody_ || parentBody_->writeStep_ != step || !NodeMovedSinceSnapshot()) return;
    }
    // Tells the bodies below, whose turn comes later in this pass, that their nodes may have
    // moved.
    writeStep_ = step;
    transform().SetWorldPose2D(p.x, p.y, a * kRadToDeg);
    writtenPos_ = {p.x, p.y};
    writtenAngle_ = a;
    // Read back what the node holds (exact even under a zero-scale parent), so that
    // only code moves count as moves before the next step.
    Snapshot();
}

}  // namespace engine
