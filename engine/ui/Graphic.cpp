/*
 * Supplies what UI draw items share: a material that is cloned on demand, lookup of the rect and
 * canvas, and the geometry buffers. A derived GetGeometry is expected to clear the buffers, append
 * to them, and hand them over through Emit and ApplyColor.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/Node.h"
#include "engine/render/Material.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Graphic::SetSharedMaterial(std::shared_ptr<Material> m) {
    sharedMaterial_ = std::move(m);
    ownsMaterial_ = false;
}

Material* Graphic::material() {
    // Cloning once keeps changes made through the result away from other holders of the shared
    // material; later calls return the same copy until SetSharedMaterial resets the flag.
    if (!ownsMaterial_) {
        sharedMaterial_ = sharedMaterial_ ? sharedMaterial_->Clone() : std::make_shared<Material>();
        ownsMaterial_ = true;
    }
    return sharedMaterial_.get();
}

RectTransform* Graphic::rectTransform() const {
    RectTransform* rt = node().GetComponent<RectTransform>();
    return rt ? rt : node().AddComponent<RectTransform>();
}

Canvas* Graphic::canvas() const { return node().GetComponentInParent<Canvas>(); }

// Called for its side effect: it adds the RectTransform if the node has none.
void Graphic::Awake() { rectTransform(); }

bool Graphic::HitTest(Vec2 p) const { return rectTransform()->Contains(p); }

void Graphic::ApplyColor(DrawGeometry& out) const {
    out.color = color.To32();
    if (sharedMaterial_ && sharedMaterial_->hasTint()) {
        out.hasTint = true;
        out.tint = sharedMaterial_->tint32();
    }
    out.warnedInvalid = const_cast<bool*>(&warnedInvalid_);
}

void Graphic::Emit(DrawGeometry& out) const {
    out.positions2 = positions_;
    out.uvs = uvs_;
    out.triangles = triangles_;
}

void Graphic::ClearGeometry() {
    positions_.clear();
    uvs_.clear();
    triangles_.clear();
}

void Graphic::AddQuad(Rect r, Rect uv) {
    // Indices start after the vertices already present, so quads can be appended: a second quad
    // has b = 4 and triangles 4,5,6 and 4,6,7.
    const int b = static_cast<int>(positions_.size());
    positions_.insert(positions_.end(), {{r.x, r.y}, {r.xMax(), r.y}, {r.xMax(), r.yMax()}, {r.x, r.yMax()}});
    uvs_.insert(uvs_.end(), {{uv.x, uv.y}, {uv.xMax(), uv.y}, {uv.xMax(), uv.yMax()}, {uv.x, uv.yMax()}});
    triangles_.insert(triangles_.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
}

}  // namespace engine
