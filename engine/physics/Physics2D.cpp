/*
 * Runs one Box2D world in fixed steps and keeps the engine's components and their Box2D objects in
 * line. Simulate turns frame time into steps; each step lets bodies, colliders and joints take in
 * node changes, advances Box2D, writes poses back to the nodes parents first, then hands out
 * trigger events. The contact listener only queues those events as object handles, because Box2D
 * is busy while it calls back and handlers may destroy things. Shared state sits in one heap
 * object behind S(), whose live lists hold plain component pointers, so a component has to
 * unregister before it dies.
 */
#include "engine/physics/Physics2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/ResetRegistry.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/physics/TriggerHandler2D.h"

namespace engine {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
// Lets a frame of exactly n fixed steps take n steps despite float rounding.
constexpr double kStepEpsilon = 1e-6;

// Null when the fixture carries no collider in its user data; callers check for that before using
// the result.
Collider2D* ColliderOf(b2Fixture* f) { return reinterpret_cast<Collider2D*>(f->GetUserData().pointer); }

// Handles instead of pointers: a collider destroyed between contact and delivery resolves to null,
// and the event is dropped.
struct TriggerEvent {
    ObjectHandle a, b;
    bool enter;
};

}  // namespace

class Physics2D::Listener final : public b2ContactListener, public b2ContactFilter, public b2DestructionListener {
public:
    std::vector<TriggerEvent>* events = nullptr;

    // Box2D asks this before it creates a contact, so an ignored layer pair yields neither a
    // collision nor a trigger event. Fixtures without a collider are let through.
    bool ShouldCollide(b2Fixture* fa, b2Fixture* fb) override {
        Collider2D* a = ColliderOf(fa);
        Collider2D* b = ColliderOf(fb);
        if (!a || !b) return true;
        return !Physics2D::GetIgnoreLayerCollision(a->layer(), b->layer());
    }
    void BeginContact(b2Contact* c) override { Record(c, true); }
    void EndContact(b2Contact* c) override { Record(c, false); }
    void SayGoodbye(b2Joint* joint) override;
    void SayGoodbye(b2Fixture* fixture) override;

private:
    // Queues the contact and calls no game code, since Box2D may be in the middle of a step or of
    // destroying a body. Contacts between two solid fixtures are skipped; one sensor in the pair
    // is enough for an event.
    void Record(b2Contact* c, bool enter) {
        b2Fixture* fa = c->GetFixtureA();
        b2Fixture* fb = c->GetFixtureB();
        if (!fa->IsSensor() && !fb->IsSensor()) return;
        Collider2D* a = ColliderOf(fa);
        Collider2D* b = ColliderOf(fb);
        if (a && b) events->push_back({a->handle(), b->handle(), enter});
    }
};

// Everything the physics world holds; a friend of Physics2D.
struct Physics2DState {
    std::unique_ptr<b2World> world;
    b2Body* ground = nullptr;
    Physics2D::Listener listener;
    double accumulator = 0;
    int64_t steps = 0;
    Vec2 gravity{0.0f, -9.81f};
    std::array<std::string, Physics2D::kLayerCount> names;
    // Bit b of ignore[a] is set when layers a and b pass through each other. Both halves are kept
    // equal, so either order can be looked up.
    std::array<uint32_t, Physics2D::kLayerCount> ignore{};
    // SortBodies puts parents before children; each body's liveIndex_ is its position here.
    std::vector<RigidBody2D*> bodies;
    bool bodyOrderDirty = false;
    std::vector<HingeJoint2D*> joints;
    std::vector<Collider2D*> colliders;
    std::vector<TriggerEvent> events;
    // The batch being handed out, kept apart from events so that handlers can cause new events
    // without changing the list being walked.
    std::vector<TriggerEvent> delivering;

    Physics2DState() {
        listener.events = &events;
        DefaultLayers();
    }
    void DefaultLayers() {
        for (auto& n : names) n.clear();
        ignore.fill(0);
        names[0] = "Default";
        names[Physics2D::kHairLayer] = "Hair";
        // Hair does not collide with hair: row 8 gets bit 8, the value 256.
        ignore[Physics2D::kHairLayer] |= 1u << Physics2D::kHairLayer;
    }
};

