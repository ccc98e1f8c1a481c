#pragma once
// PngJob: a PNG encoding or decoding on one background thread, so a photo's PNG never holds a
// frame (a 1920 x 1080 picture takes far longer than a frame to encode). Jobs run one at a time
// in the order they were started; each owns a copy of its input and touches no engine state.
// The caller keeps the job and looks at it each frame (done()) or waits for it (Wait()).
#include <atomic>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/render/PngCodec.h"

namespace engine {

class Texture;

class PngJob {
public:
    // Encodes a copy of the texture's pixels (24-bit RGB unless `keepAlpha`).
    static std::shared_ptr<PngJob> Encode(const Texture& texture, bool keepAlpha = false);
    static std::shared_ptr<PngJob> Encode(PngPixels pixels, bool keepAlpha = false);
    // Decodes a copy of the bytes; a picture wider than `maxWidth` (when above 0) is shrunk to
    // that width, its aspect kept, on the same thread.
    static std::shared_ptr<PngJob> Decode(std::span<const uint8_t> png, int maxWidth = 0);

    // The job has finished, well or not (never blocks).
    bool done() const { return done_.load(std::memory_order_acquire); }
    // Blocks until done().
    void Wait() const;

    // After done(): whether it succeeded, and why not.
    bool ok() const { return done() && error_.empty(); }
    const std::string& error() const { return error_; }
    // After done(): an encoding's PNG bytes (empty on failure).
    const std::vector<uint8_t>& png() const { return png_; }
    // After done(): a decoding's pixels.
    const PngPixels& pixels() const { return pixels_; }
    // After done(): the decoded pixels as a new texture (main thread), null on failure.
    std::shared_ptr<Texture> MakeTexture() const;

    // Microseconds the job's own work took on the background thread.
    int64_t workMicroseconds() const { return workMicroseconds_; }
    // Jobs started and not yet finished (all of them).
    static int pending();
    // Blocks until every job started so far has finished (tests, quitting).
    static void WaitAll();

private:
    enum class Kind { Encode, Decode };
    PngJob() = default;
    static std::shared_ptr<PngJob> Start(std::shared_ptr<PngJob> job);
    void Run();

    Kind kind_ = Kind::Encode;
    bool keepAlpha_ = false;
    int maxWidth_ = 0;
    PngPixels pixels_;
    std::vector<uint8_t> png_;
    std::string error_;
    int64_t workMicroseconds_ = 0;
    std::atomic<bool> done_{false};

    friend class PngWorker;
};

}  // namespace engine
