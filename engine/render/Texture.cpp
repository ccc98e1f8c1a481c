/*
 * Keeps an RGBA8 image in ordinary memory and moves pixels in and out of it: PNG files and byte
 * buffers, render targets, single pixels and resized copies. The buffer stores the top row first
 * with no padding between rows, while pixel coordinates count y from the bottom, so the
 * coordinate-based methods flip the row. Each texture gets its own id, under which the renderer
 * keeps an uploaded copy until the destructor tells it to let go. SetPixel, SetPixels and Fill
 * raise version_ when they write.
 */
#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/render/PngCodec.h"
#include "engine/render/Rect.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {
// Ids are not reused, so a new texture can't be mistaken for a destroyed one, even if it lands at
// the same address. Counting starts at 1.
uint64_t NextTextureId() {
    static uint64_t next = 1;
    return next++;
}
}  // namespace

// Sizes below 1 become 1, so the buffer holds at least one pixel. It is sized from the clamped
// members, not the arguments, and starts as transparent black.
Texture::Texture(int width, int height)
    : width_(width < 1 ? 1 : width),
      height_(height < 1 ? 1 : height),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4, 0),
      id_(NextTextureId()) {}

Texture::Texture(int width, int height, std::vector<uint8_t> rgba) : Texture(width, height) {
    // The byte count is checked against the clamped size: a 2x2 texture needs exactly 16 bytes,
    // and so does nothing smaller or larger. On a mismatch the object is still built, with the
    // blank pixels from the first constructor.
    if (rgba.size() == pixels_.size()) {
        pixels_ = std::move(rgba);
    } else {
        Log::Error("Texture: " + std::to_string(rgba.size()) + " bytes given for " + std::to_string(width_) + "x" +
                   std::to_string(height_) + " RGBA pixels; left transparent");
    }
}

Texture::~Texture() {
    // The live renderer keeps an uploaded copy keyed by id; let it go now.
    if (Renderer* r = Renderer::Instance()) r->ForgetTexture(id_);
}

std::shared_ptr<Texture> Texture::Create(int width, int height, std::vector<uint8_t> rgba) {
    return std::make_shared<Texture>(width, height, std::move(rgba));
}

std::shared_ptr<Texture> Texture::Solid(int width, int height, Color32 color) {
    auto t = std::make_shared<Texture>(width, height);
    t->Fill(color);
    return t;
}

std::shared_ptr<Texture> Texture::LoadPNG(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        Log::Error("Texture: cannot load '" + path + "': " + IMG_GetError());
        return nullptr;
    }
    // The loaded surface may be palettised, lack alpha or order its channels differently. RGBA32
    // means the bytes R, G, B, A in memory order on any platform, which is the layout of pixels_.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    // The conversion made a separate surface, so the source can go before the result is checked;
    // that way the failure path below has nothing left to free.
    SDL_FreeSurface(loaded);
    if (!rgba) {
        Log::Error("Texture: cannot convert '" + path + "' to RGBA: " + SDL_GetError());
        return nullptr;
    }
    auto t = std::make_shared<Texture>(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    const size_t row = static_cast<size_t>(rgba->w) * 4;
    // Copied row by row because the surface's pitch may be larger than width * 4, while pixels_
    // has no gaps.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(t->pixels_.data() + row * static_cast<size_t>(y),
                    static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(rgba->pitch) * static_cast<size_t>(y),
                    row);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    t->name = path;
    return t;
}

bool Texture::SavePNG(const std::string& path) const {
    // SDL only reads from the buffer here; the cast is for its C signature.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(pixels_.data()), width_, height_, 32,
                                                        width_ * 4, SDL_PIXELFORMAT_RGBA32);
    // The surface only borrows pixels_: freeing it leaves the buffer alone, and it must not
    // outlive this call.
    if (!s) {
        Log::Error(std::string("Texture: cannot wrap pixels for saving: ") + SDL_GetError());
        return false;
    }
    const bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    if (!ok) Log::Error("Texture: cannot write '" + path + "': " + IMG_GetError());
    SDL_FreeSurface(s);
    return ok;
}

std::vector<uint8_t> Texture::EncodePNG(bool keepAlpha) const {
    std::string error;
    std::vector<uint8_t> png = PngCodec::Encode(width_, height_, pixels_, keepAlpha, error);
    // An empty result is the failure signal, for callers of this method too.
    if (png.empty()) Log::Error("Texture '" + name + "': " + error);
    return png;
}

