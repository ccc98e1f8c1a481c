/*
 * Builds the quads that show a texture region over the element's rect. GetGeometry() cuts the u
 * and v ranges separately with Cut() and adds one quad for every pair of pieces, so each quad
 * stays within a single repeat of the texture.
 */
#include "engine/ui/RawImage.h"

#include <cmath>

#include "engine/render/Texture.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void RawImage::SetNativeSize() {
    if (texture) rectTransform()->sizeDelta = {static_cast<float>(texture->width()), static_cast<float>(texture->height())};
}

namespace {
// Cuts [a, b] (a texture coordinate range, possibly beyond [0, 1]) at whole numbers: each piece is
// (fraction of the quad from, to, uv from, uv to) with the uvs inside [0, 1].
struct Piece {
    float t0, t1, u0, u1;
};
int Cut(float a, float b, Piece* out, int max) {
    // Returning here also keeps span, a divisor below, from being zero.
    if (!std::isfinite(a) || !std::isfinite(b) || a == b) {
        out[0] = {0, 1, 0, 0};
        return 1;
    }
    const bool flip = b < a;
    const float lo = flip ? b : a, hi = flip ? a : b;
    if (lo >= 0.0f && hi <= 1.0f) {
        out[0] = {0, 1, a, b};
        return 1;
    }
    const float span = hi - lo;
    if (std::ceil(hi) - std::floor(lo) > static_cast<float>(max)) {
        out[0] = {0, 1, 0, 1};
        return 1;
    }
    int n = 0;
    // The range 0.5 to 2.25 gives u 0.5 to 1, 0 to 1 and 0 to 0.25, split at about 0.29 and 0.86
    // of the quad. The n < max test also ends the loop where floats are too large for cell + 1 to
    // differ from cell.
    for (float x = lo; x < hi && n < max;) {
        const float cell = std::floor(x);
        const float end = std::min(hi, cell + 1.0f);
        const float t0 = (x - lo) / span, t1 = (end - lo) / span;
        const float u0 = x - cell, u1 = end - cell;
        // A reversed range is mirrored: both the place in the quad and the u direction turn round.
        out[n++] = flip ? Piece{1 - t1, 1 - t0, u1, u0} : Piece{t0, t1, u0, u1};
        x = end;
    }
    return n;
}
}  // namespace

bool RawImage::GetGeometry(DrawGeometry& out) {
    ClearGeometry();
    const Rect r = rectTransform()->rect();
    // Written as a negation so that a NaN size is refused too.
    if (!(r.width > 0) || !(r.height > 0)) return false;
    Piece px[MAX_TILES], py[MAX_TILES];
    const int nx = Cut(uvRect.x, uvRect.xMax(), px, MAX_TILES);
    const int ny = Cut(uvRect.y, uvRect.yMax(), py, MAX_TILES);
    for (int j = 0; j < ny; ++j) {
        for (int i = 0; i < nx; ++i) {
            const Piece& a = px[i];
            const Piece& b = py[j];
            const Rect part{r.x + r.width * a.t0, r.y + r.height * b.t0, r.width * (a.t1 - a.t0),
                            r.height * (b.t1 - b.t0)};
            AddQuad(part, {a.u0, b.u0, a.u1 - a.u0, b.u1 - b.u0});
        }
    }
    Emit(out);
    out.texture = texture.get();
    ApplyColor(out);
    return true;
}

}  // namespace engine
