#pragma once
// PictureSprite: a picture (a photo) shown in the world by a sprite renderer at a given
// width in world units, its height following the picture's aspect. The album's slots, the
// salon wall's frames and the photo being edited show their photos this way.
#include <memory>

namespace engine {
class SpriteRenderer;
class Texture;
}  // namespace engine

namespace hairsalon {

struct PictureSprite {
    // Shows `picture` centred on the renderer's node, `width` world units wide; null hides it
    // (the renderer draws nothing).
    static void Show(engine::SpriteRenderer& renderer, std::shared_ptr<engine::Texture> picture, float width);
    // The picture the renderer shows, or null.
    static std::shared_ptr<engine::Texture> Shown(const engine::SpriteRenderer& renderer);
};

}  // namespace hairsalon
