/*
 * Paints three textures in code and keeps each in a function-local static: the first call runs the
 * painting lambda, later calls hand back the same shared texture. Rows count upwards from the
 * bottom. The two particle textures are white and carry their shape in alpha alone.
 */
#include "content/art/ToolArt.h"

#include <algorithm>
#include <cmath>

#include "content/art/Canvas.h"
#include "engine/render/Texture.h"

namespace content {

using engine::Color32;

std::shared_ptr<engine::Texture> ShowerHeadTexture() {
    static std::shared_ptr<engine::Texture> tex = [] {
        Canvas cv(160, 260);
        const Color32 chrome{196, 212, 226, 255}, edge{132, 150, 170, 255}, shine{245, 250, 255, 255};
        // The edge colour goes down first and a smaller chrome shape over it, leaving a rim, here
        // 4 pixels a side.
        cv.RoundedRect(66, 90, 94, 260, 12, edge);
        cv.RoundedRect(70, 90, 90, 260, 10, chrome);
        cv.RoundedRect(74, 100, 80, 260, 3, shine);
        cv.Polygon({{8, 30}, {152, 30}, {112, 110}, {48, 110}}, edge);
        cv.Polygon({{14, 34}, {146, 34}, {108, 104}, {52, 104}}, chrome);
        cv.RoundedRect(4, 16, 156, 40, 11, edge);
        cv.RoundedRect(8, 20, 152, 36, 8, chrome);
        for (int i = 0; i < 7; ++i) cv.Ellipse(22 + i * 19.3f, 28, 3.5f, 3.5f, edge);
        cv.Polygon({{40, 44}, {58, 44}, {70, 96}, {60, 96}}, shine);
        return cv.ToTexture();
    }();
    return tex;
}

std::shared_ptr<engine::Texture> SoftDotTexture() {
    static std::shared_ptr<engine::Texture> tex = [] {
        Canvas cv(32, 32);
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                const float dx = (x + 0.5f - 16) / 16, dy = (y + 0.5f - 16) / 16;
                // The clamp stops the corners, farther than 1 from the centre, going negative
                // before the byte cast. The 1.6 gain below keeps alpha full out to distance 0.375,
                // or 6 pixels.
                const float a = std::clamp(1.0f - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
                cv.Set(x, y, {255, 255, 255, static_cast<uint8_t>(255 * std::min(1.0f, a * 1.6f))});
            }
        return cv.ToTexture();
    }();
    return tex;
}

std::shared_ptr<engine::Texture> StreakTexture() {
    static std::shared_ptr<engine::Texture> tex = [] {
        Canvas cv(64, 16);
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 64; ++x) {
                const float dx = (x + 0.5f - 32) / 32, dy = (y + 0.5f - 8) / 8;
                // Squared distance fades more slowly: halfway out alpha is 0.75, stored as 191.
                const float a = std::clamp(1.0f - (dx * dx + dy * dy), 0.0f, 1.0f);
                cv.Set(x, y, {255, 255, 255, static_cast<uint8_t>(255 * a)});
            }
        return cv.ToTexture();
    }();
    return tex;
}

}  // namespace content