namespace {

using State = Physics2DState;

// Never destroyed: components may outlive static destruction order at exit.
State& S() {
    static State* s = new State();
    return *s;
}

bool ValidLayer(int layer) { return layer >= 0 && layer < Physics2D::kLayerCount; }

// Live lists: each item keeps its place (`index`) for O(1) removal.
template <class T, class Index>
void AddLive(std::vector<T*>& list, T* item, Index index) {
    // SIZE_MAX means not listed, so registering twice keeps a single entry.
    if (index(item) != SIZE_MAX) return;
    index(item) = list.size();
    list.push_back(item);
}

// Swap-remove; the moved item learns its new place.
template <class T, class Index>
bool RemoveLive(std::vector<T*>& list, T* item, Index index) {
    // Removing an item that is not listed changes nothing: its index is SIZE_MAX and the range
    // check fails. Otherwise, removing index 1 of four moves the item from index 3 there and
    // leaves three.
    size_t at = index(item);
    index(item) = SIZE_MAX;
    if (at >= list.size() || list[at] != item) return false;
    T* last = list.back();
    list[at] = last;
    list.pop_back();
    // When the item was itself the last one, writing here would undo the SIZE_MAX set above.
    if (last != item) index(last) = at;
    return true;
}

// Tells the handlers on self's own node, then those on the node of its rigid body when that is a
// different node, so a body can handle the triggers of colliders below it.
void Deliver(Collider2D& self, Collider2D& other, bool enter) {
    auto visit = [&](Node& n) {
        // Index loop and handle checks: handlers may add, disable or destroy things.
        for (size_t i = 0; i < n.components().size(); ++i) {
            Component* c = n.components()[i].get();
            if (!c->isActiveAndEnabled()) continue;
            auto* h = dynamic_cast<TriggerHandler2D*>(c);
            if (!h) continue;
            ObjectHandle otherHandle = other.handle();
            if (enter)
                h->OnTriggerEnter2D(other);
            else
                h->OnTriggerExit2D(other);
            // A handler may have destroyed the other collider, and the next one would get a
            // dangling reference.
            if (Object::Resolve(otherHandle) != &other) return;
        }
    };
    ObjectHandle selfHandle = self.handle();
    Node& n = self.node();
    // Looked up before a handler runs, since handlers may detach or destroy the body; the handles
    // tell afterwards whether self and the body's node still exist.
    RigidBody2D* rb = self.attachedRigidbody();
    Node* bodyNode = rb && &rb->node() != &n ? &rb->node() : nullptr;
    ObjectHandle bodyNodeHandle = bodyNode ? bodyNode->handle() : ObjectHandle{};
    visit(n);
    if (bodyNode && Object::Resolve(selfHandle) == &self && Object::Resolve(bodyNodeHandle) == bodyNode) visit(*bodyNode);
}

// Hands out queued events until none are left. A handler that destroys a body ends its contacts,
// which can queue more events; those go out in the next round of the same call.
void DeliverTriggers() {
    State& s = S();
    while (!s.events.empty()) {
        // The emptied buffer becomes the new queue, so both vectors keep their capacity from step
        // to step.
        std::swap(s.events, s.delivering);
        for (const TriggerEvent& e : s.delivering) {
            auto* a = static_cast<Collider2D*>(Object::Resolve(e.a));
            auto* b = static_cast<Collider2D*>(Object::Resolve(e.b));
            // With either collider gone, neither side is told, even of an exit.
            if (!a || !b) continue;
            Deliver(*a, *b, e.enter);
            // The first side's handlers may have destroyed either collider, so both are resolved
            // again.
            a = static_cast<Collider2D*>(Object::Resolve(e.a));
            b = static_cast<Collider2D*>(Object::Resolve(e.b));
            if (a && b) Deliver(*b, *a, e.enter);
        }
        s.delivering.clear();
    }
}

}  // namespace

// Box2D calls this for a joint it is about to free along with one of its bodies, not for one
// destroyed directly, so the component must let go of its pointer now.
void Physics2D::Listener::SayGoodbye(b2Joint* joint) {
    if (auto* j = reinterpret_cast<HingeJoint2D*>(joint->GetUserData().pointer)) Physics2D::OnJointGoodbye(*j);
}

