#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {
uint64_t NextTextureId() {
    static uint64_t next = 1;
    return next++;
}
}  // namespace

Texture::Texture(int width, int height)
    : width_(width < 1 ? 1 : width),
      height_(height < 1 ? 1 : height),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4, 0),
      id_(NextTextureId()) {}

Texture::Texture(int width, int height, std::vector<uint8_t> rgba) : Texture(width, height) {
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
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        Log::Error("Texture: cannot convert '" + path + "' to RGBA: " + SDL_GetError());
        return nullptr;
    }
    auto t = std::make_shared<Texture>(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    const size_t row = static_cast<size_t>(rgba->w) * 4;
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
    if (!s) {
        Log::Error(std::string("Texture: cannot wrap pixels for saving: ") + SDL_GetError());
        return false;
    }
    const bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    if (!ok) Log::Error("Texture: cannot write '" + path + "': " + IMG_GetError());
    SDL_FreeSurface(s);
    return ok;
}

Color32 Texture::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
    const size_t i = (static_cast<size_t>(height_ - 1 - y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4;
    return {pixels_[i], pixels_[i + 1], pixels_[i + 2], pixels_[i + 3]};
}

void Texture::SetPixel(int x, int y, Color32 c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    const size_t i = (static_cast<size_t>(height_ - 1 - y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4;
    pixels_[i] = c.r;
    pixels_[i + 1] = c.g;
    pixels_[i + 2] = c.b;
    pixels_[i + 3] = c.a;
    ++version_;
}

void Texture::SetPixels(std::span<const uint8_t> rgba) {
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
    ++version_;
}

}  // namespace engine
