/*
 * Builds the geometry of a sprite or plain rectangle, whole or partly filled. GetGeometry takes
 * the area from drawRect and the visible fraction from effectiveFillAmount, gives up early if
 * either is empty, and then emits a quad for full or straight cuts or a triangle fan for a radial
 * one. Texture coordinates come from each vertex's place in the uncut rect, so a fill crops the
 * picture instead of squeezing it.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
constexpr float kPi = 3.14159265358979f;

// A point on the boundary of the square [-1, 1]^2 in direction `deg`.
Vec2 SquarePoint(float deg) {
    const float a = deg * kPi / 180.0f;
    const float dx = std::cos(a), dy = std::sin(a);
    // Stretches the unit vector until its longer component reaches 1: 30 degrees gives (0.866,
    // 0.5), scaled by 1.155 to about (1, 0.577). The clamp removes rounding overshoot.
    const float t = 1.0f / std::max(std::fabs(dx), std::fabs(dy));
    return {std::clamp(dx * t, -1.0f, 1.0f), std::clamp(dy * t, -1.0f, 1.0f)};
}
}  // namespace

void Image::SetNativeSize() {
    const std::shared_ptr<Sprite>& shown = activeSprite();
    if (!shown) return;
    rectTransform()->sizeDelta = {shown->rect().width, shown->rect().height};
}

float Image::effectiveFillAmount() const {
    float f = type == Type::Filled ? std::clamp(fillAmount, 0.0f, 1.0f) : 1.0f;
    const auto& m = sharedMaterial();
    // Applies whatever the image type: fillAmount 0.8 on a Filled image with a material value of
    // 0.5 shows 0.5.
    if (m && m->HasProperty(FILL_AMOUNT_PROPERTY))
        f = std::min(f, std::clamp(m->GetFloat(FILL_AMOUNT_PROPERTY), 0.0f, 1.0f));
    // A NaN fillAmount is not caught by the clamp; returning 0 draws nothing instead of putting
    // NaN into the vertices.
    return std::isfinite(f) ? f : 0.0f;
}

Rect Image::drawRect() const {
    Rect r = rectTransform()->rect();
    const Sprite* shown = activeSprite().get();
    if (preserveAspect && shown && shown->rect().width > 0 && shown->rect().height > 0 && r.width > 0 &&
        r.height > 0) {
        const float aspect = shown->rect().width / shown->rect().height;
        const Vec2 pivot = rectTransform()->pivot;
        // The rect is wider than the sprite, so its width shrinks and the pivot splits the spare
        // space: 200 by 100 with a square sprite and pivot 0.5 becomes 100 wide, moved right by
        // 50.
        if (r.width / r.height > aspect) {
            const float w = r.height * aspect;
            r.x += (r.width - w) * pivot.x;
            r.width = w;
        } else {
            const float h = r.width / aspect;
            r.y += (r.height - h) * pivot.y;
            r.height = h;
        }
    }
    return r;
}

bool Image::GetGeometry(DrawGeometry& out) {
    ClearGeometry();
    const Rect r = drawRect();
    // Written as negated comparisons so that NaN sizes are rejected too; uvAt later divides by
    // both.
    if (!(r.width > 0) || !(r.height > 0)) return false;
    const float fill = effectiveFillAmount();
    if (fill <= 0.0f) return false;

    const Sprite* shown = activeSprite().get();
    const Texture* tex = shown ? shown->texture().get() : nullptr;
    // Without a usable texture the coordinates span the full 0..1 range.
    Rect uv{0, 0, 1, 1};
    if (tex && tex->width() > 0 && tex->height() > 0) {
        const Rect sr = shown->rect();
        const float tw = static_cast<float>(tex->width()), th = static_cast<float>(tex->height());
        uv = {sr.x / tw, sr.y / th, sr.width / tw, sr.height / th};
    }
    // Texture coordinate of a local point of the drawn rect.
    auto uvAt = [&](Vec2 p) {
        return Vec2{uv.x + (p.x - r.x) / r.width * uv.width, uv.y + (p.y - r.y) / r.height * uv.height};
    };

    // A full image needs only a quad, even when the method is radial.
    if (fill >= 1.0f || fillMethod != FillMethod::Radial360) {
        Rect part = r;
        if (fill < 1.0f && fillMethod == FillMethod::Horizontal) {
            part.width = r.width * fill;
            // The part keeps its reduced width but moves so that its right edge stays on the
            // rect's: width 100 at fill 0.25 starts 75 in.
            if (fillOrigin == ORIGIN_RIGHT) part.x = r.xMax() - part.width;
        } else if (fill < 1.0f && fillMethod == FillMethod::Vertical) {
            part.height = r.height * fill;
            if (fillOrigin == ORIGIN_TOP) part.y = r.yMax() - part.height;
        }
        const Vec2 a = uvAt({part.x, part.y}), b = uvAt({part.xMax(), part.yMax()});
        AddQuad(part, {a.x, a.y, b.x - a.x, b.y - a.y});
    } else {
        // A fan from the centre: the start of the sweep, every corner passed, the end.
        static constexpr std::array<float, 4> kOriginDeg{-90.0f, 0.0f, 90.0f, 180.0f};
        const float start = kOriginDeg[static_cast<size_t>(std::clamp(fillOrigin, 0, 3))];
        const float sweep = fill * 360.0f;
        const float dir = fillClockwise ? -1.0f : 1.0f;
        std::array<float, 4> corners{};  // distance along the sweep to each corner
        for (int k = 0; k < 4; ++k) {
            const float c = 45.0f + 90.0f * static_cast<float>(k);
            // Angle travelled from the start to this corner in the sweep's direction, wrapped into
            // 0..360. Clockwise from the bottom (start -90), the corner at 45 gives -135, hence
            // 225.
            float d = std::fmod((c - start) * dir, 360.0f);
            if (d < 0) d += 360.0f;
            corners[static_cast<size_t>(k)] = d;
        }
        // The fan needs its corners in the order the sweep meets them, which for a clockwise sweep
        // is not the order computed.
        std::sort(corners.begin(), corners.end());
        const Vec2 centre{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
        auto toLocal = [&](Vec2 sq) { return Vec2{centre.x + sq.x * r.width * 0.5f, centre.y + sq.y * r.height * 0.5f}; };
        positions_.push_back(centre);
        positions_.push_back(toLocal(SquarePoint(start)));
        // Strict bounds avoid a duplicate point where a corner coincides with the start or end.
        // Half a clockwise sweep from the bottom covers 180 degrees and passes the corners at 45
        // and 135, giving five points and three triangles.
        for (float d : corners)
            if (d > 0.0f && d < sweep) positions_.push_back(toLocal(SquarePoint(start + dir * d)));
        positions_.push_back(toLocal(SquarePoint(start + dir * sweep)));
        for (const Vec2& p : positions_) uvs_.push_back(uvAt(p));
        for (int i = 1; i + 1 < static_cast<int>(positions_.size()); ++i) {
            triangles_.insert(triangles_.end(), {0, i, i + 1});
        }
    }
    Emit(out);
    out.texture = tex;
    ApplyColor(out);
    return true;
}

}  // namespace engine
