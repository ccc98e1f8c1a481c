/*
 * Draws a string by rendering it to a white texture and emitting one quad placed in the element's
 * rect. GetGeometry and wrappedHeight both go through Rasterize with the same pixel size and wrap
 * width, so measuring and then drawing renders once. SDL_ttf works in output pixels, and its
 * results are divided by CanvasScale to get back to reference units. Fonts come from one cache in
 * FontFor that all labels share.
 */
#include "engine/ui/Text.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
std::string g_regular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
std::string g_bold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
constexpr int kMaxPixels = 512;

// Open fonts by (bold, pixel size); kept for the run (a handful of sizes in practice) and
// closed at exit.
struct FontCache {
    std::map<std::pair<bool, int>, TTF_Font*> fonts;
    bool started = false;
    // Fonts have to be closed before TTF_Quit shuts down the library they belong to.
    ~FontCache() {
        for (auto& [key, f] : fonts) TTF_CloseFont(f);
        if (started) TTF_Quit();
    }
};

// Starts SDL_ttf on first use. Failures are not stored, so a later call tries again. The cache
// owns the returned font; callers must not close it.
TTF_Font* FontFor(bool bold, int px, bool& failed) {
    static FontCache cache;
    auto& fonts = cache.fonts;
    failed = false;
    if (!cache.started) {
        if (TTF_Init() != 0) {
            failed = true;
            return nullptr;
        }
        cache.started = true;
    }
    auto key = std::make_pair(bold, px);
    auto it = fonts.find(key);
    if (it != fonts.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(Text::FontPath(bold).c_str(), px);
    if (!f) {
        failed = true;
        return nullptr;
    }
    fonts[key] = f;
    return f;
}

int HorizontalAlign(TextAnchor a) {
    // The fraction is 0, 0.5 or 1, so the thresholds only have to fall between those: UpperRight
    // has index 2, which gives 1 and right alignment.
    const float fx = TextAnchorFraction(a).x;
    return fx < 0.25f ? TTF_WRAPPED_ALIGN_LEFT : fx > 0.75f ? TTF_WRAPPED_ALIGN_RIGHT : TTF_WRAPPED_ALIGN_CENTER;
}
}  // namespace

const std::string& Text::FontPath(bool b) { return b ? g_bold : g_regular; }
void Text::SetFontPaths(std::string regular, std::string boldPath) {
    g_regular = std::move(regular);
    g_bold = std::move(boldPath);
}

float Text::CanvasScale() const {
    Canvas* c = canvas();
    return c ? c->scaleFactor() : 1.0f;
}

int Text::PixelSize() const {
    const float px = fontSize * CanvasScale();
    if (!std::isfinite(px)) return 1;
    return std::clamp(static_cast<int>(std::lround(px)), 1, kMaxPixels);
}

bool Text::Rasterize(int px, int wrapPx) {
    const int align = HorizontalAlign(alignment);
    if (rValid_ && rText_ == text && rPx_ == px && rWrap_ == wrapPx && rAlign_ == align && rBold_ == bold)
        return texture_ != nullptr;
    // The key is recorded before the attempt, so an empty text or a failure is remembered as a
    // null texture and is not retried every frame, only when an input changes.
    rValid_ = true;
    rText_ = text;
    rPx_ = px;
    rWrap_ = wrapPx;
    rAlign_ = align;
    rBold_ = bold;
    texture_.reset();
    if (text.empty()) return false;
    bool failed = false;
    TTF_Font* font = FontFor(bold, px, failed);
    if (!font) {
        if (!warnedFont_) {
            warnedFont_ = true;
            Log::Error("Text on '" + node().name + "': cannot open the font '" + FontPath(bold) + "': " + TTF_GetError());
        }
        return false;
    }
    // The font is shared and keeps the last alignment set on it, so it is set again before each
    // render.
    TTF_SetFontWrappedAlign(font, align);
    SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255},
                                                    static_cast<Uint32>(std::max(wrapPx, 0)));
    if (!s) {
        Log::Error("Text on '" + node().name + "': cannot render: " + TTF_GetError());
        return false;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    if (!rgba) return false;
    std::vector<uint8_t> pixels(static_cast<size_t>(rgba->w) * static_cast<size_t>(rgba->h) * 4);
    SDL_LockSurface(rgba);
    // Surface rows may be padded out to pitch bytes; copying row by row packs them to width * 4
    // bytes each.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(&pixels[static_cast<size_t>(y) * static_cast<size_t>(rgba->w) * 4],
                    static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * static_cast<size_t>(rgba->pitch),
                    static_cast<size_t>(rgba->w) * 4);
    SDL_UnlockSurface(rgba);
    texture_ = Texture::Create(rgba->w, rgba->h, std::move(pixels));
    texture_->name = "Text '" + node().name + "'";
    SDL_FreeSurface(rgba);
    ++rasterCount_;
    return true;
}

