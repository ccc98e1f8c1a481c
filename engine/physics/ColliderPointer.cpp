#include "engine/physics/ColliderPointer.h"

#include <array>
#include <limits>
#include <utility>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/core/ResetRegistry.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ColliderPointerHandler.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/SortingLayers.h"

namespace engine {
namespace {

Ref<Node> hovered_;
Ref<Node> pressed_;

template <class F>
void Deliver(Node* n, F&& f) {
    if (!n) return;
    // Handlers may change the node's components: walk by index.
    for (size_t i = 0; i < n->components().size(); ++i) {
        Component* c = n->components()[i].get();
        if (!c->isActiveAndEnabled()) continue;
        if (auto* h = dynamic_cast<ColliderPointerHandler*>(c)) f(*h);
    }
}

// Where the node's drawable is drawn: its layer's drawing rank (not its id), then its order;
// a node without one sits behind every drawn one.
std::pair<int, int> DrawPlace(const Node& node) {
    const Drawable* d = node.GetComponentInChildren<Drawable>();
    if (!d) return {std::numeric_limits<int>::min(), 0};
    return {SortingLayers::Rank(d->sortingLayerID), d->sortingOrder};
}

// Colliders drawn in front win: by the node's drawable sorting, then by the last found.
Node* TopmostAt(Vec2 world) {
    std::array<Collider2D*, 32> hits{};
    const int n = Physics2D::OverlapPointNonAlloc(world, hits);
    Node* best = nullptr;
    std::pair<int, int> bestPlace;
    for (int i = 0; i < n; ++i) {
        Node* node = &hits[static_cast<size_t>(i)]->node();
        const std::pair<int, int> place = DrawPlace(*node);
        if (!best || place >= bestPlace) best = node, bestPlace = place;
    }
    return best;
}

const bool kResetRegistered = ResetRegistry::Register("ColliderPointer", [] { ColliderPointer::Reset(); });

}  // namespace

void ColliderPointer::Update() {
    Camera* cam = Camera::main();
    Node* now = nullptr;
    if (cam) {
        const Vec2 screen = Input::mousePosition();
        const Vec3 w = cam->ScreenToWorldPoint({screen.x, screen.y, 0});
        now = TopmostAt({w.x, w.y});
    }
    Node* before = hovered_.get();
    if (before != now) {
        Deliver(before, [](ColliderPointerHandler& h) { h.OnMouseExit(); });
        hovered_ = now;
        Deliver(now, [](ColliderPointerHandler& h) { h.OnMouseEnter(); });
    }
    // Down before over, so that a press and its release in one frame (a quick tap on a slow
    // frame) reach the handler as down, over, up: a click like any other.
    const bool pressedNow = Input::GetMouseButtonDown(0) && now;
    if (pressedNow) {
        pressed_ = now;
        Deliver(now, [](ColliderPointerHandler& h) { h.OnMouseDown(); });
    }
    Deliver(now, [](ColliderPointerHandler& h) { h.OnMouseOver(); });
    if (!pressedNow && Input::GetMouseButton(0))
        Deliver(pressed_.get(), [](ColliderPointerHandler& h) { h.OnMouseDrag(); });
    if (Input::GetMouseButtonUp(0)) {
        Node* p = pressed_.get();
        pressed_.Reset();
        Deliver(p, [](ColliderPointerHandler& h) { h.OnMouseUp(); });
        if (p && p == hovered_.get()) Deliver(p, [](ColliderPointerHandler& h) { h.OnMouseUpAsButton(); });
    }
}

Node* ColliderPointer::hovered() { return hovered_.get(); }
Node* ColliderPointer::pressed() { return pressed_.get(); }

void ColliderPointer::Reset() {
    hovered_.Reset();
    pressed_.Reset();
}

}  // namespace engine
