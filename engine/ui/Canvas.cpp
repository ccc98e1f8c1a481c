/*
 * Fits a UI tree to the output and keeps the list of enabled canvases. Refresh is the centre of
 * it: it takes the output size and scaleFactor(), then writes the root node's size, scale and
 * position. Nested canvases defer to their root for scale and size. The list holds plain pointers,
 * so both disabling and destruction must take a canvas out of it.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/core/Node.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTree.h"

namespace engine {

namespace {
std::vector<Canvas*>& List() {
    static std::vector<Canvas*> list;
    return list;
}
uint64_t g_serial = 0;
}  // namespace

const std::vector<Canvas*>& Canvas::all() { return List(); }

Vec2 Canvas::ScreenSize() {
    int w = 0, h = 0;
    Camera::ScreenSize(w, h);
    // At least 1 pixel each way, so the ratios and logarithms taken from this size stay finite.
    return {static_cast<float>(std::max(w, 1)), static_cast<float>(std::max(h, 1))};
}

bool Canvas::isRootCanvas() const {
    for (const Node* n = node().parent(); n; n = n->parent())
        if (n->GetComponent<Canvas>()) return false;
    return true;
}

Canvas* Canvas::rootCanvas() const {
    Canvas* top = const_cast<Canvas*>(this);
    for (const Node* n = node().parent(); n; n = n->parent())
        if (auto* c = n->GetComponent<Canvas>()) top = c;
    return top;
}

float Canvas::scaleFactor() const {
    const Canvas* root = rootCanvas();
    // Recurses once at most, because the root's rootCanvas() is itself.
    if (root != this) return root->scaleFactor();
    float s = 1.0f;
    if (scaleMode == ScaleMode::ConstantPixelSize) {
        s = constantScaleFactor;
    } else if (referenceResolution.x > 0 && referenceResolution.y > 0 && scaleMode == ScaleMode::Expand) {
        const Vec2 screen = ScreenSize();
        s = std::min(screen.x / referenceResolution.x, screen.y / referenceResolution.y);
    } else if (referenceResolution.x > 0 && referenceResolution.y > 0) {
        const Vec2 screen = ScreenSize();
        const float lw = std::log2(screen.x / referenceResolution.x);
        const float lh = std::log2(screen.y / referenceResolution.y);
        const float m = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
        // Averages the two ratios as powers of two: a 3840 x 1080 output against 1920 x 1080 has
        // logs 1 and 0, so a match of 0.5 gives 2^0.5, about 1.41.
        s = std::exp2(lw + (lh - lw) * m);
    }
    // Callers divide by this, so a zero, negative or non-finite scale falls back to 1.
    return std::isfinite(s) && s > 1e-6f ? s : 1.0f;
}

Vec2 Canvas::size() const {
    const Canvas* root = rootCanvas();
    const float s = root->scaleFactor();
    const Vec2 screen = ScreenSize();
    return {screen.x / s, screen.y / s};
}

RectTransform* Canvas::rectTransform() const {
    RectTransform* rt = node().GetComponent<RectTransform>();
    if (!rt) rt = node().AddComponent<RectTransform>();
    // Worked out again on each call, since the node may have been moved under or out of another
    // canvas.
    rt->canvasRoot_ = isRootCanvas();
    return rt;
}

void Canvas::Refresh() const {
    RectTransform* rt = rectTransform();
    if (!rt->canvasRoot_) return;
    const Vec2 screen = ScreenSize();
    const float s = scaleFactor();
    rt->pivot = {0.5f, 0.5f};
    rt->anchorMin = rt->anchorMax = {0.5f, 0.5f};
    rt->sizeDelta = {screen.x / s, screen.y / s};
    Transform& t = transform();
    const Vec3 want{screen.x * 0.5f, screen.y * 0.5f, 0.0f};
    Vec3 scale{s, s, 1.0f};
    if (Node* p = node().parent()) {
        const Vec3 ps = p->transform().lossyScale();
        // The scale set below is local, so the parent's is divided out: s = 3 under a parent
        // scaled by 2 gives 1.5. A zero parent axis is skipped to avoid dividing by it.
        scale = {ps.x != 0 ? s / ps.x : s, ps.y != 0 ? s / ps.y : s, ps.z != 0 ? 1.0f / ps.z : 1.0f};
    }
    // A screen-space canvas is never rotated.
    const Quat& q = t.rotation();
    if (q.x != 0 || q.y != 0 || q.z != 0) t.SetRotation(Quat{});
    if (!(t.localScale() == scale)) t.SetLocalScale(scale);
    const Vec3 pos = t.position();
    // The small tolerance keeps rounding in the world position from causing a write on every
    // refresh.
    if (std::fabs(pos.x - want.x) > 1e-4f || std::fabs(pos.y - want.y) > 1e-4f || pos.z != want.z) t.SetPosition(want);
}

void Canvas::ForceUpdateCanvases() { UiTree::Layout(); }

void Canvas::Awake() { Refresh(); }

void Canvas::OnEnable() {
    auto& list = List();
    if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
    // A new serial on every enabling puts a re-enabled canvas after its equals.
    serial_ = ++g_serial;
    Renderer::SetOverlayHook(&UiTree::Draw);
}

void Canvas::OnDisable() { Unlist(); }
Canvas::~Canvas() { Unlist(); }

void Canvas::Unlist() {
    auto& list = List();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

}  // namespace engine
