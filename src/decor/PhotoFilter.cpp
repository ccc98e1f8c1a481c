/*
 * Recolours a picture's RGBA bytes in place with one of eight looks. Apply checks the size and
 * picks the look. Most looks treat each pixel by itself through PerPixel, while the glow needs a
 * blurred copy of the bright areas and the vignette needs each pixel's position. Sums are done in
 * floats that may leave 0 to 255, and Byte brings them back when they are stored. Every look
 * leaves the picture opaque.
 */
#include "src/decor/PhotoFilter.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace hairsalon {

namespace {

// Adding a half before the cast rounds to nearest: 127.4 stays 127 and 127.6 becomes 128. The
// clamp comes before the cast, because converting a float outside the byte's range is undefined.
uint8_t Byte(float v) { return static_cast<uint8_t>(std::clamp(v + 0.5f, 0.0f, 255.0f)); }

// The weights add up to 1, so white gives 255 and a grey gives its own value.
float Luma(const uint8_t* p) { return 0.299f * p[0] + 0.587f * p[1] + 0.114f * p[2]; }

// Every pixel through f(r, g, b) -> (r, g, b) in 0..255 floats.
template <class F>
void PerPixel(std::span<uint8_t> px, F&& f) {
    // The i + 3 test keeps a trailing incomplete pixel from being read past the end.
    for (size_t i = 0; i + 3 < px.size(); i += 4) {
        float c[3] = {static_cast<float>(px[i]), static_cast<float>(px[i + 1]), static_cast<float>(px[i + 2])};
        f(c);
        px[i] = Byte(c[0]);
        px[i + 1] = Byte(c[1]);
        px[i + 2] = Byte(c[2]);
        px[i + 3] = 255;
    }
}

// Contrast about mid-grey and saturation about the pixel's own grey.
void Grade(float c[3], float contrast, float saturation) {
    // The grey is taken before the loop, which overwrites the channels it is made from.
    const float y = 0.299f * c[0] + 0.587f * c[1] + 0.114f * c[2];
    // Saturation is applied first, then contrast. With contrast 1.18 and saturation 1.65, the
    // pixel (200, 100, 100) has a grey of 129.9; red goes to about 267 and is stored as 255, while
    // green and blue fall to about 72.
    for (int k = 0; k < 3; ++k) c[k] = ((y + (c[k] - y) * saturation) - 128.0f) * contrast + 128.0f;
}

// A blurred copy of the picture's light at a quarter of its size (box blur, three passes each
// way), read back bilinearly: the glow's halo.
class Halo {
public:
    // Each cell averages a block of 4 x 4 pixels. Sizes are at least one cell, so a picture 3
    // pixels wide still gets a halo from a block cut short at its edge.
    Halo(std::span<const uint8_t> px, int w, int h) : w_(std::max(1, w / 4)), h_(std::max(1, h / 4)), sx_(w), sy_(h) {
        light_.assign(static_cast<size_t>(w_) * static_cast<size_t>(h_) * 3, 0.0f);
        for (int y = 0; y < h_; ++y)
            for (int x = 0; x < w_; ++x) {
                float sum[3] = {0, 0, 0};
                int n = 0;
                for (int dy = 0; dy < 4 && y * 4 + dy < h; ++dy)
                    for (int dx = 0; dx < 4 && x * 4 + dx < w; ++dx, ++n) {
                        const uint8_t* p = &px[(static_cast<size_t>(y * 4 + dy) * static_cast<size_t>(w) +
                                                static_cast<size_t>(x * 4 + dx)) * 4];
                        // Only what is bright glows.
                        const float keep = std::clamp((Luma(p) - 150.0f) / 105.0f, 0.0f, 1.0f);
                        // Light at a luma of 150 or less adds nothing, 202.5 counts half and 255
                        // counts in full. Dim pixels are still counted in n, so a block with a
                        // single bright pixel glows weakly.
                        for (int k = 0; k < 3; ++k) sum[k] += p[k] * keep;
                    }
                for (int k = 0; k < 3; ++k) At(x, y)[k] = n ? sum[k] / static_cast<float>(n) : 0;
            }
        // The blur grows with the picture: a width of 1024 gives 256 cells and a radius of 3.
        // Repeating the box blur three times makes its square shape come close to a smooth bell
        // curve.
        const int radius = std::max(1, w_ / 80);
        for (int pass = 0; pass < 3; ++pass) {
            Blur(radius, true);
            Blur(radius, false);
        }
    }

