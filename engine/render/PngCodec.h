#pragma once
// PngCodec: PNG files in memory, through SDL_image. Plain functions on pixel buffers that
// touch no engine state, so they may run on any thread (PngJob runs them in the background).
// Pixels are RGBA8, top row first, as Texture keeps them.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace engine {

struct PngPixels {
    int width = 0, height = 0;
    // width * height * 4 bytes, RGBA, top row first.
    std::vector<uint8_t> rgba;
};

class PngCodec {
public:
    // Largest side a decoded picture may claim: a damaged header must not ask for gigabytes.
    static constexpr int MAX_SIDE = 8192;

    // Makes SDL_image ready for PNG work on any thread. Called on the main thread before any
    // background use (PngJob does it); cheap after the first call.
    static void Prepare();

    // The PNG file of the pixels: 24-bit RGB (alpha dropped) unless `keepAlpha`. Empty, with
    // `error` set, when the size and the buffer disagree or the encoder fails.
    static std::vector<uint8_t> Encode(int width, int height, std::span<const uint8_t> rgba, bool keepAlpha,
                                       std::string& error);
    // The pixels of a PNG file (any PNG colour type, returned as RGBA). False, with `error`
    // set, for anything that is not a whole, readable PNG within MAX_SIDE.
    static bool Decode(std::span<const uint8_t> png, PngPixels& out, std::string& error);
    // Whether the bytes start with the PNG signature and a header within MAX_SIDE (no decoding).
    static bool LooksLikePng(std::span<const uint8_t> png, std::string& error);
};

}  // namespace engine
