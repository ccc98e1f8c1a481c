/*
 * Runs tweens from one static pool. The starting calls all go through Add, which fills a free slot
 * and returns a handle made of the slot's index and a serial. Update walks the pool, reads the
 * start value once the delay is over, writes eased values and frees the slot at the end. Handle
 * calls go through Find, which compares serials, so a handle from an earlier tween in a reused
 * slot has no effect.
 */
#include "engine/anim/Tweener.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/core/ResetRegistry.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
// The same drift allowance as the sequence scheduler's timers, so a tween and
// a wait of equal length agree on when the time is up.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

// --- starting ---

TweenHandle Tweener::MoveLocal(Node& node, Vec3 to, float duration) {
    return Add(Target::LocalPosition, node, nullptr, {{to.x, to.y, to.z, 0}}, duration);
}

// The tween is filed under the rectangle's own node, which is what Cancel and IsTweening compare.
TweenHandle Tweener::MoveAnchored(RectTransform& rect, Vec3 to, float duration) {
    return Add(Target::AnchoredPosition, rect.node(), &rect, {{to.x, to.y, to.z, 0}}, duration);
}

TweenHandle Tweener::RotateLocal(Node& node, Vec3 to, float duration) {
    return Add(Target::LocalEuler, node, nullptr, {{to.x, to.y, to.z, 0}}, duration);
}

TweenHandle Tweener::ScaleLocal(Node& node, Vec3 to, float duration) {
    return Add(Target::LocalScale, node, nullptr, {{to.x, to.y, to.z, 0}}, duration);
}

TweenHandle Tweener::ColorTo(Graphic& graphic, Color to, float duration) {
    return Add(Target::GraphicColor, graphic.node(), &graphic, {{to.r, to.g, to.b, to.a}}, duration);
}

TweenHandle Tweener::ColorTo(SpriteRenderer& sprite, Color to, float duration) {
    return Add(Target::SpriteColor, sprite.node(), &sprite, {{to.r, to.g, to.b, to.a}}, duration);
}

// An alpha travels in the first of the four numbers; the other three stay 0 and are not written
// back.
TweenHandle Tweener::FadeTo(CanvasGroup& group, float to, float duration) {
    return Add(Target::GroupAlpha, group.node(), &group, {{to, 0, 0, 0}}, duration);
}

TweenHandle Tweener::FadeTo(Graphic& graphic, float to, float duration) {
    return Add(Target::GraphicAlpha, graphic.node(), &graphic, {{to, 0, 0, 0}}, duration);
}

TweenHandle Tweener::FadeTo(SpriteRenderer& sprite, float to, float duration) {
    return Add(Target::SpriteAlpha, sprite.node(), &sprite, {{to, 0, 0, 0}}, duration);
}

TweenHandle Tweener::Add(Target target, Node& node, Component* part, Value to, float duration) {
    auto free = std::find_if(pool_.begin(), pool_.end(), [](const Tween& t) { return t.serial == 0; });
    if (free == pool_.end()) {
        pool_.emplace_back();
        // Growing may move the storage, so the iterator is taken afresh. Handles hold an index
        // rather than a pointer for the same reason.
        free = pool_.end() - 1;
    }
    Tween& t = *free;
    // Clears the ease, loops, delay and elapsed time left by the slot's previous tween.
    t = Tween{};
    // Serial 0 marks a free slot; skip it when the counter wraps.
    if (nextSerial_ == 0) nextSerial_ = 1;
    t.serial = nextSerial_++;
    t.target = target;
    // NaN, infinite and negative durations become 0, which makes Update write the target as soon
    // as the delay is over.
    t.duration = std::isfinite(duration) ? std::max(duration, 0.0f) : 0.0f;
    t.node = &node;
    t.part = part;
    t.to = to;
    ++active_;
    return TweenHandle(static_cast<uint32_t>(free - pool_.begin()), t.serial);
}

// --- handles ---

Tweener::Tween* Tweener::Find(const TweenHandle& h) {
    // Serial 0 would match a free slot, so it is refused first. The range check covers handles
    // that outlive Clear, which empties the pool.
    if (h.serial_ == 0 || h.slot_ >= pool_.size()) return nullptr;
    Tween& t = pool_[h.slot_];
    return t.serial == h.serial_ ? &t : nullptr;
}

TweenHandle TweenHandle::SetEase(Ease ease) const {
    if (auto* t = Tweener::Find(*this)) t->ease = ease;
    return *this;
}

TweenHandle TweenHandle::SetDelay(float seconds) const {
    // The delay is measured from the tween's start, not from this call, since the elapsed time is
    // left alone.
    if (auto* t = Tweener::Find(*this)) t->delay = std::isfinite(seconds) ? std::max(seconds, 0.0f) : 0.0f;
    return *this;
}

TweenHandle TweenHandle::SetLoops(int count) const {
    if (auto* t = Tweener::Find(*this)) t->loops = std::max(count, 1);
    return *this;
}

bool TweenHandle::active() const { return Tweener::Find(*this) != nullptr; }

// --- queries ---

int Tweener::Cancel(const Node& node) {
    int n = 0;
    for (Tween& t : pool_) {
        if (t.serial != 0 && t.node.get() == &node) {
            // The slot is emptied in place, not erased, so the indices in other handles stay
            // right.
            Free(t);
            ++n;
        }
    }
    return n;
}

bool Tweener::IsTweening(const Node& node) {
    if (active_ == 0) return false;
    return std::any_of(pool_.begin(), pool_.end(),
                       [&](const Tween& t) { return t.serial != 0 && t.node.get() == &node; });
}

