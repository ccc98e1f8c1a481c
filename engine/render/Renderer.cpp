/*
 * Draws the scene through SDL, into a window or, when headless, into a memory surface. A frame
 * collects and sorts the drawables once, then each camera in depth order turns their geometry into
 * screen-space vertices, and the overlay hook draws on top. RenderToTarget takes the same path for
 * one camera on a temporary surface and reads the result back. All drawing shares one pending
 * batch of vertices and indices, so Flush has to run before the texture, the clip or the target
 * changes.
 */
#include "engine/render/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

// The most recently built renderer. A destructor clears it only if it still points at that
// renderer, so destroying an older one does not disturb a newer one.
Renderer* g_instance = nullptr;
// Kept outside the renderer, so it can be set before one exists and stays set when one is
// replaced.
Renderer::OverlayHook g_overlayHook = nullptr;

// Deeper nesting of sorting groups than this keeps only the outermost groups.
constexpr int MAX_SORT_LEVELS = Drawable::GroupChain::kMaxGroups + 1;
// Smallest texture side handed to SDL (see Impl::Repeat).
constexpr int MIN_UPLOAD = 4;

// One step of a sort key, filled from an enclosing group or from the drawable itself. DrawsBefore
// compares the fields in the order they are declared.
struct SortLevel {
    int rank;
    int order;
    float z;
    uint64_t serial;
};

// Only the first `levels` entries of key are filled; the others hold indeterminate values and must
// not be read.
struct DrawItem {
    Drawable* drawable;
    int levels;
    std::array<SortLevel, MAX_SORT_LEVELS> key;
};

// Lexicographic over the levels: each level is one item (a group or a drawable)
// compared by layer, order, z (farther first) and then submission.
bool DrawsBefore(const DrawItem& a, const DrawItem& b) {
    const int n = std::min(a.levels, b.levels);
    // Members of one group tie on the group's level and are ordered by the next one. Anything
    // outside is decided against the group's own entry, so with distinct serials it cannot land
    // between the members.
    for (int i = 0; i < n; ++i) {
        const SortLevel& x = a.key[static_cast<size_t>(i)];
        const SortLevel& y = b.key[static_cast<size_t>(i)];
        if (x.rank != y.rank) return x.rank < y.rank;
        if (x.order != y.order) return x.order < y.order;
        if (x.z != y.z) return x.z > y.z;
        if (x.serial != y.serial) return x.serial < y.serial;
    }
    // Every shared level tied, so the item with the shorter key goes first.
    return a.levels < b.levels;
}

// Multiplies two channels as fractions of 255, rounded to nearest. 255 leaves the other value
// unchanged; 200 and 128 give (25600 + 127) / 255 = 100.
uint8_t Mul8(uint8_t c, uint8_t k) { return static_cast<uint8_t>((static_cast<unsigned>(c) * k + 127u) / 255u); }

// Replaces NaN and infinities by 0. For texture coordinates this has to come before std::clamp,
// which passes NaN through.
float Finite(float v) { return std::isfinite(v) ? v : 0.0f; }

