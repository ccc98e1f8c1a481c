/*
 * Walks the node trees under the canvases to lay them out, list their graphics and then draw or
 * hit-test that list. Draw and Raycast both start from Collect, which runs Layout first, so they
 * work on current positions and the same order: Draw goes through the list forwards, Raycast
 * backwards. The order and the items live in two file-level vectors that are refilled on each
 * pass, so a reference handed out earlier shows the new contents.
 */
#include "engine/ui/UiTree.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

std::vector<Canvas*> g_order;
std::vector<UiItem> g_items;

// Counts the canvases above this one. BuildOrder uses it to put a nested canvas after its parent
// when their sortingOrder is equal.
int NestingDepth(const Canvas& c) {
    int d = 0;
    for (const Node* n = c.node().parent(); n; n = n->parent())
        if (n->GetComponent<Canvas>()) ++d;
    return d;
}

// Every Canvas above is enabled (a disabled one hides its subtree).
bool AncestorsShown(const Canvas& c) {
    for (const Node* n = c.node().parent(); n; n = n->parent())
        for (auto& comp : n->components())
            if (auto* k = dynamic_cast<Canvas*>(comp.get()); k && !k->enabled()) return false;
    return true;
}

void BuildOrder() {
    g_order.clear();
    for (Canvas* c : Canvas::all()) {
        if (!c->isActiveAndEnabled()) continue;
        // A nested canvas that does not override sorting is drawn within its parent canvas's walk,
        // so listing it here would draw it twice.
        if (!c->isRootCanvas() && !c->overrideSorting) continue;
        if (!AncestorsShown(*c)) continue;
        g_order.push_back(c);
    }
    // Enable serials are unique, so the order is total: a plain sort (no temporary buffer).
    std::sort(g_order.begin(), g_order.end(), [](const Canvas* a, const Canvas* b) {
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        const int da = NestingDepth(*a), db = NestingDepth(*b);
        if (da != db) return da < db;
        return a->enableSerial() < b->enableSerial();
    });
}

void FitSizes(Node& n) {
    if (!n.activeInHierarchy()) return;
    // Children go first so that a parent's fitter runs after the sizes below it have been settled.
    for (int i = 0; i < n.childCount(); ++i) FitSizes(*n.GetChild(i));
    for (auto& c : n.components())
        if (auto* f = dynamic_cast<ContentSizeFitter*>(c.get()); f && f->enabled()) f->Fit();
}

void Place(Node& n) {
    if (!n.activeInHierarchy()) return;
    // The order matters: this node is synced before its layout groups run, and the groups run
    // before the children are visited, so each child is synced after its parent's group has had
    // its say.
    if (auto* rt = n.GetComponent<RectTransform>()) rt->Sync();
    for (auto& c : n.components())
        if (auto* g = dynamic_cast<LayoutGroup*>(c.get()); g && g->enabled()) g->SetLayout();
    for (int i = 0; i < n.childCount(); ++i) Place(*n.GetChild(i));
}

struct State {
    float alpha = 1.0f;
    bool blocks = true;
    bool interactable = true;
    bool clipped = false;
    Rect clip;
};

// Groups combine downwards: alpha 0.5 under 0.5 gives 0.25. With ignoreParentGroups the inherited
// state is replaced, so the same group gives 0.5. The clip is left alone either way.
void ApplyGroups(const Node& n, State& st) {
    for (auto& c : n.components()) {
        auto* g = dynamic_cast<CanvasGroup*>(c.get());
        if (!g || !g->enabled()) continue;
        if (g->ignoreParentGroups) {
            st.alpha = g->alpha;
            st.blocks = g->blocksRaycasts;
            st.interactable = g->interactable;
        } else {
            st.alpha *= g->alpha;
            st.blocks = st.blocks && g->blocksRaycasts;
            st.interactable = st.interactable && g->interactable;
        }
    }
}

Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    // Rectangles that do not meet get size zero instead of a negative one: x spans 0 to 10 and 20
    // to 30 give 10 - 20, raised to 0.
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// State is passed by value, so what one branch changes does not reach its siblings. batchRoot is
// true just for the canvas node the walk starts from, which must not be stopped by its own
// overrideSorting.
void Visit(Node& n, Canvas* canvas, State st, bool batchRoot) {
    if (!n.activeInHierarchy()) return;
    if (!batchRoot) {
        for (auto& c : n.components())
            if (auto* k = dynamic_cast<Canvas*>(c.get()); k && (!k->enabled() || k->overrideSorting)) return;
    }
    ApplyGroups(n, st);
    // Masks change this copy and not st, so a mask clips the children but not graphics on its own
    // node.
    State below = st;
    for (auto& c : n.components()) {
        if (auto* g = dynamic_cast<Graphic*>(c.get())) {
            if (g->enabled()) g_items.push_back({g, canvas, st.alpha, st.blocks, st.interactable, st.clipped, st.clip});
        } else if (auto* m = dynamic_cast<RectMask2D*>(c.get()); m && m->enabled()) {
            if (auto* rt = n.GetComponent<RectTransform>()) {
                const Rect r = rt->ScreenRect();
                below.clip = below.clipped ? Intersect(below.clip, r) : r;
                below.clipped = true;
            }
        }
    }
    for (int i = 0; i < n.childCount(); ++i) Visit(*n.GetChild(i), canvas, below, false);
}

