/*
 * Keeps a camera target's pixels in a zero-filled buffer and reads single ones from it.
 */
#include "engine/render/RenderTexture.h"

#include <atomic>

namespace engine {

namespace {
uint64_t NextId() {
    static std::atomic<uint64_t> next{1};
    return next++;
}
}  // namespace

RenderTexture::RenderTexture(int width, int height)
    : width_(width < 1 ? 1 : width),
      height_(height < 1 ? 1 : height),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4, 0),
      id_(NextId()) {}

Color32 RenderTexture::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
    // Rows are stored top first: in a 4 x 3 target, (1, 0) starts at byte ((3 - 1 - 0) * 4 + 1) *
    // 4 = 36.
    const size_t i = (static_cast<size_t>(height_ - 1 - y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4;
    return {pixels_[i], pixels_[i + 1], pixels_[i + 2], pixels_[i + 3]};
}

}  // namespace engine