std::shared_ptr<Texture> Texture::DecodePNG(std::span<const uint8_t> png, std::string& error) {
    PngPixels p;
    // The reason for a failure goes back through `error` and is not logged here, unlike in
    // LoadPNG.
    if (!PngCodec::Decode(png, p, error)) return nullptr;
    return Create(p.width, p.height, std::move(p.rgba));
}

// Copies a rectangle of the target into this texture with its bottom-left corner at (destX,
// destY). The source is rounded to whole pixels, and whatever falls outside either picture is left
// out, so the matching pixels here keep their values. No scaling or blending takes place.
void Texture::ReadPixels(const RenderTexture& target, const Rect& source, int destX, int destY) {
    const int sx0 = static_cast<int>(std::lround(source.x)), sy0 = static_cast<int>(std::lround(source.y));
    const int sw = static_cast<int>(std::lround(source.width)), sh = static_cast<int>(std::lround(source.height));
    // Rows counted from the bottom in both pictures; both buffers store the top row first.
    for (int row = 0; row < sh; ++row) {
        const int sy = sy0 + row, dy = destY + row;
        if (sy < 0 || sy >= target.height() || dy < 0 || dy >= height_) continue;
        // The range [from, to) holds the offsets within the rectangle that lie inside both
        // pictures. With sx0 -2, sw 10, destX 0, a target 8 wide and a texture 6 wide, from is 2
        // and to is min(10, 10, 6) = 6: target columns 0 to 3 land in texture columns 2 to 5.
        const int from = std::max({0, -sx0, -destX});
        const int to = std::min({sw, target.width() - sx0, width_ - destX});
        // This also catches a rectangle of no width or one wholly off to the side; without it the
        // byte count below would wrap to a huge size.
        if (to <= from) continue;
        const uint8_t* src = target.pixels().data() +
                             (static_cast<size_t>(target.height() - 1 - sy) * static_cast<size_t>(target.width()) +
                              static_cast<size_t>(sx0 + from)) * 4;
        uint8_t* dst = pixels_.data() + (static_cast<size_t>(height_ - 1 - dy) * static_cast<size_t>(width_) +
                                         static_cast<size_t>(destX + from)) * 4;
        std::memcpy(dst, src, static_cast<size_t>(to - from) * 4);
    }
}

std::shared_ptr<Texture> Texture::Resized(int width, int height) const {
    auto out = std::make_shared<Texture>(width, height);
    // Uses the new texture's clamped size rather than the arguments, so the buffer matches its
    // width and height.
    out->pixels_ = ResizePixels(pixels_, width_, height_, out->width_, out->height_);
    out->filterMode = filterMode;
    out->name = name;
    return out;
}

namespace {
// For each output pixel along one axis: the first source pixel it covers and the share of each
// source pixel it covers (the shares add up to 1).
struct Taps {
    std::vector<int> first, count;
    std::vector<float> weights;  // count[i] entries for output i, one after another
    std::vector<int> offset;
};
// Output i covers the source span from i * f to (i + 1) * f. Going from 3 to 2, f is 1.5: output 0
// takes pixel 0 with weight 1 / 1.5 = 0.667 and pixel 1 with 0.5 / 1.5 = 0.333; output 1 takes
// pixels 1 and 2 with 0.333 and 0.667. When enlarging, f is below 1 and an output often lies
// within a single pixel, which then has weight 1.
Taps AreaTaps(int from, int to) {
    Taps t;
    t.first.resize(static_cast<size_t>(to));
    t.count.resize(static_cast<size_t>(to));
    t.offset.resize(static_cast<size_t>(to));
    const double f = static_cast<double>(from) / to;
    for (int i = 0; i < to; ++i) {
        const double a = i * f, b = (i + 1) * f;
        // The cap at `from` keeps a rounding error in b from reaching past the last source pixel.
        const int s0 = static_cast<int>(a), s1 = std::min(from, static_cast<int>(std::ceil(b)));
        t.first[static_cast<size_t>(i)] = s0;
        t.count[static_cast<size_t>(i)] = s1 - s0;
        t.offset[static_cast<size_t>(i)] = static_cast<int>(t.weights.size());
        for (int s = s0; s < s1; ++s)
            t.weights.push_back(static_cast<float>((std::min<double>(s + 1, b) - std::max<double>(s, a)) / f));
    }
    return t;
}
}  // namespace