// SDL's software renderer blits a quad given as top-left, top-right, bottom-right,
// bottom-left with triangles (0 1 2) (0 2 3); any other layout of the same quad is
// rasterised triangle by triangle, several times slower. Puts an axis-aligned,
// evenly coloured quad whose texture runs along its edges into that layout.
bool AsBlitQuad(SDL_Vertex* v, const int* tri) {
    // The tolerance serves both screen positions, in pixels, and texture coordinates, in fractions
    // of the texture.
    constexpr float eps = 1e-3f;
    auto near = [](float a, float b) { return std::fabs(a - b) <= eps; };
    auto same = [](SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; };
    for (int i = 1; i < 4; ++i)
        if (!same(v[i].color, v[0].color)) return false;
    float x0 = v[0].position.x, x1 = x0, y0 = v[0].position.y, y1 = y0;
    for (int i = 1; i < 4; ++i) {
        x0 = std::min(x0, v[i].position.x), x1 = std::max(x1, v[i].position.x);
        y0 = std::min(y0, v[i].position.y), y1 = std::max(y1, v[i].position.y);
    }
    // On a quad with no width or height one vertex would count as both left and right, so corners
    // could not be told apart.
    if (x1 - x0 <= eps || y1 - y0 <= eps) return false;
    int at[4] = {-1, -1, -1, -1};  // vertex at TL, TR, BR, BL
    for (int i = 0; i < 4; ++i) {
        const bool left = near(v[i].position.x, x0), right = near(v[i].position.x, x1);
        const bool top = near(v[i].position.y, y0), bottom = near(v[i].position.y, y1);
        if (!(left || right) || !(top || bottom)) return false;
        // Corners are numbered clockwise on screen from the top left, which the opposite-corner
        // test below relies on.
        const int corner = top ? (left ? 0 : 1) : (right ? 2 : 3);
        // Four vertices on four different corners fill every slot of `at`, so it can be used as an
        // index afterwards.
        if (at[corner] >= 0) return false;
        at[corner] = i;
    }
    // Two triangles covering the quad: each leaves out one corner, and those corners are opposite.
    int left_out[2];
    for (int t = 0; t < 2; ++t) {
        int seen = 0;
        // A bit per vertex marks what the triangle uses: 0 1 2 gives 0111, so vertex 3 is left
        // out. A repeated vertex means a degenerate triangle and ends the attempt.
        for (int k = 0; k < 3; ++k) {
            const int i = tri[t * 3 + k];
            if (i < 0 || i > 3 || (seen & (1 << i))) return false;
            seen |= 1 << i;
        }
        left_out[t] = std::countr_zero(static_cast<unsigned>(~seen & 0xF));
    }
    int cornerOf[4];
    for (int c = 0; c < 4; ++c) cornerOf[at[c]] = c;
    // Opposite corners are two steps apart. Triangles (0 2 1) (2 3 1) leave out vertices 3 and 0;
    // with 3 at the top right (1) and 0 at the bottom left (3), (1 + 2) % 4 = 3 passes.
    if ((cornerOf[left_out[0]] + 2) % 4 != cornerOf[left_out[1]]) return false;
    const SDL_FPoint tl = v[at[0]].tex_coord, tr = v[at[1]].tex_coord, br = v[at[2]].tex_coord,
                     bl = v[at[3]].tex_coord;
    // Both ends of each side must agree in one coordinate. A mirrored texture passes, while one
    // turned by 90 degrees or sheared fails and keeps its own triangles.
    if (!near(tl.x, bl.x) || !near(tr.x, br.x) || !near(tl.y, tr.y) || !near(bl.y, br.y)) return false;
    // Copied out first because v is both source and destination. This is the first write, so a
    // false return leaves the vertices as they were; after true the caller must replace its
    // indices too.
    const SDL_Vertex q[4] = {v[at[0]], v[at[1]], v[at[2]], v[at[3]]};
    for (int i = 0; i < 4; ++i) v[i] = q[i];
    return true;
}

}  // namespace

struct Renderer::Impl {
    RendererSettings settings;
    // Turned off by Fail. Drawing, presenting and reading check it first, because `sdl` may be
    // null once it is false.
    bool ok = false;
    std::string error;
    bool videoInit = false;
    SDL_Window* window = nullptr;
    SDL_Surface* surface = nullptr;  // headless target
    SDL_Renderer* sdl = nullptr;
    // Pixel size of whatever is being drawn into, used to flip y. RenderToTarget swaps in the
    // target's size for the length of its drawing.
    int width = 0, height = 0;
    bool rendered = false;
    // Together with `rendered`, tells ReadPixels whether the current output still holds the last
    // frame.
    bool presentedSinceRender = false;
    uint64_t triangles = 0;

    // SDL's copy of one Texture, stored under its id. Width and height are those of the source
    // picture, not of the enlarged upload, so that Resolve can notice a resized source.
    struct Uploaded {
        SDL_Texture* texture = nullptr;
        uint64_t version = 0;
        int width = 0, height = 0;
        FilterMode filter = FilterMode::Bilinear;
    };
    std::unordered_map<uint64_t, Uploaded> textures;

    // Reused every frame.
    std::vector<DrawItem> items;
    std::vector<Camera*> cameras;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    // Staging buffer for tiny pictures whose texels are repeated before upload.
    std::vector<uint8_t> convert;
    // The texture the pending vertices belong to; null means untextured geometry.
    SDL_Texture* batchTexture = nullptr;
    bool warnedNoCamera = false;
    int warnedDeepGroups = 0;
    // While the overlay hook runs: DrawOverlay is allowed; the clip currently set (w < 0: none).
    bool inOverlay = false;
    SDL_Rect overlayClip{0, 0, -1, -1};

