/*
 * Turns list entries into engine tweens on this node. PerformTween filters the request, starts a
 * tween for each flagged property that differs from its target, and passes it to Finish, which
 * sets the easing, delay and loops and raises performEvents_. That flag then decides whether timed
 * sequences are started for the begin and completion callbacks. The part references that moves and
 * fades rely on are cached by LookUpParts, which OnEnable runs before it performs anything.
 */
#include "src/presentation/TweenAnimator.h"

#include <cmath>

#include "engine/anim/Tweener.h"
#include "engine/core/Node.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace hairsalon {

using engine::Color;
using engine::Tweener;
using engine::Vec3;

namespace {

// Compared with a sum of squares, so it stands for a distance of 0.00001. A move of 0.001 gives
// 0.000001 and counts as a difference.
constexpr float kMinSquaredDifference = 1e-10f;

bool Differs(Vec3 a, Vec3 b) {
    Vec3 d = a - b;
    return d.x * d.x + d.y * d.y + d.z * d.z >= kMinSquaredDifference;
}

bool Differs(Color a, Color b) {
    float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
    return dr * dr + dg * dg + db * db + da * da >= kMinSquaredDifference;
}

bool AlphaDiffers(float a, float b) { return std::fabs(a - b) > TweenAnimator::TOLERANCE; }

}  // namespace

void TweenAnimator::OnEnable() {
    // Must come before the loop: PerformTween chooses between an anchored and a local move by the
    // cached rect_.
    LookUpParts();
    // By index, not by iterator: a performed entry's events may touch the list.
    for (size_t i = 0; i < data.size(); ++i)
        if (data[i].performOnEnable) PerformTween(static_cast<int>(i));
}

void TweenAnimator::LookUpParts() {
    rect_ = GetComponent<engine::RectTransform>();
    sprite_ = GetComponent<engine::SpriteRenderer>();
    image_ = GetComponent<engine::Image>();
    group_ = GetComponent<engine::CanvasGroup>();
}

bool TweenAnimator::IsObjectTweening() const { return Tweener::IsTweening(node()); }

void TweenAnimator::PerformTween(int index) {
    // Only Finish raises this again, so an entry whose targets are already met starts no tween and
    // fires no callbacks, yet still becomes the current entry at the end.
    performEvents_ = false;
    if (index < 0 || static_cast<size_t>(index) >= data.size()) return;
    // A copy: the events started below may edit the list.
    const TweenData d = data[static_cast<size_t>(index)];
    // This also holds between entries performed on enable: once one has started a tween, a later
    // one gets through only with doNotWaitForComplete.
    if (IsObjectTweening() && !d.doNotWaitForComplete) return;
    if (!node().activeInHierarchy()) return;
    // An interrupting entry also drops the callbacks still waiting from the entry before it, so
    // they can't fire in the middle of this one.
    if (d.doNotWaitForComplete) {
        Tweener::Cancel(node());
        CancelTween();
    }

    engine::Transform& tf = transform();
    if (d.move) {
        engine::RectTransform* rect = rect_.get();
        if (rect) {
            // A UI element's present z is taken as 0, so a target with z != 0 always moves.
            Vec3 a = rect->anchoredPosition3D();
            if (Differs({a.x, a.y, 0}, d.position)) Finish(Tweener::MoveAnchored(*rect, d.position, d.duration), d);
        } else if (Differs(tf.localPosition(), d.position)) {
            Finish(Tweener::MoveLocal(node(), d.position, d.duration), d);
        }
    }
    if (d.rotate && Differs(tf.localEulerAngles(), d.rotation))
        Finish(Tweener::RotateLocal(node(), d.rotation, d.duration), d);
    if (d.changeScale && Differs(tf.localScale(), d.scale))
        Finish(Tweener::ScaleLocal(node(), d.scale, d.duration), d);
    if (d.changeColor) StartColorTween(d);
    if (d.changeAlpha) StartAlphaTweens(d);

    if (performEvents_) {
        const size_t i = static_cast<size_t>(index);
        // Both waits are counted from now. With a delay of 0.5 and a duration of 1, the begin
        // callbacks run at 0.5 s and the completion callbacks at 1.5 s; loopCount doesn't enter
        // into it. A missing begin list is caught here, a missing completion list in InvokeAfter.
        if (i < customBeginEvents.size() && d.performBeginEvent)
            pendingBegin_ = StartSequence(InvokeAfter(d.delay, EventKind::Begin, index));
        if (d.performCompleteEvent)
            pendingComplete_ =
                StartSequence(InvokeAfter(static_cast<double>(d.duration) + d.delay, EventKind::Complete, index));
    }
    currentTween_ = index;
}