void Physics2D::Listener::SayGoodbye(b2Fixture* fixture) {
    if (Collider2D* c = ColliderOf(fixture)) Physics2D::OnFixtureGoodbye(*c);
}

void Physics2D::OnJointGoodbye(HingeJoint2D& j) { j.Forget(); }
// Clears only the fixture pointer. Finding a new body is left to RigidBody2D::DestroyBody, since
// Box2D is still tearing the old one down here.
void Physics2D::OnFixtureGoodbye(Collider2D& c) { c.fixture_ = nullptr; }

// Renews parentBody_ for each listed body and reorders the list, using an explicit stack so that
// deep chains need no recursion. PostStep depends on the order: it reads the parent's writeStep_,
// which must already be set for this step.
void Physics2D::SortBodies() {
    State& s = S();
    auto& list = s.bodies;
    const size_t n = list.size();
    // A body component that is not registered has no valid place in the list, so the search goes
    // past it to the next body up.
    auto isLive = [&](RigidBody2D* rb) { return rb->liveIndex_ < n && list[rb->liveIndex_] == rb; };
    // Nearest live body above each body.
    for (RigidBody2D* b : list) {
        b->parentBody_ = nullptr;
        for (const Node* node = b->node().parent(); node && !b->parentBody_; node = node->parent())
            for (auto& c : node->components())
                if (auto* rb = dynamic_cast<RigidBody2D*>(c.get()); rb && isLive(rb)) {
                    b->parentBody_ = rb;
                    break;
                }
    }
    // Depth-first from the top bodies, keeping registration order among siblings:
    // parents come before children and each chain stays together in memory order.
    std::vector<size_t> firstChild(n, SIZE_MAX), nextSibling(n, SIZE_MAX), stack;
    std::vector<RigidBody2D*> order;
    order.reserve(n);
    // Prepending while walking backwards leaves each child list in ascending order. With a parent
    // at index 1 and children at 0 and 2, child 2 goes in first and 0 ahead of it, so the final
    // order is 1, 0, 2.
    for (size_t i = n; i-- > 0;) {
        RigidBody2D* b = list[i];
        if (!b->parentBody_) continue;
        size_t p = b->parentBody_->liveIndex_;
        nextSibling[i] = firstChild[p];
        firstChild[p] = i;
    }
    // parentBody_ follows the node tree upward, so each body is reached from exactly one top body
    // and comes out once.
    for (size_t r = 0; r < n; ++r) {
        if (list[r]->parentBody_) continue;
        stack.push_back(r);
        while (!stack.empty()) {
            size_t i = stack.back();
            stack.pop_back();
            order.push_back(list[i]);
            // Push children in reverse so the first registered comes out first.
            size_t mark = stack.size();
            for (size_t c = firstChild[i]; c != SIZE_MAX; c = nextSibling[c]) stack.push_back(c);
            std::reverse(stack.begin() + static_cast<std::ptrdiff_t>(mark), stack.end());
        }
    }
    // The old indices serve as link values up to here, so renumbering has to wait until the new
    // order is complete.
    list = std::move(order);
    for (size_t i = 0; i < list.size(); ++i) list[i]->liveIndex_ = i;
    s.bodyOrderDirty = false;
}

// ---- stepping ----

int Physics2D::Simulate(float frameDeltaTime) {
    State& s = S();
    // A single NaN added to the accumulator would stay there and stop later steps.
    if (!std::isfinite(frameDeltaTime) || frameDeltaTime < 0) {
        Log::Warning("Physics2D::Simulate: ignoring a frame time of " + std::to_string(frameDeltaTime) + " s");
        return 0;
    }
    const double dt = Time::fixedDeltaTime();
    s.accumulator += frameDeltaTime;
    int taken = 0;
    // With a step of 0.02 s, a 0.05 s frame takes two steps and carries 0.01 s over. A 0.21 s
    // frame stops at five steps, and the remaining 0.11 s is cut to 0.01 s below.
    while (s.accumulator + kStepEpsilon >= dt && taken < kMaxStepsPerFrame) {
        Step();
        s.accumulator -= dt;
        ++taken;
    }
    // A frame longer than the cap drops the rest rather than falling ever further behind.
    if (s.accumulator + kStepEpsilon >= dt) s.accumulator = std::fmod(s.accumulator, dt);
    // A step let through by kStepEpsilon can leave the accumulator slightly below zero.
    if (s.accumulator < 0) s.accumulator = 0;
    return taken;
}