    // The halo under picture pixel (x, y).
    void Sample(int x, int y, float out[3]) const {
        // Works from pixel centres. At a quarter scale, x = 5 gives 5.5 / 4 - 0.5 = 0.875, so cell
        // 1 weighs 0.875 and cell 0 the rest. The clamp keeps border pixels on the outermost
        // cells.
        const float fx = std::clamp((x + 0.5f) * w_ / sx_ - 0.5f, 0.0f, w_ - 1.0f);
        const float fy = std::clamp((y + 0.5f) * h_ / sy_ - 0.5f, 0.0f, h_ - 1.0f);
        const int x0 = static_cast<int>(fx), y0 = static_cast<int>(fy);
        const int x1 = std::min(x0 + 1, w_ - 1), y1 = std::min(y0 + 1, h_ - 1);
        const float tx = fx - x0, ty = fy - y0;
        for (int k = 0; k < 3; ++k) {
            const float top = At(x0, y0)[k] * (1 - tx) + At(x1, y0)[k] * tx;
            const float bottom = At(x0, y1)[k] * (1 - tx) + At(x1, y1)[k] * tx;
            out[k] = top * (1 - ty) + bottom * ty;
        }
    }

private:
    float* At(int x, int y) { return &light_[(static_cast<size_t>(y) * static_cast<size_t>(w_) + static_cast<size_t>(x)) * 3]; }
    const float* At(int x, int y) const {
        return &light_[(static_cast<size_t>(y) * static_cast<size_t>(w_) + static_cast<size_t>(x)) * 3];
    }

    // Averages along rows or columns, one line at a time. The line is copied first, because the
    // results are written over the cells that later averages still need.
    void Blur(int r, bool horizontal) {
        const int n = horizontal ? w_ : h_, lines = horizontal ? h_ : w_;
        std::vector<float> line(static_cast<size_t>(n) * 3);
        for (int l = 0; l < lines; ++l) {
            for (int i = 0; i < n; ++i) {
                const float* p = horizontal ? At(i, l) : At(l, i);
                for (int k = 0; k < 3; ++k) line[static_cast<size_t>(i) * 3 + static_cast<size_t>(k)] = p[k];
            }
            for (int i = 0; i < n; ++i) {
                float sum[3] = {0, 0, 0};
                for (int d = -r; d <= r; ++d) {
                    // Past the ends the edge cell is repeated, so the divisor stays 2r + 1 and
                    // borders do not darken. With r = 3, cell 0 counts itself four times.
                    const int j = std::clamp(i + d, 0, n - 1);
                    for (int k = 0; k < 3; ++k) sum[k] += line[static_cast<size_t>(j) * 3 + static_cast<size_t>(k)];
                }
                float* p = horizontal ? At(i, l) : At(l, i);
                for (int k = 0; k < 3; ++k) p[k] = sum[k] / static_cast<float>(2 * r + 1);
            }
        }
    }