void TweenAnimator::StartColorTween(const TweenData& d) {
    // Looked up afresh: colour parts may come and go after enabling.
    auto* image = GetComponent<engine::Image>();
    auto* sprite = GetComponent<engine::SpriteRenderer>();
    const Color target = Color::From32(d.color);
    // An image is coloured only if the object also has a RectTransform; without that pair the
    // sprite is used, if there is one.
    if (GetComponent<engine::RectTransform>() && image) {
        if (Differs(image->color, target)) Finish(Tweener::ColorTo(*image, target, d.duration), d);
    } else if (sprite) {
        if (Differs(sprite->color, target)) Finish(Tweener::ColorTo(*sprite, target, d.duration), d);
    }
}

void TweenAnimator::StartAlphaTweens(const TweenData& d) {
    // The group and the element's own alpha are independent: a panel with
    // both fades twice over.
    if (auto* group = group_.get(); group && AlphaDiffers(group->alpha, d.alpha))
        Finish(Tweener::FadeTo(*group, d.alpha, d.duration), d);
    auto* image = image_.get();
    auto* sprite = sprite_.get();
    if (rect_ && image && AlphaDiffers(image->color.a, d.alpha))
        Finish(Tweener::FadeTo(*image, d.alpha, d.duration), d);
    else if (sprite && AlphaDiffers(sprite->color.a, d.alpha))
        Finish(Tweener::FadeTo(*sprite, d.alpha, d.duration), d);
}

// Call this only for a tween that has really been started, since it also tells PerformTween that
// there is something to announce.
void TweenAnimator::Finish(const engine::TweenHandle& tween, const TweenData& d) {
    tween.SetEase(d.easeType).SetDelay(d.delay).SetLoops(d.loopCount);
    performEvents_ = true;
}

// Holds the index across the wait and picks the list afterwards, so entries added or removed
// meanwhile do no harm; an index past the end by then simply runs nothing.
engine::Sequence TweenAnimator::InvokeAfter(double seconds, EventKind kind, int index) {
    co_await engine::Seconds{seconds};
    auto& lists = kind == EventKind::Begin ? customBeginEvents : customCompleteEvents;
    const size_t i = static_cast<size_t>(index);
    // Re-checked each call: a callback may change the lists.
    for (size_t k = 0; i < lists.size() && k < lists[i].size(); ++k) {
        // Called through a copy, because the callback may change the list and so destroy the
        // stored function while it is running.
        std::function<void()> event = lists[i][k];
        if (event) event();
    }
}

// The callbacks run on their own timers, so stopping the tweens alone would still let them fire.
// The index of the last performed entry is left as it was.
void TweenAnimator::CancelTween() {
    Tweener::Cancel(node());
    StopSequence(pendingBegin_);
    StopSequence(pendingComplete_);
    pendingBegin_ = {};
    pendingComplete_ = {};
}

// Writes into the entry in place and leaves its flags, timing and easing alone. With an empty list
// the state is returned but stored nowhere; with an index outside a filled list the result is a
// default TweenData.
TweenData TweenAnimator::CollectCurrentData(int index) {
    LookUpParts();
    TweenData fresh;
    TweenData* d = &fresh;
    if (!data.empty()) {
        if (index < 0 || static_cast<size_t>(index) >= data.size()) return fresh;
        d = &data[static_cast<size_t>(index)];
    }
    engine::Transform& tf = transform();
    if (auto* rect = rect_.get()) {
        Vec3 a = rect->anchoredPosition3D();
        d->position = {a.x, a.y, 0};
    } else {
        d->position = tf.localPosition();
    }
    d->rotation = tf.localEulerAngles();
    d->scale = tf.localScale();
    if (auto* sprite = sprite_.get()) d->color = sprite->color.To32();
    if (auto* image = image_.get()) d->alpha = image->color.a;
    // Read last, so the group's alpha wins over the image's when the object has both.
    if (auto* group = group_.get()) d->alpha = group->alpha;
    return *d;
}

void TweenAnimator::ApplyCurrentData(int index) {
    LookUpParts();
    if (index < 0 || static_cast<size_t>(index) >= data.size()) return;
    const TweenData& d = data[static_cast<size_t>(index)];
    engine::Transform& tf = transform();
    if (d.move) {
        // The element keeps its present z; only x and y come from the entry.
        if (auto* rect = rect_.get())
            rect->SetAnchoredPosition3D({d.position.x, d.position.y, rect->anchoredPosition3D().z});
        else
            tf.SetLocalPosition(d.position);
    }
    if (d.changeScale) tf.SetLocalScale(d.scale);
    if (d.rotate) tf.SetLocalEulerAngles(d.rotation);
    // The order matters: the converted colour brings its own alpha, which the entry's separate
    // alpha must then replace when both flags are set.
    auto apply = [&](Color& c) {
        if (d.changeColor) c = Color::From32(d.color);
        if (d.changeAlpha) c.a = d.alpha;
    };
    if (auto* sprite = sprite_.get()) apply(sprite->color);
    if (auto* image = image_.get()) apply(image->color);
    if (auto* group = group_.get(); group && d.changeAlpha) group->alpha = d.alpha;
}

}  // namespace hairsalon