void Physics2D::Step() {
    State& s = S();
    const float dt = Time::fixedDeltaTime();
    b2World& w = world();

    // Sorted before PreStep as well, because a static body may place its node there and so move
    // the nodes of bodies below it.
    if (s.bodyOrderDirty) SortBodies();
    // Index loops: nothing here adds or removes bodies, but keep it robust.
    for (size_t i = 0; i < s.bodies.size(); ++i) s.bodies[i]->PreStep(dt);
    // PreStep marks the order dirty when it sees a new parent, and the write-back below needs the
    // new order.
    if (s.bodyOrderDirty) SortBodies();
    // Colliders and joints follow the bodies, which have taken in node moves by now.
    for (size_t i = 0; i < s.colliders.size(); ++i) s.colliders[i]->PreStep();
    for (size_t i = 0; i < s.joints.size(); ++i) s.joints[i]->PreStep();

    // Box2D clears forces after every Step, so a force acts on exactly one step.
    w.Step(dt, kVelocityIterations, kPositionIterations);
    ++s.steps;

    // Parents first: writing a parent moves its children's nodes.
    for (size_t i = 0; i < s.bodies.size(); ++i) s.bodies[i]->PostStep(s.steps);
    // Handlers run last, outside Box2D's step and with the nodes already at their new poses, so
    // they may create or destroy bodies.
    DeliverTriggers();
}

int64_t Physics2D::stepCount() { return S().steps; }

// Components let go first, because freeing a b2World does not call the destruction listener and
// their pointers would be left dangling. The next use of world() makes a new world.
void Physics2D::Reset() {
    State& s = S();
    for (RigidBody2D* b : s.bodies) b->Forget();
    // The joint's place is cleared separately, since Forget also serves a joint lost with its
    // body, which stays listed to be connected again.
    for (HingeJoint2D* j : s.joints) j->Forget(), j->liveIndex_ = SIZE_MAX;
    for (Collider2D* c : s.colliders) c->Forget();
    s.bodies.clear();
    s.joints.clear();
    s.colliders.clear();
    s.events.clear();
    s.delivering.clear();
    s.ground = nullptr;
    s.world.reset();
    s.accumulator = 0;
    s.steps = 0;
    s.gravity = {0.0f, -9.81f};
    s.bodyOrderDirty = false;
    s.DefaultLayers();
}

// ---- world ----

b2World& Physics2D::world() {
    State& s = S();
    if (!s.world) {
        s.world = std::make_unique<b2World>(b2Vec2(s.gravity.x, s.gravity.y));
        // Box2D keeps plain pointers to the listener. It lives in the state object, which is never
        // destroyed, and so outlasts the world.
        s.world->SetContactListener(&s.listener);
        s.world->SetContactFilter(&s.listener);
        s.world->SetDestructionListener(&s.listener);
    }
    return *s.world;
}

bool Physics2D::hasWorld() { return S().world != nullptr; }

b2Body* Physics2D::groundBody() {
    State& s = S();
    // Made on demand, and dropped by Reset together with the world that owns it.
    if (!s.ground) {
        b2BodyDef def;
        def.type = b2_staticBody;
        s.ground = world().CreateBody(&def);
    }
    return s.ground;
}

void Physics2D::SetGravity(Vec2 g) {
    if (!std::isfinite(g.x) || !std::isfinite(g.y)) {
        Log::Warning("Physics2D::SetGravity: ignoring a non-finite gravity");
        return;
    }
    // Stored even without a world, so that world() can start with it.
    S().gravity = g;
    if (S().world) S().world->SetGravity({g.x, g.y});
}

Vec2 Physics2D::gravity() { return S().gravity; }

// ---- layers ----

void Physics2D::SetLayerName(int layer, std::string name) {
    if (!ValidLayer(layer)) {
        Log::Warning("Physics2D::SetLayerName: no layer " + std::to_string(layer));
        return;
    }
    S().names[static_cast<size_t>(layer)] = std::move(name);
}

