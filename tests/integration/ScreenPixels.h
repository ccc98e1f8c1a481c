#pragma once
// Reading a run's screenshots: how much a region changed between two of them, and
// where a colour sits in one and how much of it a region holds.
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color32.h"
#include "engine/render/Texture.h"

namespace testing_support {

// A region of a screenshot in pixels from the top left (as the scripts count them).
struct ScreenBox {
    int x0, y0, x1, y1;
};

inline engine::Color32 ScreenPixel(const engine::Texture& t, int x, int yFromTop) {
    return t.GetPixel(x, t.height() - 1 - yFromTop);
}

// The share of the box's pixels that differ by more than `tolerance` on some channel.
inline double ChangedShare(const engine::Texture& a, const engine::Texture& b, ScreenBox box, int tolerance = 24) {
    long changed = 0, all = 0;
    for (int y = box.y0; y < box.y1; ++y)
        for (int x = box.x0; x < box.x1; ++x) {
            const engine::Color32 p = ScreenPixel(a, x, y), q = ScreenPixel(b, x, y);
            ++all;
            if (std::abs(p.r - q.r) > tolerance || std::abs(p.g - q.g) > tolerance || std::abs(p.b - q.b) > tolerance)
                ++changed;
        }
    return all ? static_cast<double>(changed) / static_cast<double>(all) : 0.0;
}

// How many pixels of the box match.
inline int CountMatching(const engine::Texture& t, ScreenBox box, const std::function<bool(engine::Color32)>& match) {
    int n = 0;
    for (int y = box.y0; y < box.y1; ++y)
        for (int x = box.x0; x < box.x1; ++x) n += match(ScreenPixel(t, x, y)) ? 1 : 0;
    return n;
}

// The first row (from the top) in the box holding at least `minCount` pixels that match.
inline int FirstRowWith(const engine::Texture& t, ScreenBox box, const std::function<bool(engine::Color32)>& match,
                        int minCount = 8) {
    for (int y = box.y0; y < box.y1; ++y) {
        int n = 0;
        for (int x = box.x0; x < box.x1; ++x) n += match(ScreenPixel(t, x, y)) ? 1 : 0;
        if (n >= minCount) return y;
    }
    return -1;
}

// The same box of each shot side by side, `columns` to a row, for a sheet to look at.
inline std::shared_ptr<engine::Texture> SheetOf(const std::vector<std::shared_ptr<engine::Texture>>& shots, ScreenBox box,
                                                int columns) {
    const int w = box.x1 - box.x0, h = box.y1 - box.y0;
    const int rows = (static_cast<int>(shots.size()) + columns - 1) / columns;
    std::vector<uint8_t> rgba(static_cast<size_t>(columns * w * rows * h * 4), 255);
    for (size_t i = 0; i < shots.size(); ++i) {
        // The raw buffers run top row first, as the screen does.
        const int ox = static_cast<int>(i) % columns * w, oy = static_cast<int>(i) / columns * h;
        const engine::Texture& t = *shots[i];
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const size_t from =
                    (static_cast<size_t>(box.y0 + y) * static_cast<size_t>(t.width()) + static_cast<size_t>(box.x0 + x)) * 4;
                const size_t to = (static_cast<size_t>(oy + y) * static_cast<size_t>(columns * w) + static_cast<size_t>(ox + x)) * 4;
                for (size_t c = 0; c < 4; ++c) rgba[to + c] = t.pixels()[from + c];
            }
    }
    return engine::Texture::Create(columns * w, rows * h, std::move(rgba));
}

}  // namespace testing_support
