/*
 * Sizes a picture by choosing its sprite's pixels per unit and leaves the node's scale alone.
 */
#include "src/decor/PictureSprite.h"

#include <algorithm>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"

namespace hairsalon {

void PictureSprite::Show(engine::SpriteRenderer& renderer, std::shared_ptr<engine::Texture> picture, float width) {
    if (!picture) {
        renderer.sprite = nullptr;
        return;
    }
    // A 1000 pixel picture at width 5 gives 200. The floor avoids division by zero, and picture
    // must be read before it is moved.
    const float ppu = static_cast<float>(picture->width()) / std::max(width, 1e-3f);
    renderer.sprite = engine::Sprite::Create(std::move(picture), {}, {0.5f, 0.5f}, ppu);
}

std::shared_ptr<engine::Texture> PictureSprite::Shown(const engine::SpriteRenderer& renderer) {
    return renderer.sprite ? renderer.sprite->texture() : nullptr;
}

}  // namespace hairsalon