float Text::preferredWidth() {
    bool failed = false;
    const int px = PixelSize();
    TTF_Font* font = FontFor(bold, px, failed);
    if (!font || text.empty()) return 0.0f;
    int widest = 0;
    size_t begin = 0;
    // For "ab\nc" the lines are 0 to 2 and 3 to 4; begin then becomes 5, past the size of 4, and
    // the loop ends.
    while (begin <= text.size()) {
        size_t end = text.find('\n', begin);
        if (end == std::string::npos) end = text.size();
        const std::string line = text.substr(begin, end - begin);
        int w = 0, h = 0;
        if (!line.empty() && TTF_SizeUTF8(font, line.c_str(), &w, &h) == 0) widest = std::max(widest, w);
        begin = end + 1;
    }
    return static_cast<float>(widest) / CanvasScale();
}

float Text::preferredHeight() {
    bool failed = false;
    const int px = PixelSize();
    TTF_Font* font = FontFor(bold, px, failed);
    if (!font || text.empty()) return 0.0f;
    const int lines = 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
    // The last line counts its full height instead of a line skip: two lines take one skip plus
    // one height.
    return static_cast<float>(TTF_FontLineSkip(font) * (lines - 1) + TTF_FontHeight(font)) / CanvasScale();
}

int Text::WrapPixels() const {
    // At least 1, because 0 makes SDL_ttf break at newlines only, so a rect of no width would
    // switch wrapping off.
    return wrap ? std::max(1, static_cast<int>(std::floor(rectTransform()->rect().width * CanvasScale() + 0.5f))) : 0;
}

float Text::wrappedHeight() {
    if (!Rasterize(PixelSize(), WrapPixels())) return 0.0f;
    return static_cast<float>(texture_->height()) / CanvasScale();
}

bool Text::GetGeometry(DrawGeometry& out) {
    ClearGeometry();
    const Rect r = rectTransform()->rect();
    const float scale = CanvasScale();
    if (!Rasterize(PixelSize(), WrapPixels())) return false;
    const float w = static_cast<float>(texture_->width()) / scale;
    const float h = static_cast<float>(texture_->height()) / scale;
    const Vec2 f = TextAnchorFraction(alignment);
    // The anchor fraction shares out the free space: an 80 wide text centred in a 200 wide rect
    // starts 60 in.
    float x = r.x + (r.width - w) * f.x;
    float y = r.y + (r.height - h) * f.y;
    // Land on whole output pixels when the element is only moved and scaled, so glyphs stay sharp.
    const Mat4& m = transform().localToWorld();
    // m[1] and m[4] are zero when there is no rotation or skew. With scale 2, offset 0.5 and x =
    // 10.1, sx is 20.7; adding 0.3 / 2 moves x to 10.25, which lands on 21.
    if (m.m[1] == 0.0f && m.m[4] == 0.0f && m.m[0] > 0.0f && m.m[5] > 0.0f) {
        const float sx = m.m[0] * x + m.m[12], sy = m.m[5] * y + m.m[13];
        x += (std::round(sx) - sx) / m.m[0];
        y += (std::round(sy) - sy) / m.m[5];
    }
    AddQuad({x, y, w, h}, {0, 0, 1, 1});
    Emit(out);
    out.texture = texture_.get();
    ApplyColor(out);
    return true;
}

}  // namespace engine
