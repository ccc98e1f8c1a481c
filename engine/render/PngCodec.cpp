/*
 * Converts between PNG bytes in memory and tightly packed 8-bit RGBA rows, using SDL surfaces and
 * SDL_image. Encode wraps the caller's pixels in a surface and saves it through a custom SDL
 * stream that writes into a vector. Decode first checks the header, then loads the image and
 * converts whatever pixel format it had to RGBA. Both call Prepare before using SDL_image and
 * describe a failure in `error`.
 */
#include "engine/render/PngCodec.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <mutex>

namespace engine {

namespace {

constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// An SDL stream that appends to a vector (SDL has none that grows).
struct VectorStream {
    std::vector<uint8_t>* out;
    size_t position = 0;
};

// Writes at the current position, which after a seek may be inside the existing data; the vector
// grows only for the part past its end.
size_t StreamWrite(SDL_RWops* rw, const void* data, size_t size, size_t count) {
    auto* s = static_cast<VectorStream*>(rw->hidden.unknown.data1);
    const size_t n = size * count;
    if (s->position + n > s->out->size()) s->out->resize(s->position + n);
    std::memcpy(s->out->data() + s->position, data, n);
    s->position += n;
    return count;
}

// Any `whence` other than set or current counts from the end. Seeking past the end is allowed and
// changes no data; a later write there grows the vector, with zeros in the gap.
Sint64 StreamSeek(SDL_RWops* rw, Sint64 offset, int whence) {
    auto* s = static_cast<VectorStream*>(rw->hidden.unknown.data1);
    const Sint64 base = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? static_cast<Sint64>(s->position)
                                                                           : static_cast<Sint64>(s->out->size());
    const Sint64 to = base + offset;
    if (to < 0) return SDL_SetError("seek before the start");
    s->position = static_cast<size_t>(to);
    return to;
}

Sint64 StreamSize(SDL_RWops* rw) {
    return static_cast<Sint64>(static_cast<VectorStream*>(rw->hidden.unknown.data1)->out->size());
}

// The stream is for writing only; 0 tells SDL that nothing was read.
size_t StreamRead(SDL_RWops*, void*, size_t, size_t) { return 0; }
// Frees only the SDL handle. The VectorStream and its vector belong to Encode and outlive it.
int StreamClose(SDL_RWops* rw) {
    SDL_FreeRW(rw);
    return 0;
}

// PNG stores integers with the highest byte first: 00 00 01 00 reads as 256 on any machine.
uint32_t BigEndian32(const uint8_t* p) {
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}

}  // namespace

void PngCodec::Prepare() {
    // IMG_Init sets up SDL_image's PNG functions once; later calls only read its flags, which is
    // what makes the encoder and decoder safe to call from another thread afterwards.
    static std::once_flag once;
    std::call_once(once, [] { IMG_Init(IMG_INIT_PNG); });
}

bool PngCodec::LooksLikePng(std::span<const uint8_t> png, std::string& error) {
    // Signature, then the IHDR chunk: length 13, "IHDR", width, height.
    if (png.size() < 8 + 8 + 13 || std::memcmp(png.data(), kSignature, 8) != 0) {
        error = png.size() < 8 + 8 + 13 ? "too short for a PNG (" + std::to_string(png.size()) + " bytes)"
                                        : "no PNG signature";
        return false;
    }
    if (BigEndian32(png.data() + 8) != 13 || std::memcmp(png.data() + 12, "IHDR", 4) != 0) {
        error = "no PNG header chunk";
        return false;
    }
    const uint32_t w = BigEndian32(png.data() + 16), h = BigEndian32(png.data() + 20);
    // Refuses a size out of range from the header alone, before Decode has the image unpacked.
    if (w == 0 || h == 0 || w > static_cast<uint32_t>(MAX_SIDE) || h > static_cast<uint32_t>(MAX_SIDE)) {
        error = "PNG size " + std::to_string(w) + "x" + std::to_string(h) + " outside 1.." + std::to_string(MAX_SIDE);
        return false;
    }
    return true;
}

std::vector<uint8_t> PngCodec::Encode(int width, int height, std::span<const uint8_t> rgba, bool keepAlpha,
                                      std::string& error) {
    std::vector<uint8_t> out;
    // The sides are widened to size_t before multiplying, so large ones do not overflow int.
    if (width < 1 || height < 1 || rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
        error = std::to_string(rgba.size()) + " bytes for " + std::to_string(width) + "x" + std::to_string(height) +
                " RGBA pixels";
        return out;
    }
    Prepare();
    // SDL only reads the buffer here; the cast is for its C signature.
    SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgba.data()), width, height, 32,
                                                             width * 4, SDL_PIXELFORMAT_RGBA32);
    // With keepAlpha, `written` is `source` itself; otherwise it is a second surface with the
    // alpha channel dropped.
    SDL_Surface* written = source && !keepAlpha ? SDL_ConvertSurfaceFormat(source, SDL_PIXELFORMAT_RGB24, 0) : source;
    if (!written) {
        error = std::string("cannot prepare the pixels: ") + SDL_GetError();
        if (source) SDL_FreeSurface(source);
        return out;
    }
    SDL_RWops* rw = SDL_AllocRW();
    VectorStream stream{&out};
    if (rw) {
        rw->type = SDL_RWOPS_UNKNOWN;
        rw->hidden.unknown.data1 = &stream;
        rw->write = StreamWrite;
        rw->read = StreamRead;
        rw->seek = StreamSeek;
        rw->size = StreamSize;
        rw->close = StreamClose;
    }
    // The final 1 makes SDL_image close the stream, which ends in StreamClose, so `rw` must not be
    // used or closed after this.
    const bool saved = rw && IMG_SavePNG_RW(written, rw, 1) == 0;
    if (!saved) {
        error = std::string("PNG encoding failed: ") + (rw ? IMG_GetError() : SDL_GetError());
        // Drops any partly written data, so an empty result means failure.
        out.clear();
    }
    // Without the comparison the keepAlpha case would free the same surface twice.
    if (written != source) SDL_FreeSurface(written);
    SDL_FreeSurface(source);
    return out;
}

// `out` is changed only once loading and conversion have succeeded, so on failure it keeps its
// earlier contents.
bool PngCodec::Decode(std::span<const uint8_t> png, PngPixels& out, std::string& error) {
    if (!LooksLikePng(png, error)) return false;
    Prepare();
    // SDL takes the length as an int, hence the cap. The stream reads from `png` directly, without
    // a copy.
    SDL_RWops* rw = SDL_RWFromConstMem(png.data(), static_cast<int>(std::min<size_t>(png.size(), INT32_MAX)));
    SDL_Surface* loaded = rw ? IMG_LoadPNG_RW(rw) : nullptr;
    // The loader does not close the stream, so it is closed here whether or not loading worked.
    if (rw) SDL_RWclose(rw);
    if (!loaded) {
        error = std::string("PNG decoding failed: ") + IMG_GetError();
        return false;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        error = std::string("cannot convert the PNG to RGBA: ") + SDL_GetError();
        return false;
    }
    out.width = rgba->w;
    out.height = rgba->h;
    const size_t row = static_cast<size_t>(rgba->w) * 4;
    out.rgba.resize(row * static_cast<size_t>(rgba->h));
    SDL_LockSurface(rgba);
    // Copies row by row because a surface's pitch may be wider than its pixels; the result has no
    // padding between rows.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(out.rgba.data() + row * static_cast<size_t>(y),
                    static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(rgba->pitch) * static_cast<size_t>(y),
                    row);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return true;
}

}  // namespace engine
