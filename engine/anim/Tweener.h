#pragma once
// Tweener: per-node tweens of transforms, UI rectangles, colours and alphas,
// advanced by the frame time once per frame, right after LateUpdate.
//
//   Tweener::MoveLocal(node, {0, 2, 0}, 0.5f).SetEase(Ease::OutBounce).SetDelay(0.2f);
//
// Rules:
// - A tween belongs to a node (for UI parts and sprites: the part's node). It
//   vanishes when the node or the part is destroyed.
// - Tweens keep running while their node is inactive: a panel hidden halfway
//   through a fade still ends at its target and does not hold a stale tween
//   that would block the next one when it is shown again.
// - A tween started during a frame counts that frame's time. It therefore ends
//   no later than a `Seconds` wait of the same length started beside it, so a
//   timer set to the tween's length sees it finished.
// - Angles interpolate as plain numbers: 270 to -90 degrees turns a full turn back.
// - Cancelling leaves the values where they are.
// - Two tweens of the same value both apply, in no promised order: cancel the
//   first before starting the second.
// Storage is a pool reused across tweens: nothing is allocated per frame once
// it has grown to the largest number of tweens alive at once.
#include <cstdint>
#include <vector>

#include "engine/anim/Ease.h"
#include "engine/anim/TweenHandle.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec3.h"

namespace engine {

class CanvasGroup;
class Component;
class Graphic;
class Node;
class RectTransform;
class SpriteRenderer;

class Tweener {
public:
    // Local position (parent space, world units) to `to` over `duration` seconds.
    static TweenHandle MoveLocal(Node& node, Vec3 to, float duration);
    // Anchored position of a UI rectangle (x, y and z, reference pixels) to `to`.
    static TweenHandle MoveAnchored(RectTransform& rect, Vec3 to, float duration);
    // Local Euler angles (degrees) to `to`.
    static TweenHandle RotateLocal(Node& node, Vec3 to, float duration);
    // Local scale to `to`.
    static TweenHandle ScaleLocal(Node& node, Vec3 to, float duration);
    // All four channels of a UI graphic's or a sprite's colour to `to`.
    static TweenHandle ColorTo(Graphic& graphic, Color to, float duration);
    static TweenHandle ColorTo(SpriteRenderer& sprite, Color to, float duration);
    // Alpha (0..1) of a UI group, a UI graphic's colour or a sprite's colour to `to`.
    static TweenHandle FadeTo(CanvasGroup& group, float to, float duration);
    static TweenHandle FadeTo(Graphic& graphic, float to, float duration);
    static TweenHandle FadeTo(SpriteRenderer& sprite, float to, float duration);

    // Ends every tween of the node (not of its children); returns how many.
    static int Cancel(const Node& node);
    // Whether the node has a tween, counting one still in its delay.
    static bool IsTweening(const Node& node);

    // Advances every tween by Time::deltaTime(). Called by the frame loop.
    static void Update();
    // Drops every tween (tests, shutdown).
    static void Clear();
    // Tweens alive, counting those in their delay.
    static int activeCount();

private:
    friend class TweenHandle;

    enum class Target : uint8_t {
        LocalPosition, AnchoredPosition, LocalEuler, LocalScale,
        GraphicColor, SpriteColor, GroupAlpha, GraphicAlpha, SpriteAlpha,
    };
    struct Value {
        float v[4] = {0, 0, 0, 0};
    };
    struct Tween {
        uint32_t serial = 0;  // 0: free slot
        Target target = Target::LocalPosition;
        bool started = false;
        Ease ease = Ease::OutQuart;
        int loops = 1;
        float duration = 0;
        float delay = 0;
        double elapsed = 0;
        Ref<Node> node;
        Ref<Component> part;  // the rectangle, graphic, group or sprite; null for transforms
        Value from, to;
    };

    static TweenHandle Add(Target target, Node& node, Component* part, Value to, float duration);
    static Tween* Find(const TweenHandle& h);
    static bool Read(const Tween& t, Value& out);
    static void Write(const Tween& t, const Value& v);
    static void Free(Tween& t);

    static inline std::vector<Tween> pool_;
    static inline uint32_t nextSerial_ = 1;
    static inline int active_ = 0;
};

}  // namespace engine