    // Takes its size from width and height, which must be set before the call. On failure,
    // whatever was made stays for DestroyTarget to free.
    bool MakeHeadless() {
        surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!surface) return Fail(std::string("cannot make the output surface: ") + SDL_GetError());
        sdl = SDL_CreateSoftwareRenderer(surface);
        if (!sdl) return Fail(std::string("cannot make the software renderer: ") + SDL_GetError());
        return true;
    }

    // The order matters: textures belong to the renderer, which frees any left over, and the
    // renderer draws into the surface. Clearing the map makes Resolve upload each picture again on
    // a new renderer.
    void DestroyTarget() {
        for (auto& [id, u] : textures) SDL_DestroyTexture(u.texture);
        textures.clear();
        if (sdl) SDL_DestroyRenderer(sdl);
        sdl = nullptr;
        if (surface) SDL_FreeSurface(surface);
        surface = nullptr;
    }

    // Always returns false so that callers can report a failure and return in one statement.
    bool Fail(std::string why) {
        error = std::move(why);
        Log::Error("Renderer: " + error);
        ok = false;
        return false;
    }

    // SDL's software triangle filler samples a texture narrower than a few texels
    // wrongly (a 2x2 picture reads as its first texel), so tiny pictures are
    // uploaded with every texel repeated; the look is the same.
    static int Repeat(int size) { return size >= MIN_UPLOAD ? 1 : (MIN_UPLOAD + size - 1) / size; }

    // Returns the SDL texture for a picture, creating or updating it only when its size, version
    // or filter has changed. Null means SDL could not create one, and Append then draws the
    // geometry untextured.
    SDL_Texture* Resolve(const Texture* t) {
        Uploaded& u = textures[t->id()];
        // An SDL texture cannot change size, so a resized picture needs a new one.
        if (u.texture && (u.width != t->width() || u.height != t->height())) {
            SDL_DestroyTexture(u.texture);
            u.texture = nullptr;
        }
        // A side of 3 gives (4 + 3 - 1) / 3 = 2 copies of each texel and a 6 texel upload; a side
        // of 4 or more is sent as it is.
        const int rx = Repeat(t->width()), ry = Repeat(t->height());
        if (!u.texture) {
            u.texture = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, t->width() * rx,
                                          t->height() * ry);
            if (!u.texture) {
                Log::Error("Renderer: cannot create a texture for '" + t->name + "': " + SDL_GetError());
                // `u` refers to the erased entry, so it must not be used after this.
                textures.erase(t->id());
                return nullptr;
            }
            SDL_SetTextureBlendMode(u.texture, SDL_BLENDMODE_BLEND);
            u.width = t->width();
            u.height = t->height();
            u.version = 0;
            // Deliberately the opposite of the wanted filter, so that the comparison further down
            // sets the scale mode on every new texture.
            u.filter = t->filterMode == FilterMode::Bilinear ? FilterMode::Point : FilterMode::Bilinear;
        }
        if (u.version != t->version()) {
            if (rx == 1 && ry == 1) {
                SDL_UpdateTexture(u.texture, nullptr, t->pixels().data(), t->width() * 4);
            } else {
                const int w = t->width() * rx, h = t->height() * ry;
                convert.resize(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
                // Integer division picks the source texel: with rx = 2, output columns 0 1 2 3
                // read source columns 0 0 1 1.
                for (int y = 0; y < h; ++y)
                    for (int x = 0; x < w; ++x)
                        std::memcpy(&convert[(static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4],
                                    &t->pixels()[(static_cast<size_t>(y / ry) * static_cast<size_t>(t->width()) +
                                                  static_cast<size_t>(x / rx)) * 4],
                                    4);
                SDL_UpdateTexture(u.texture, nullptr, convert.data(), w * 4);
            }
            u.version = t->version();
        }
        if (u.filter != t->filterMode) {
            SDL_SetTextureScaleMode(u.texture,
                                    t->filterMode == FilterMode::Bilinear ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
            u.filter = t->filterMode;
        }
        return u.texture;
    }

    // Submits the pending triangles in one SDL call. The lists are emptied even when SDL rejects
    // them, so a bad batch is not sent again; clearing keeps their capacity for the next one.
    void Flush() {
        if (!indices.empty()) {
            if (SDL_RenderGeometry(sdl, batchTexture, vertices.data(), static_cast<int>(vertices.size()),
                                   indices.data(), static_cast<int>(indices.size())) == 0) {
                triangles += indices.size() / 3;
            } else {
                Log::Error(std::string("Renderer: geometry rejected: ") + SDL_GetError());
            }
        }
        vertices.clear();
        indices.clear();
    }

    void CollectItems() {
        items.clear();
        // Without an active group the chain lookup is skipped and each key has a single level.
        const bool groups = SortingGroup::activeCount() > 0;
        for (Drawable* d : Drawable::all()) {
            DrawItem it;
            it.drawable = d;
            // Levels outermost first: enclosing groups, then the drawable itself.
            int found = 0;
            if (groups) {
                const Drawable::GroupChain& chain = d->sortingGroups();
                if (chain.truncated && warnedDeepGroups++ == 0)
                    Log::Warning("Renderer: sorting groups nested deeper than " + std::to_string(MAX_SORT_LEVELS - 1) +
                                 " under '" + d->node().name + "'; inner groups ignored");
                for (; found < chain.count; ++found) {
                    const SortingGroup* g = chain.groups[found];
                    it.key[static_cast<size_t>(found)] = {SortingLayers::Rank(g->sortingLayerID), g->sortingOrder,
                                                          g->transform().position().z, g->submissionSerial()};
                }
            }
            // `found` is now the number of groups, and so also the drawable's own slot: two groups
            // fill 0 and 1, the drawable takes 2, and levels is 3. MAX_SORT_LEVELS reserves that
            // extra slot.
            it.levels = found + 1;
            it.key[static_cast<size_t>(found)] = {SortingLayers::Rank(d->sortingLayerID), d->sortingOrder,
                                                  d->transform().position().z, d->submissionSerial()};
            items.push_back(it);
        }
        // std::sort is not stable; the submission serials are what give otherwise equal items a
        // fixed order.
        std::sort(items.begin(), items.end(), DrawsBefore);
    }

    // Expects CollectItems to have filled `items`, and width and height to match the current
    // target.
    void DrawCamera(Camera& cam) {
        const Rect pr = cam.pixelRect();
        // The rectangle's top edge becomes SDL's y: on a 600 pixel high output, y = 100 and height
        // = 200 give 600 - 300 = 300.
        SDL_Rect clip{static_cast<int>(std::lround(pr.x)), static_cast<int>(std::lround(height - pr.yMax())),
                      static_cast<int>(std::lround(pr.width)), static_cast<int>(std::lround(pr.height))};
        if (clip.w <= 0 || clip.h <= 0) return;
        SDL_RenderSetClipRect(sdl, &clip);
        if (cam.clearFlags == CameraClearFlags::SolidColor) {
            const Color32 bg = cam.backgroundColor.To32();
            // Without blending the background replaces the pixels, alpha included; a translucent
            // colour would otherwise mix with what an earlier camera drew.
            SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(sdl, bg.r, bg.g, bg.b, bg.a);
            SDL_RenderFillRect(sdl, &clip);
            SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
        }

        float rx[4], ry[4];
        cam.WorldToScreenRows(rx, ry);
        // SDL's y runs down: sdlY = height - screenY.
        for (float& v : ry) v = -v;
        // With the row negated, adding the height completes the flip: screen y 100 on a 600 pixel
        // high output lands at 500.
        ry[3] += static_cast<float>(height);

        batchTexture = nullptr;
        for (const DrawItem& it : items) {
            Drawable* d = it.drawable;
            const int layer = d->node().layer;
            // The range test comes first because shifting a 32-bit value by a negative amount or
            // by 32 and more is undefined.
            if (layer < 0 || layer > 31 || !(cam.cullingMask & (1u << layer))) continue;
            DrawGeometry g;
            if (!d->GetGeometry(g)) continue;
            Append(d->node().name, d->transform().localToWorld(), g, rx, ry);
        }
        // Has to happen while this camera's clip is still set, or its last batch would spill
        // outside the viewport.
        Flush();
        SDL_RenderSetClipRect(sdl, nullptr);
    }

    // Logs a geometry problem once per warnedInvalid flag, so a broken mesh does not fill the log
    // every frame. Geometry without a flag is reported each time.
    bool Invalid(const std::string& name, const DrawGeometry& g, const std::string& why) {
        if (g.warnedInvalid && *g.warnedInvalid) return true;
        if (g.warnedInvalid) *g.warnedInvalid = true;
        Log::Error("Renderer: '" + name + "' not drawn: " + why);
        return true;
    }

    // `m` maps the geometry's local positions to the space rx/ry read (world for cameras, screen for the overlay).
    void Append(const std::string& name, const Mat4& m, const DrawGeometry& g, const float* rx, const float* ry) {
        // 3D positions win when both lists are filled.
        const bool is3 = !g.positions3.empty();
        const size_t n = is3 ? g.positions3.size() : g.positions2.size();
        if (n == 0 || g.triangles.empty()) return;
        if (g.triangles.size() % 3 != 0) {
            Invalid(name, g, "triangle index count " + std::to_string(g.triangles.size()) + " is not a multiple of 3");
            return;
        }
        // Every index is checked before anything is added, so a bad mesh leaves the pending batch
        // untouched and cannot make SDL read past the vertices.
        for (int i : g.triangles) {
            if (i < 0 || static_cast<size_t>(i) >= n) {
                Invalid(name, g, "triangle index " + std::to_string(i) + " outside " + std::to_string(n) + " vertices");
                return;
            }
        }
        SDL_Texture* tex = g.texture ? Resolve(g.texture) : nullptr;
        const bool textured = tex != nullptr;
        // Optional arrays are read only when they have one entry per vertex. Otherwise texture
        // coordinates become (0, 0) and colours white.
        const bool hasUV = g.uvs.size() == n;
        if (textured && !hasUV && !g.uvs.empty())
            Invalid(name, g, std::to_string(g.uvs.size()) + " uvs for " + std::to_string(n) + " vertices");
        const bool perVertex = g.colors.size() == n;
        if (!g.colors.empty() && !perVertex)
            Invalid(name, g, std::to_string(g.colors.size()) + " colours for " + std::to_string(n) + " vertices");

        // Only neighbours in draw order can share a batch; merging across a texture change would
        // break the sorting.
        if (tex != batchTexture) {
            Flush();
            batchTexture = tex;
        }

        // local -> world -> screen folded into one affine map.
        float ax[4], ay[4];
        // The matrix is stored by columns. Column 3 is the translation, so it alone picks up the
        // constant term of the screen rows. Doing this once leaves two short sums per vertex.
        for (int c = 0; c < 4; ++c) {
            const float* col = &m.m[c * 4];
            ax[c] = rx[0] * col[0] + rx[1] * col[1] + rx[2] * col[2] + (c == 3 ? rx[3] : 0.0f);
            ay[c] = ry[0] * col[0] + ry[1] * col[1] + ry[2] * col[2] + (c == 3 ? ry[3] : 0.0f);
        }
        // Negating an axis column mirrors the geometry about its local origin; the translation in
        // column 3 stays, so the object does not move.
        if (g.flipX) ax[0] = -ax[0], ay[0] = -ay[0];
        if (g.flipY) ax[1] = -ax[1], ay[1] = -ay[1];

        const Color32 k = g.color;
        // White and the neutral tint change nothing, so their work per vertex is skipped.
        const bool scale = !(k == Color32{255, 255, 255, 255});
        const bool tint = g.hasTint && !(g.tint == Material::NEUTRAL_TINT);

        const size_t base = vertices.size();
        vertices.resize(base + n);
        // Taken after the resize, which may have moved the vertices.
        SDL_Vertex* out = vertices.data() + base;
        for (size_t i = 0; i < n; ++i) {
            float x, y, z;
            if (is3) {
                x = g.positions3[i].x, y = g.positions3[i].y, z = g.positions3[i].z;
            } else {
                x = g.positions2[i].x, y = g.positions2[i].y, z = 0.0f;
            }
            out[i].position.x = Finite(ax[0] * x + ax[1] * y + ax[2] * z + ax[3]);
            out[i].position.y = Finite(ay[0] * x + ay[1] * y + ay[2] * z + ay[3]);
            Color32 c = perVertex ? g.colors[i] : Color32{255, 255, 255, 255};
            // The geometry's colour is multiplied in before the tint is applied, so the tint works
            // on the combined colour.
            if (scale) c = {Mul8(c.r, k.r), Mul8(c.g, k.g), Mul8(c.b, k.b), Mul8(c.a, k.a)};
            if (tint) c = Material::ApplyTint(c, g.tint);
            out[i].color = SDL_Color{c.r, c.g, c.b, c.a};
            if (textured && hasUV) {
                // SDL rejects coordinates outside [0, 1]; v runs up, SDL's down.
                out[i].tex_coord.x = std::clamp(Finite(g.uvs[i].x), 0.0f, 1.0f);
                out[i].tex_coord.y = 1.0f - std::clamp(Finite(g.uvs[i].y), 0.0f, 1.0f);
            } else {
                out[i].tex_coord = SDL_FPoint{0.0f, 0.0f};
            }
        }
        const size_t ib = indices.size();
        indices.resize(ib + g.triangles.size());
        const int offset = static_cast<int>(base);
        // Success means the four vertices were reordered in place, so the geometry's own indices
        // no longer fit. With 8 vertices already pending the blit order becomes 8 9 10 8 10 11.
        if (n == 4 && g.triangles.size() == 6 && AsBlitQuad(out, g.triangles.data())) {
            constexpr int kBlitOrder[6] = {0, 1, 2, 0, 2, 3};
            for (size_t i = 0; i < 6; ++i) indices[ib + i] = kBlitOrder[i] + offset;
            return;
        }
        for (size_t i = 0; i < g.triangles.size(); ++i) indices[ib + i] = g.triangles[i] + offset;
    }
};

// SDL failures do not throw: they leave ok() false and the reason in error().
Renderer::Renderer(const RendererSettings& settings) : impl_(std::make_unique<Impl>()) {
    Impl& s = *impl_;
    s.settings = settings;
    s.width = std::max(1, settings.width);
    s.height = std::max(1, settings.height);
    s.ok = true;
    if (settings.headless) {
        s.MakeHeadless();
    } else if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        s.Fail(std::string("cannot start video: ") + SDL_GetError());
    } else {
        s.videoInit = true;
        s.window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, s.width,
                                    s.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!s.window) {
            s.Fail(std::string("cannot open a window: ") + SDL_GetError());
        } else {
            Uint32 flags = SDL_RENDERER_ACCELERATED | (settings.vsync ? static_cast<Uint32>(SDL_RENDERER_PRESENTVSYNC) : 0u);
            s.sdl = SDL_CreateRenderer(s.window, -1, flags);
            if (!s.sdl) {
                Log::Warning(std::string("Renderer: no accelerated renderer (") + SDL_GetError() + "); using software");
                // Tried when no accelerated renderer is available; only if this fails too does
                // setup fail.
                s.sdl = SDL_CreateRenderer(s.window, -1, SDL_RENDERER_SOFTWARE);
            }
            // On success the real output size replaces the requested one, since a high-DPI window
            // can have more pixels than were asked for.
            if (!s.sdl) s.Fail(std::string("cannot make a renderer: ") + SDL_GetError());
            else SDL_GetRendererOutputSize(s.sdl, &s.width, &s.height);
        }
    }
    if (s.sdl) SDL_SetRenderDrawBlendMode(s.sdl, SDL_BLENDMODE_BLEND);
    g_instance = this;
}