const std::string& Physics2D::LayerToName(int layer) {
    static const std::string empty;
    return ValidLayer(layer) ? S().names[static_cast<size_t>(layer)] : empty;
}

int Physics2D::NameToLayer(std::string_view name) {
    // Unnamed layers hold empty strings, so an empty name would match the first of them.
    if (name.empty()) return -1;
    const auto& names = S().names;
    for (int i = 0; i < kLayerCount; ++i)
        if (names[static_cast<size_t>(i)] == name) return i;
    return -1;
}

// With the default names, "Default" and "Hair" give 1 | 256 = 257.
uint32_t Physics2D::GetMask(std::initializer_list<std::string_view> names) {
    uint32_t mask = 0;
    for (std::string_view n : names) {
        int layer = NameToLayer(n);
        if (layer < 0)
            Log::Warning("Physics2D::GetMask: no layer named \"" + std::string(n) + "\"");
        else
            mask |= 1u << layer;
    }
    return mask;
}

void Physics2D::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (!ValidLayer(a) || !ValidLayer(b)) {
        Log::Warning("Physics2D::IgnoreLayerCollision: layers must be 0..31");
        return;
    }
    // Both rows are written to keep the table symmetric: for layers 2 and 5, row 2 gets bit 5 (32)
    // and row 5 gets bit 2 (4).
    auto& m = S().ignore;
    if (ignore) {
        m[static_cast<size_t>(a)] |= 1u << b;
        m[static_cast<size_t>(b)] |= 1u << a;
    } else {
        m[static_cast<size_t>(a)] &= ~(1u << b);
        m[static_cast<size_t>(b)] &= ~(1u << a);
    }
    // Existing contacts between those layers are re-filtered on the next step.
    if (S().world)
        for (b2Body* body = S().world->GetBodyList(); body; body = body->GetNext())
            for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) f->Refilter();
}

bool Physics2D::GetIgnoreLayerCollision(int a, int b) {
    // Checked first, since shifting by a negative count or by 32 and more is undefined.
    if (!ValidLayer(a) || !ValidLayer(b)) return false;
    return (S().ignore[static_cast<size_t>(a)] >> b) & 1u;
}

// ---- queries ----

namespace {
// Box2D reports fixtures whose broad-phase box overlaps the query box, and those boxes are larger
// than the shapes, so Hit makes the exact test. The span must not be empty, because ReportFixture
// writes a result before it checks for room.
class OverlapQuery : public b2QueryCallback {
public:
    OverlapQuery(std::span<Collider2D*> out, uint32_t mask) : out_(out), mask_(mask) {}
    bool ReportFixture(b2Fixture* f) override {
        Collider2D* c = ColliderOf(f);
        if (!c || !((mask_ >> c->layer()) & 1u) || !Hit(f)) return true;
        // A collider is written once even if it is reported again, so count is the number of
        // different colliders.
        if (std::find(out_.begin(), out_.begin() + count, c) == out_.begin() + count) out_[count++] = c;
        // Returning false ends the query once the span is full.
        return static_cast<size_t>(count) < out_.size();
    }
    virtual bool Hit(b2Fixture* f) const = 0;
    int count = 0;

private:
    std::span<Collider2D*> out_;
    uint32_t mask_;
};

class PointQuery final : public OverlapQuery {
public:
    PointQuery(std::span<Collider2D*> out, uint32_t mask, b2Vec2 p) : OverlapQuery(out, mask), p_(p) {}
    bool Hit(b2Fixture* f) const override { return f->TestPoint(p_); }

private:
    b2Vec2 p_;
};

// The circle is held in world coordinates, hence the identity transform on its side, while the
// fixture's shape is placed by its body's transform.
class CircleQuery final : public OverlapQuery {
public:
    CircleQuery(std::span<Collider2D*> out, uint32_t mask, b2Vec2 c, float r) : OverlapQuery(out, mask) {
        circle_.m_p = c;
        circle_.m_radius = r;
        identity_.SetIdentity();
    }
    bool Hit(b2Fixture* f) const override {
        return b2TestOverlap(&circle_, 0, f->GetShape(), 0, identity_, f->GetBody()->GetTransform());
    }

private:
    b2CircleShape circle_;
    b2Transform identity_;
};
}  // namespace