    int w_, h_, sx_, sy_;
    std::vector<float> light_;
};

void Glow(std::span<uint8_t> px, int w, int h) {
    // Built in full before the loop starts changing the pixels it is made from.
    const Halo halo(px, w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* p = &px[(static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4];
            float c[3] = {static_cast<float>(p[0]), static_cast<float>(p[1]), static_cast<float>(p[2])};
            float g[3];
            halo.Sample(x, y, g);
            for (int k = 0; k < 3; ++k) {
                // Screen the halo over the picture, then lift towards a soft pink-white.
                const float glowed = 255.0f - (255.0f - c[k]) * (255.0f - g[k] * 1.6f) / 255.0f;
                const float pastel = k == 0 ? 255.0f : k == 1 ? 236.0f : 246.0f;
                // Mixes in 22% of the tint, so black without any halo becomes (56, 52, 54). A
                // strong halo can push glowed above 255; Byte cuts it off below.
                c[k] = glowed * 0.78f + pastel * 0.22f;
            }
            p[0] = Byte(c[0]);
            p[1] = Byte(c[1]);
            p[2] = Byte(c[2]);
            p[3] = 255;
        }
}

// Darkens by distance from the centre. The tiny term under the root avoids a division by zero for
// a picture of one pixel.
void Vignette(std::span<uint8_t> px, int w, int h) {
    const float cx = (w - 1) * 0.5f, cy = (h - 1) * 0.5f;
    // Distance normalised so the corners are at 1.
    const float norm = 1.0f / std::sqrt(cx * cx + cy * cy + 1e-6f);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float d = std::sqrt((x - cx) * (x - cx) + (y - cy) * (y - cy)) * norm;
            // Untouched in the middle; the corners keep a quarter of their light.
            const float t = std::clamp((d - 0.45f) / 0.55f, 0.0f, 1.0f);
            // The cubic eases in and out, so no ring shows where the darkening starts. At d =
            // 0.725, t is 0.5 and keep is 0.625, turning a value of 200 into 125.
            const float keep = 1.0f - 0.75f * t * t * (3 - 2 * t);
            uint8_t* p = &px[(static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4];
            for (int k = 0; k < 3; ++k) p[k] = Byte(p[k] * keep);
            p[3] = 255;
        }
}

}  // namespace

// A size below 1 or a buffer too small for it leaves the picture untouched. Bytes beyond w x h
// pixels are cut from the span, so no look changes them.
void PhotoFilter::Apply(Kind kind, std::span<uint8_t> px, int w, int h) {
    if (w < 1 || h < 1 || px.size() < static_cast<size_t>(w) * static_cast<size_t>(h) * 4) return;
    px = px.first(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    switch (kind) {
        // A mid-grey of 100 becomes (130, 108, 78).
        case Kind::Warm:
            PerPixel(px, [](float c[3]) {
                c[0] = c[0] * 1.08f + 22;
                c[1] = c[1] * 1.0f + 8;
                c[2] = c[2] * 0.78f;
            });
            break;
        // The same grey of 100 becomes (80, 101, 136).
        case Kind::Cool:
            PerPixel(px, [](float c[3]) {
                c[0] = c[0] * 0.8f;
                c[1] = c[1] * 0.95f + 6;
                c[2] = c[2] * 1.06f + 30;
            });
            break;
        case Kind::Sepia:
            PerPixel(px, [](float c[3]) {
                // Copies are needed because each output mixes all three inputs. White sums to more
                // than 255 in red and green and is cut off there, while blue ends at 239.
                const float r = c[0], g = c[1], b = c[2];
                c[0] = r * 0.393f + g * 0.769f + b * 0.189f;
                c[1] = r * 0.349f + g * 0.686f + b * 0.168f;
                c[2] = r * 0.272f + g * 0.534f + b * 0.131f;
            });
            break;
        case Kind::BlackAndWhite:
            PerPixel(px, [](float c[3]) {
                // Grey with contrast 1.15 about 128: a luma of 200 comes out as 211.
                const float y = (0.299f * c[0] + 0.587f * c[1] + 0.114f * c[2] - 128.0f) * 1.15f + 128.0f;
                c[0] = c[1] = c[2] = y;
            });
            break;
        case Kind::Vivid: PerPixel(px, [](float c[3]) { Grade(c, 1.18f, 1.65f); }); break;
        case Kind::DreamyGlow: Glow(px, w, h); break;
        case Kind::Vignette: Vignette(px, w, h); break;
        // The channels become 0, 128 or 255 once stored; a graded value of 100 falls in the middle
        // band. Dividing by 85.4 rather than 85 keeps 255 in band 2, where an exact third would
        // put it in a fourth band.
        case Kind::Comic:
            PerPixel(px, [](float c[3]) {
                Grade(c, 1.1f, 1.4f);
                // Three bands per channel: flat, bold colour.
                for (int k = 0; k < 3; ++k) c[k] = std::floor(std::clamp(c[k], 0.0f, 255.0f) / 85.4f) * 127.5f;
            });
            break;
    }
}

}  // namespace hairsalon