// The renderer goes before the window it draws to, and video is shut down last, only if this
// object started it.
Renderer::~Renderer() {
    impl_->DestroyTarget();
    if (impl_->window) SDL_DestroyWindow(impl_->window);
    if (impl_->videoInit) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (g_instance == this) g_instance = nullptr;
}

Renderer* Renderer::Instance() { return g_instance; }
bool Renderer::ok() const { return impl_->ok; }
const std::string& Renderer::error() const { return impl_->error; }
int Renderer::width() const { return impl_->width; }
int Renderer::height() const { return impl_->height; }
uint64_t Renderer::trianglesLastFrame() const { return impl_->triangles; }

// Ids that were never uploaded are ignored.
void Renderer::ForgetTexture(uint64_t id) {
    auto it = impl_->textures.find(id);
    if (it == impl_->textures.end()) return;
    SDL_DestroyTexture(it->second.texture);
    impl_->textures.erase(it);
}

void Renderer::Resize(int width, int height) {
    Impl& s = *impl_;
    if (!s.ok) return;
    // A window's arguments are only a fallback: the size comes from SDL whenever it can be
    // queried.
    if (s.window) {
        // High-DPI outputs have more pixels than the window has points.
        if (SDL_GetRendererOutputSize(s.sdl, &s.width, &s.height) != 0) {
            s.width = std::max(1, width);
            s.height = std::max(1, height);
        }
        return;
    }
    if (width == s.width && height == s.height) return;
    s.DestroyTarget();
    s.width = std::max(1, width);
    s.height = std::max(1, height);
    // The new surface holds no picture, so the next ReadPixels must draw first.
    s.rendered = false;
    // Blend mode is renderer state, so the new renderer needs it set again.
    if (s.MakeHeadless()) SDL_SetRenderDrawBlendMode(s.sdl, SDL_BLENDMODE_BLEND);
}