// The groups above a nested canvas apply to it too.
State StateAbove(const Canvas& c) {
    // A nested canvas starts its own walk, so the group state its ancestors would have passed down
    // is worked out here by climbing the parents. The clip stays unset.
    State st;
    if (Node* p = c.node().parent()) {
        st.alpha = CanvasGroup::AlphaAt(*p);
        st.interactable = CanvasGroup::AllowsInteraction(*p);
        for (const Node* n = p; n; n = n->parent()) {
            bool stop = false;
            for (auto& comp : n->components()) {
                auto* g = dynamic_cast<CanvasGroup*>(comp.get());
                if (!g || !g->enabled()) continue;
                st.blocks = st.blocks && g->blocksRaycasts;
                stop = stop || g->ignoreParentGroups;
            }
            // Checked after the whole node, so the group that ignores its parents still counts
            // itself.
            if (stop) break;
        }
    }
    return st;
}

}  // namespace

const std::vector<Canvas*>& UiTree::DrawOrder() {
    BuildOrder();
    return g_order;
}

void UiTree::Layout() {
    BuildOrder();
    for (Canvas* c : g_order) {
        // FitSizes and Place do not stop at nested canvases, so starting from the roots covers
        // those too.
        if (!c->isRootCanvas()) continue;
        c->Refresh();
        FitSizes(c->node());
        Place(c->node());
    }
}

const std::vector<UiItem>& UiTree::Collect() {
    Layout();
    g_items.clear();
    for (Canvas* c : g_order) Visit(c->node(), c, c->isRootCanvas() ? State{} : StateAbove(*c), true);
    return g_items;
}

void UiTree::Draw(Renderer& renderer) {
    const std::vector<UiItem>& items = Collect();
    for (const UiItem& it : items) {
        // Tested before GetGeometry, so a hidden graphic does not build geometry, such as a text's
        // texture.
        if (it.alpha <= 0.0f) continue;
        DrawGeometry g;
        if (!it.graphic->GetGeometry(g)) continue;
        // An alpha of 200 under a group alpha of 0.5 becomes 100. The clamp keeps the product
        // within a byte.
        if (it.alpha < 1.0f) g.color.a = static_cast<uint8_t>(std::lround(g.color.a * std::clamp(it.alpha, 0.0f, 1.0f)));
        if (g.color.a == 0 && !g.hasTint) continue;
        renderer.DrawOverlay(g, it.graphic->transform().localToWorld(), it.clipped ? &it.clip : nullptr,
                             it.graphic->node().name);
    }
}

void UiTree::Raycast(Vec2 p, std::vector<Graphic*>& out) {
    out.clear();
    const std::vector<UiItem>& items = Collect();
    // Items are stored back to front, so going backwards puts the topmost hit first in out.
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        if (!it->blocksRaycasts || !it->canvas->raycasting || !it->graphic->raycastTarget) continue;
        if (it->clipped && !(p.x >= it->clip.x && p.x <= it->clip.xMax() && p.y >= it->clip.y && p.y <= it->clip.yMax()))
            continue;
        if (it->graphic->HitTest(p)) out.push_back(it->graphic);
    }
}

}  // namespace engine
