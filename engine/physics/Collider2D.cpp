/*
 * Keeps one Box2D fixture in step with a node's shape, scale and pose. Attach picks the body,
 * either that of a RigidBody2D found on the node or above it or a static one made here, and
 * CreateFixture bakes the scaled shape into that body's space. Because the scale is baked in,
 * PreStep compares a stored key with the present one and rebuilds on a change. At most one of
 * owner_ and ownBody_ is set, and the fixture must go before either is let go.
 */
#include "engine/physics/Collider2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/RigidBody2D.h"

namespace engine {
namespace {

constexpr float kRadToDeg = 180.0f / std::numbers::pi_v<float>;
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
constexpr float kKeyTolerance = 1e-4f;

// Positive when o, a, b turn left, zero when they lie on one line; the value is twice the signed
// triangle area.
float Cross(b2Vec2 o, b2Vec2 a, b2Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Convex hull (counter-clockwise) of up to 8 points, welding near-duplicates.
// Returns the hull size; Box2D asserts on fewer than 3 distinct points, so we check first.
int Hull(const b2Vec2* in, int n, b2Vec2* out) {
    b2Vec2 pts[b2_maxPolygonVertices];
    int m = 0;
    for (int i = 0; i < n; ++i) {
        bool unique = true;
        // Points closer than b2_linearSlop to a kept one are dropped, so the first of a cluster
        // stays.
        for (int j = 0; j < m; ++j)
            if (b2DistanceSquared(in[i], pts[j]) < b2_linearSlop * b2_linearSlop) unique = false;
        if (unique) pts[m++] = in[i];
    }
    if (m < 3) return 0;
    // The chains below need the points ordered by x, then y.
    std::sort(pts, pts + m, [](b2Vec2 a, b2Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    b2Vec2 h[2 * b2_maxPolygonVertices];
    int k = 0;
    // Lower chain, left to right. Popping on <= 0 also removes points in the middle of a straight
    // edge.
    for (int i = 0; i < m; ++i) {
        while (k >= 2 && Cross(h[k - 2], h[k - 1], pts[i]) <= 0) --k;
        h[k++] = pts[i];
    }
    // Upper chain, right to left. It starts at m - 2 because the last point is already in, and the
    // bound `lower` keeps the pops from eating into the lower chain.
    for (int i = m - 2, lower = k + 1; i >= 0; --i) {
        while (k >= lower && Cross(h[k - 2], h[k - 1], pts[i]) <= 0) --k;
        h[k++] = pts[i];
    }
    // The upper chain ends on the starting point again; drop that duplicate.
    k -= 1;
    if (k < 3) return 0;
    float area = 0;
    // The fan of triangles sums to twice the area, so the limit below stands for an area of one
    // squared slop.
    for (int i = 1; i + 1 < k; ++i) area += Cross(h[0], h[i], h[i + 1]);
    if (area < 2.0f * b2_linearSlop * b2_linearSlop) return 0;
    std::copy(h, h + k, out);
    return k;
}

}  // namespace

Collider2D::~Collider2D() {
    // Without a world there is nothing to hand the fixture or body back to, so the pointers are
    // just cleared.
    if (Physics2D::hasWorld()) Detach();
    fixture_ = nullptr;
    ownBody_ = nullptr;
    Physics2D::UnregisterCollider(this);
}

void Collider2D::OnEnable() {
    Physics2D::RegisterCollider(this);
    Attach();
}

void Collider2D::OnDisable() {
    Detach();
    Physics2D::UnregisterCollider(this);
}

void Collider2D::OnDestroy() { OnDisable(); }

int Collider2D::layer() const { return node().layer & (Physics2D::kLayerCount - 1); }

RigidBody2D* Collider2D::attachedRigidbody() const { return owner_; }

bool Collider2D::isActiveCollider() const { return liveIndex_ != SIZE_MAX && isActiveAndEnabled(); }

bool Collider2D::OverlapPoint(Vec2 p) const { return fixture_ && fixture_->TestPoint({p.x, p.y}); }

void Collider2D::SetOffset(Vec2 offset) {
    offset_ = offset;
    RebuildShape();
}

void Collider2D::SetIsTrigger(bool trigger) {
    if (isTrigger_ == trigger) return;
    isTrigger_ = trigger;
    RebuildShape();
}

void Collider2D::SetFriction(float f) {
    friction_ = f;
    if (fixture_) fixture_->SetFriction(f);
}

void Collider2D::SetBounciness(float b) {
    bounciness_ = b;
    if (fixture_) fixture_->SetRestitution(b);
}

RigidBody2D* Collider2D::FindBody() const {
    // The node itself is searched first. A disabled or bodiless RigidBody2D is passed over, and
    // the search goes on upwards.
    for (Node* n = &node(); n; n = n->parent())
        for (auto& c : n->components())
            if (auto* rb = dynamic_cast<RigidBody2D*>(c.get()); rb && rb->body_ && rb->isActiveAndEnabled()) return rb;
    return nullptr;
}

void Collider2D::Attach() {
    // Makes a repeated Attach harmless: the old fixture, owner entry and static body go first.
    Detach();
    if (RigidBody2D* rb = FindBody()) {
        owner_ = rb;
        rb->colliders_.push_back(this);
    } else {
        const Transform& t = transform();
        Vec3 p = t.position();
        float deg = t.eulerAngles().z;
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) p = {};
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position.Set(p.x, p.y);
        def.angle = std::isfinite(deg) ? deg * kDegToRad : 0.0f;
        ownBody_ = Physics2D::world().CreateBody(&def);
        // The pose is remembered exactly as read, so that PreStep can tell whether the node has
        // moved since.
        ownPos_ = p.xy();
        const Quat& q = t.rotation();
        ownQuat_[0] = q.x, ownQuat_[1] = q.y, ownQuat_[2] = q.z, ownQuat_[3] = q.w;
    }
    CreateFixture();
}

void Collider2D::Detach() {
    // Must come first: DestroyFixture still uses owner_ to restore the mass, and the fixture
    // belongs to the body destroyed below.
    DestroyFixture();
    if (owner_) std::erase(owner_->colliders_, this);
    owner_ = nullptr;
    if (ownBody_) Physics2D::world().DestroyBody(ownBody_);
    ownBody_ = nullptr;
}

// Drops the pointers without calling Box2D or touching the owner's list, unlike Detach.
void Collider2D::Forget() {
    fixture_ = nullptr;
    ownBody_ = nullptr;
    owner_ = nullptr;
    liveIndex_ = SIZE_MAX;
}

void Collider2D::RebuildShape() {
    // Not attached: the new values are just stored, and the next Attach builds from them.
    if (!owner_ && !ownBody_) return;
    DestroyFixture();
    CreateFixture();
}

std::array<float, 5> Collider2D::ShapeKey() const {
    const Vec3 s = transform().lossyScale();
    // On the body's own node, or with a static body, the shape doesn't move relative to the body,
    // so scale alone matters.
    if (!owner_ || &owner_->node() == &node()) return {s.x, s.y, 0, 0, 0};
    const b2Body* b = owner_->body_;
    const Vec3 p = transform().position();
    // For a child of the body, its place in body space counts too: body at (5, 0) unrotated and
    // node at (6, 2) give (1, 2).
    const b2Vec2 rel = b->GetLocalPoint({p.x, p.y});
    const float relDeg = transform().eulerAngles().z - b->GetAngle() * kRadToDeg;
    return {s.x, s.y, rel.x, rel.y, WrapDegrees(relDeg)};
}

void Collider2D::CreateFixture() {
    b2Body* body = owner_ ? owner_->body_ : ownBody_;
    if (!body || fixture_) return;
    // Stored before the shape is checked, so a shape without area is not tried again until the key
    // changes.
    key_ = ShapeKey();

    const LocalShape local = BuildLocalShape();
    const Transform& t = transform();
    const b2Transform& xf = body->GetTransform();
    // Goes from node space through the world into body space, since the node may sit below the
    // body's node.
    auto toBody = [&](Vec2 p) {
        Vec3 w = t.TransformPoint(Vec3(p));
        return b2MulT(xf, b2Vec2(w.x, w.y));
    };

    b2CircleShape circle;
    b2PolygonShape polygon;
    b2Shape* shape = nullptr;
    if (local.circle) {
        const Vec3 s = t.lossyScale();
        circle.m_p = toBody(local.center);
        // A circle can't become an ellipse, so the larger scale wins: radius 0.5 at scale (2, -3)
        // gives 1.5.
        circle.m_radius = local.radius * std::max(std::fabs(s.x), std::fabs(s.y));
        if (std::isfinite(circle.m_radius) && circle.m_radius > b2_linearSlop && circle.m_p.IsValid()) shape = &circle;
    } else {
        b2Vec2 pts[b2_maxPolygonVertices];
        const int n = std::min(local.count, b2_maxPolygonVertices);
        bool finite = true;
        for (int i = 0; i < n; ++i) {
            pts[i] = toBody(local.points[static_cast<size_t>(i)]);
            finite = finite && pts[i].IsValid();
        }
        b2Vec2 hull[b2_maxPolygonVertices];
        const int k = finite ? Hull(pts, n, hull) : 0;
        if (k >= 3) {
            polygon.Set(hull, k);
            shape = &polygon;
        }
    }
    if (!shape) {
        // Scaled to nothing is legal (cut hair); it just has no shape until it grows back.
        if (!warnedDegenerate_) Log::Debug("Collider2D on \"" + node().name + "\" has no area; no fixture for now");
        warnedDegenerate_ = true;
        return;
    }
    warnedDegenerate_ = false;

    b2FixtureDef def;
    def.shape = shape;
    // Triggers add no mass; the body's mass is set explicitly anyway.
    def.density = isTrigger_ ? 0.0f : 1.0f;
    def.friction = friction_;
    def.restitution = bounciness_;
    def.isSensor = isTrigger_;
    // Leads from a Box2D fixture back to its collider.
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    fixture_ = body->CreateFixture(&def);
    // Box2D may recompute the body's mass when a fixture is added, so the owner sets its own
    // again.
    if (owner_) owner_->ApplyMass();
}

void Collider2D::DestroyFixture() {
    if (!fixture_) return;
    b2Body* body = fixture_->GetBody();
    body->DestroyFixture(fixture_);
    fixture_ = nullptr;
    if (owner_) owner_->ApplyMass();
}

void Collider2D::PreStep() {
    if (ownBody_) {
        const Transform& t = transform();
        const Vec3 p = t.position();
        const Quat& q = t.rotation();
        // Exact comparison is enough, because the pose is compared with a copy of itself; an
        // unmoved node costs no SetTransform.
        if (p.x != ownPos_.x || p.y != ownPos_.y || q.x != ownQuat_[0] || q.y != ownQuat_[1] || q.z != ownQuat_[2] ||
            q.w != ownQuat_[3]) {
            const float deg = t.eulerAngles().z;
            if (std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(deg)) ownBody_->SetTransform({p.x, p.y}, deg * kDegToRad);
            ownPos_ = p.xy();
            ownQuat_[0] = q.x, ownQuat_[1] = q.y, ownQuat_[2] = q.z, ownQuat_[3] = q.w;
        }
    }
    if (!owner_ && !ownBody_) return;
    const auto key = ShapeKey();
    // The negated <= below makes a NaN count as a change, where a plain > would miss it.
    for (size_t i = 0; i < key.size(); ++i)
        if (!(std::fabs(key[i] - key_[i]) <= kKeyTolerance)) {
            RebuildShape();
            return;
        }
}

}  // namespace engine