void Renderer::RenderFrame() {
    Impl& s = *impl_;
    s.triangles = 0;
    if (!s.ok) return;
    SDL_RenderSetClipRect(s.sdl, nullptr);
    SDL_SetRenderDrawColor(s.sdl, 0, 0, 0, 255);
    SDL_RenderClear(s.sdl);

    s.cameras.clear();
    for (Camera* c : Camera::all())
        if (!c->targetTexture) s.cameras.push_back(c);
    // Insertion sort: stable (equal depths keep the order the cameras were enabled
    // in) and, unlike std::stable_sort, it allocates nothing.
    for (size_t i = 1; i < s.cameras.size(); ++i)
        for (size_t j = i; j > 0 && s.cameras[j]->depth < s.cameras[j - 1]->depth; --j)
            std::swap(s.cameras[j], s.cameras[j - 1]);
    if (s.cameras.empty() && !s.warnedNoCamera) {
        s.warnedNoCamera = true;
        Log::Info("Renderer: no enabled camera; the frame stays black");
    }
    if (!s.cameras.empty()) {
        // The sort keys do not depend on a camera, so one sorted list serves them all.
        s.CollectItems();
        for (Camera* c : s.cameras) s.DrawCamera(*c);
    }
    // Screen-space overlay (UI canvases) over every camera, also when there is no camera.
    if (g_overlayHook) {
        s.batchTexture = nullptr;
        // Matches the cleared clip on the next line, so a first overlay piece without a clip
        // causes no change.
        s.overlayClip = SDL_Rect{0, 0, -1, -1};
        SDL_RenderSetClipRect(s.sdl, nullptr);
        s.inOverlay = true;
        g_overlayHook(*this);
        // Submits the hook's last batch while the clip it was drawn under is still in force.
        s.Flush();
        s.inOverlay = false;
        SDL_RenderSetClipRect(s.sdl, nullptr);
    }
    SDL_RenderFlush(s.sdl);
    s.rendered = true;
    s.presentedSinceRender = false;
}

