#pragma once
// ToolArt: the pictures of the styling tools in the world: the shower head, and
// the particles of the water, the dryer's wind and the finger trail.
#include <memory>

namespace engine {
class Texture;
}

namespace content {

// A chrome shower head with its pipe; the pipe runs up off the top of the picture.
std::shared_ptr<engine::Texture> ShowerHeadTexture();
// A soft round dot, white, fading to transparent at its rim (tinted by the particles' colours).
std::shared_ptr<engine::Texture> SoftDotTexture();
// A soft streak, wider than tall, for wind.
std::shared_ptr<engine::Texture> StreakTexture();

}  // namespace content