std::vector<uint8_t> Texture::ResizePixels(std::span<const uint8_t> src, int sw, int sh, int w, int h) {
    w = std::max(1, w);
    h = std::max(1, h);
    std::vector<uint8_t> dst(static_cast<size_t>(w) * static_cast<size_t>(h) * 4, 0);
    // A source that is empty or too short gives a transparent picture of the requested size, not
    // an empty buffer.
    if (sw < 1 || sh < 1 || src.size() < static_cast<size_t>(sw) * static_cast<size_t>(sh) * 4) return dst;
    // Each output pixel averages the source pixels it covers, a partly covered one by the part
    // covered: across the rows first, then down the columns.
    const Taps across = AreaTaps(sw, w), down = AreaTaps(sh, h);
    // The intermediate picture has the new width but still the old height. It stays in floats so
    // that rounding happens only once, at the end.
    std::vector<float> rows(static_cast<size_t>(w) * static_cast<size_t>(sh) * 4);
    for (int y = 0; y < sh; ++y) {
        const uint8_t* in = &src[static_cast<size_t>(y) * static_cast<size_t>(sw) * 4];
        float* out = &rows[static_cast<size_t>(y) * static_cast<size_t>(w) * 4];
        for (int x = 0; x < w; ++x) {
            float sum[4] = {0, 0, 0, 0};
            const float* wt = &across.weights[static_cast<size_t>(across.offset[static_cast<size_t>(x)])];
            const uint8_t* p = in + static_cast<size_t>(across.first[static_cast<size_t>(x)]) * 4;
            for (int k = 0; k < across.count[static_cast<size_t>(x)]; ++k, p += 4)
                for (int c = 0; c < 4; ++c) sum[c] += p[c] * wt[k];
            for (int c = 0; c < 4; ++c) out[x * 4 + c] = sum[c];
        }
    }
    for (int y = 0; y < h; ++y) {
        const float* wt = &down.weights[static_cast<size_t>(down.offset[static_cast<size_t>(y)])];
        const int first = down.first[static_cast<size_t>(y)], n = down.count[static_cast<size_t>(y)];
        uint8_t* out = &dst[static_cast<size_t>(y) * static_cast<size_t>(w) * 4];
        // Columns need no separate channel loop: x runs over all w * 4 values of a row, and the
        // same weights apply to each.
        for (int x = 0; x < w * 4; ++x) {
            float sum = 0;
            for (int k = 0; k < n; ++k) sum += rows[(static_cast<size_t>(first + k) * static_cast<size_t>(w)) * 4 + static_cast<size_t>(x)] * wt[k];
            // Adding 0.5 before the cut to an integer rounds to nearest: 127.6 becomes 128.1 and
            // is stored as 128.
            out[x] = static_cast<uint8_t>(std::clamp(sum + 0.5f, 0.0f, 255.0f));
        }
    }
    return dst;
}

Color32 Texture::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
    // y counts from the bottom but the top row is stored first. In a 4x4 texture, pixel (1, 0) is
    // in stored row 3, so i = (3 * 4 + 1) * 4 = 52.
    const size_t i = (static_cast<size_t>(height_ - 1 - y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4;
    return {pixels_[i], pixels_[i + 1], pixels_[i + 2], pixels_[i + 3]};
}

void Texture::SetPixel(int x, int y, Color32 c) {
    // A write outside the picture is dropped and leaves version_ as it was.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    const size_t i = (static_cast<size_t>(height_ - 1 - y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4;
    pixels_[i] = c.r;
    pixels_[i + 1] = c.g;
    pixels_[i + 2] = c.b;
    pixels_[i + 3] = c.a;
    ++version_;
}

void Texture::SetPixels(std::span<const uint8_t> rgba) {
    // The bytes are copied as they stand, so they must be in storage order, top row first, unlike
    // the bottom-up y of SetPixel.
    if (rgba.size() != pixels_.size()) {
        Log::Error("Texture::SetPixels: " + std::to_string(rgba.size()) + " bytes for a " + std::to_string(width_) +
                   "x" + std::to_string(height_) + " texture; ignored");
        return;
    }
    std::memcpy(pixels_.data(), rgba.data(), rgba.size());
    ++version_;
}

void Texture::Fill(Color32 c) {
    for (size_t i = 0; i < pixels_.size(); i += 4) {
        pixels_[i] = c.r;
        pixels_[i + 1] = c.g;
        pixels_[i + 2] = c.b;
        pixels_[i + 3] = c.a;
    }
    // One step for the whole fill, where a loop over SetPixel would raise it once per pixel.
    ++version_;
}

}  // namespace engine