int Tweener::activeCount() { return active_; }

void Tweener::Clear() {
    // nextSerial_ is not reset, so handles from before do not match new tweens that take the same
    // slots.
    pool_.clear();
    active_ = 0;
}

// Expects a tween that is alive: each call lowers active_ by one, so freeing a slot twice would
// break the count.
void Tweener::Free(Tween& t) {
    t.serial = 0;
    t.node.Reset();
    t.part.Reset();
    --active_;
}

// --- values ---

bool Tweener::Read(const Tween& t, Value& out) {
    Node* node = t.node.get();
    Component* part = t.part.get();
    if (!node) return false;
    auto vec = [&](Vec3 v) { out = {{v.x, v.y, v.z, 0}}; };
    auto col = [&](Color c) { out = {{c.r, c.g, c.b, c.a}}; };
    // Transform targets need only the node and are answered first; the rest also need their part,
    // so a missing part fails only for them.
    switch (t.target) {
        case Target::LocalPosition: vec(node->transform().localPosition()); return true;
        case Target::LocalEuler: vec(node->transform().localEulerAngles()); return true;
        case Target::LocalScale: vec(node->transform().localScale()); return true;
        default: break;
    }
    if (!part) return false;
    switch (t.target) {
        case Target::AnchoredPosition: vec(static_cast<RectTransform*>(part)->anchoredPosition3D()); return true;
        case Target::GraphicColor: col(static_cast<Graphic*>(part)->color); return true;
        case Target::SpriteColor: col(static_cast<SpriteRenderer*>(part)->color); return true;
        case Target::GroupAlpha: out = {{static_cast<CanvasGroup*>(part)->alpha, 0, 0, 0}}; return true;
        case Target::GraphicAlpha: out = {{static_cast<Graphic*>(part)->color.a, 0, 0, 0}}; return true;
        case Target::SpriteAlpha: out = {{static_cast<SpriteRenderer*>(part)->color.a, 0, 0, 0}}; return true;
        default: return false;
    }
}

// Has no null checks of its own: Update must have confirmed the node, and the part where the
// target uses one, just before.
void Tweener::Write(const Tween& t, const Value& v) {
    Node* node = t.node.get();
    Component* part = t.part.get();
    const Vec3 vec{v.v[0], v.v[1], v.v[2]};
    const Color col{v.v[0], v.v[1], v.v[2], v.v[3]};
    switch (t.target) {
        case Target::LocalPosition: node->transform().SetLocalPosition(vec); break;
        case Target::LocalEuler: node->transform().SetLocalEulerAngles(vec); break;
        case Target::LocalScale: node->transform().SetLocalScale(vec); break;
        case Target::AnchoredPosition: static_cast<RectTransform*>(part)->SetAnchoredPosition3D(vec); break;
        case Target::GraphicColor: static_cast<Graphic*>(part)->color = col; break;
        case Target::SpriteColor: static_cast<SpriteRenderer*>(part)->color = col; break;
        case Target::GroupAlpha: static_cast<CanvasGroup*>(part)->alpha = v.v[0]; break;
        // Only the alpha changes, so red, green and blue set elsewhere during a fade are kept.
        case Target::GraphicAlpha: static_cast<Graphic*>(part)->color.a = v.v[0]; break;
        case Target::SpriteAlpha: static_cast<SpriteRenderer*>(part)->color.a = v.v[0]; break;
    }
}

// --- the frame ---

void Tweener::Update() {
    if (active_ == 0) return;
    const double dt = Time::deltaTime();
    for (Tween& t : pool_) {
        if (t.serial == 0) continue;
        // Transform tweens have a null part by design; for the other targets null means the part
        // was destroyed.
        if (!t.node || (t.target != Target::LocalPosition && t.target != Target::LocalEuler &&
                        t.target != Target::LocalScale && !t.part)) {
            Free(t);  // its node or part is gone
            continue;
        }
        t.elapsed += dt;
        // With a delay of 0.5, an elapsed time of 0.4999995 already counts as over.
        if (t.elapsed + kTimeEpsilon < t.delay) continue;
        if (!t.started) {
            if (!Read(t, t.from)) {
                Free(t);
                continue;
            }
            t.started = true;
        }
        const double run = t.elapsed - t.delay;
        const double length = static_cast<double>(t.duration) * t.loops;
        // The last write is the target itself, not an eased value, so rounding or the shape of the
        // curve cannot leave the tween slightly off.
        if (t.duration <= 0 || run + kTimeEpsilon >= length) {
            Write(t, t.to);
            Free(t);
            continue;
        }
        // Each pass restarts from the start value; a pass boundary reached within
        // the drift allowance counts as crossed.
        const double passes = std::floor((run + kTimeEpsilon) / t.duration);
        // With a duration of 0.5 and 3 loops, a run of 0.7 has 1 full pass behind it and is 0.2 /
        // 0.5 = 0.4 into the second. The max guards against a run just below 0, which the drift
        // allowance lets through.
        const double into = std::max(run - passes * t.duration, 0.0) / t.duration;
        const float f = ApplyEase(t.ease, static_cast<float>(into));
        Value v;
        for (int i = 0; i < 4; ++i) v.v[i] = t.from.v[i] + (t.to.v[i] - t.from.v[i]) * f;
        Write(t, v);
    }
}

namespace {
// The constant exists for its initializer, which gives the reset registry the means to empty the
// pool.
const bool kResetRegistered = ResetRegistry::Register("Tweener", [] { Tweener::Clear(); });
}  // namespace

}  // namespace engine