// Draws one camera at once into a temporary SDL texture and copies the result to the target's CPU
// pixels. Returns false when there is no target, the renderer is not ok, or SDL cannot draw or
// read.
bool Renderer::RenderToTarget(Camera& cam) {
    Impl& s = *impl_;
    RenderTexture* target = cam.targetTexture.get();
    if (!target) {
        Log::Error("Renderer: camera '" + cam.node().name + "' has no target texture");
        return false;
    }
    if (!s.ok) return false;
    const int w = target->width(), h = target->height();
    SDL_Texture* surface = SDL_CreateTexture(s.sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!surface || SDL_SetRenderTarget(s.sdl, surface) != 0) {
        Log::Error("Renderer: cannot draw into a " + std::to_string(w) + "x" + std::to_string(h) + " target: " +
                   SDL_GetError());
        if (surface) SDL_DestroyTexture(surface);
        return false;
    }
    // The camera's viewport is the target's (Camera::pixelRect); the rows flip by its height.
    const int outputWidth = s.width, outputHeight = s.height;
    s.width = w;
    s.height = h;
    // Saved because Flush adds to the same counter; trianglesLastFrame() should keep describing
    // the last frame.
    const uint64_t triangles = s.triangles;
    // Areas the camera leaves uncovered stay transparent black.
    SDL_SetRenderDrawColor(s.sdl, 0, 0, 0, 0);
    SDL_RenderClear(s.sdl);
    s.CollectItems();
    s.DrawCamera(cam);
    SDL_RenderFlush(s.sdl);
    // Must come before the target is reset, as SDL reads from the current one. The target's buffer
    // was sized w * h * 4 at construction, which fits rows of w * 4 bytes.
    const bool read = SDL_RenderReadPixels(s.sdl, nullptr, SDL_PIXELFORMAT_RGBA32, target->pixels_.data(), w * 4) == 0;
    if (!read) Log::Error(std::string("Renderer: cannot read the target back: ") + SDL_GetError());
    SDL_SetRenderTarget(s.sdl, nullptr);
    SDL_DestroyTexture(surface);
    s.width = outputWidth;
    s.height = outputHeight;
    s.triangles = triangles;
    // Counts only drawings whose pixels arrived.
    if (read) ++target->drawCount_;
    return read;
}

