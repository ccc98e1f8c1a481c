#pragma once
// PaletteArt: the colour spray's palette picture: a smooth rainbow of hues across
// with brightness falling downwards, then a row of pastels and a row of natural hair
// colours (black, browns, blonde, grey, white).
#include <memory>

namespace engine {
class Texture;
}

namespace content {

std::shared_ptr<engine::Texture> PaletteTexture();

}  // namespace content