int Physics2D::OverlapPointNonAlloc(Vec2 point, std::span<Collider2D*> results, uint32_t layerMask) {
    // A world is not created just to be asked; without one nothing can overlap.
    if (results.empty() || !S().world) return 0;
    if (!std::isfinite(point.x) || !std::isfinite(point.y)) {
        Log::Warning("Physics2D::OverlapPointNonAlloc: non-finite point");
        return 0;
    }
    PointQuery q(results, layerMask, {point.x, point.y});
    b2AABB box;
    // Far from the origin the epsilon rounds away and the box shrinks to the point itself, which
    // still overlaps the broad-phase boxes around it.
    box.lowerBound = {point.x - b2_epsilon, point.y - b2_epsilon};
    box.upperBound = {point.x + b2_epsilon, point.y + b2_epsilon};
    S().world->QueryAABB(&q, box);
    return q.count;
}

int Physics2D::OverlapCircleNonAlloc(Vec2 center, float radius, std::span<Collider2D*> results, uint32_t layerMask) {
    if (results.empty() || !S().world) return 0;
    if (!std::isfinite(center.x) || !std::isfinite(center.y) || !std::isfinite(radius) || radius < 0) {
        Log::Warning("Physics2D::OverlapCircleNonAlloc: bad circle");
        return 0;
    }
    CircleQuery q(results, layerMask, {center.x, center.y}, radius);
    b2AABB box;
    box.lowerBound = {center.x - radius, center.y - radius};
    box.upperBound = {center.x + radius, center.y + radius};
    S().world->QueryAABB(&q, box);
    return q.count;
}

// One slot makes the query stop at the first hit, so among overlapping colliders the result
// depends on Box2D's visiting order, not on distance or depth.
Collider2D* Physics2D::OverlapPoint(Vec2 point, uint32_t layerMask) {
    Collider2D* one[1] = {nullptr};
    return OverlapPointNonAlloc(point, one, layerMask) ? one[0] : nullptr;
}

// ---- registration ----

void Physics2D::RegisterBody(RigidBody2D* b) {
    AddLive(S().bodies, b, [](RigidBody2D* t) -> size_t& { return t->liveIndex_; });
    S().bodyOrderDirty = true;
}

void Physics2D::UnregisterBody(RigidBody2D* b) {
    // Swap-remove breaks the parents-first order, and bodies below may still hold this one as
    // parentBody_; the next sort renews both.
    if (RemoveLive(S().bodies, b, [](RigidBody2D* t) -> size_t& { return t->liveIndex_; })) S().bodyOrderDirty = true;
}

void Physics2D::RegisterJoint(HingeJoint2D* j) {
    AddLive(S().joints, j, [](HingeJoint2D* t) -> size_t& { return t->liveIndex_; });
}
void Physics2D::UnregisterJoint(HingeJoint2D* j) {
    RemoveLive(S().joints, j, [](HingeJoint2D* t) -> size_t& { return t->liveIndex_; });
}
void Physics2D::RegisterCollider(Collider2D* c) {
    AddLive(S().colliders, c, [](Collider2D* t) -> size_t& { return t->liveIndex_; });
}
void Physics2D::UnregisterCollider(Collider2D* c) {
    RemoveLive(S().colliders, c, [](Collider2D* t) -> size_t& { return t->liveIndex_; });
}

void Physics2D::MarkBodyOrderDirty() { S().bodyOrderDirty = true; }

// Called when a body appears: colliders below it may so far have belonged to a body further up or
// to none. One whose owner is already right is not attached again.
void Physics2D::ReattachCollidersUnder(const RigidBody2D& root) {
    auto& list = S().colliders;
    for (size_t i = 0; i < list.size(); ++i) {
        Collider2D* c = list[i];
        if (!c->node().IsChildOf(&root.node()) || !c->isActiveCollider()) continue;
        if (c->FindBody() != c->owner_) c->Attach();
    }
}

namespace {
// Registered during static initialisation; the variable exists only to make that call happen.
const bool kResetRegistered = ResetRegistry::Register("Physics2D", [] { Physics2D::Reset(); });
}  // namespace

}  // namespace engine