void Renderer::SetOverlayHook(OverlayHook hook) { g_overlayHook = hook; }

// Adds one overlay piece to the batch. Calls from outside the overlay hook do nothing, because
// there is no overlay pass to flush them.
void Renderer::DrawOverlay(const DrawGeometry& g, const Mat4& localToScreen, const Rect* clip, const std::string& name) {
    Impl& s = *impl_;
    if (!s.ok || !s.inOverlay) return;
    SDL_Rect want{0, 0, -1, -1};
    if (clip) {
        // Edges are rounded rather than the size, so clips that share an edge meet without a gap:
        // x = 10.4 with width 20.4 gives edges 10 and 31, a width of 21.
        const int x0 = static_cast<int>(std::lround(clip->x)), x1 = static_cast<int>(std::lround(clip->xMax()));
        const int y0 = static_cast<int>(std::lround(s.height - clip->yMax()));
        const int y1 = static_cast<int>(std::lround(s.height - clip->y));
        if (x1 <= x0 || y1 <= y0) return;  // clipped away entirely
        want = SDL_Rect{x0, y0, x1 - x0, y1 - y0};
    }
    if (want.x != s.overlayClip.x || want.y != s.overlayClip.y || want.w != s.overlayClip.w ||
        want.h != s.overlayClip.h) {
        // Pending pieces belong to the old clip and have to be drawn before it changes.
        s.Flush();
        SDL_RenderSetClipRect(s.sdl, want.w < 0 ? nullptr : &want);
        s.overlayClip = want;
    }
    // Screen pixels (y up) to SDL's rows (y down).
    const float rx[4] = {1.0f, 0.0f, 0.0f, 0.0f};
    // Computes sdlY = height - y, the same flip DrawCamera applies to its rows.
    const float ry[4] = {0.0f, -1.0f, 0.0f, static_cast<float>(s.height)};
    s.Append(name, localToScreen, g, rx, ry);
}

// Headless output has nothing to show, so only the flag changes, and ReadPixels ignores that flag
// without a window.
void Renderer::Present() {
    Impl& s = *impl_;
    if (!s.ok) return;
    if (s.window) SDL_RenderPresent(s.sdl);
    s.presentedSinceRender = true;
}

// Fills `rgba` with tightly packed rows, top first. When no valid picture is at hand it runs a
// whole RenderFrame, overlay hook included.
bool Renderer::ReadPixels(std::vector<uint8_t>& rgba, int& w, int& h) {
    Impl& s = *impl_;
    if (!s.ok) {
        Log::Error("Renderer: cannot read pixels: " + s.error);
        return false;
    }
    // A window's back buffer is undefined after presenting: draw the same frame again.
    if (!s.rendered || (s.window && s.presentedSinceRender)) RenderFrame();
    w = s.width;
    h = s.height;
    rgba.resize(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    if (SDL_RenderReadPixels(s.sdl, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), w * 4) != 0) {
        Log::Error(std::string("Renderer: cannot read pixels: ") + SDL_GetError());
        return false;
    }
    return true;
}

bool Renderer::SaveScreenshot(const std::string& pngPath) {
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    if (!ReadPixels(rgba, w, h)) return false;
    // The surface wraps `rgba` without copying, so the vector must outlive it; freeing the surface
    // leaves the pixels alone.
    SDL_Surface* surf = SDL_CreateRGBSurfaceWithFormatFrom(rgba.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surf) {
        Log::Error(std::string("Renderer: cannot wrap the screenshot: ") + SDL_GetError());
        return false;
    }
    const bool saved = IMG_SavePNG(surf, pngPath.c_str()) == 0;
    if (!saved) Log::Error("Renderer: cannot write '" + pngPath + "': " + IMG_GetError());
    SDL_FreeSurface(surf);
    return saved;
}

}  // namespace engine
