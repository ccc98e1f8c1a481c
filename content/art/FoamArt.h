#pragma once
// FoamArt: the pictures of the three shampoo foams and the three sparkle clusters,
// each reading differently at a glance: white-blue round bubbles, pink heart bubbles,
// mint soap rings; gold four-point glints, pink and lilac stars, icy blue crystals.
#include <memory>

namespace engine {
class Sprite;
}

namespace content {

// Kind 0 ... 2: "Foam1" ... "Foam3"; 3 ... 5: "Particles1" ... "Particles3". Painted once.
std::shared_ptr<engine::Sprite> FoamSprite(int kind);
inline constexpr int kFoamKinds = 6;
// Edge of every foam picture, world units, at scale 1.
inline constexpr float kFoamPictureSize = 0.6f;

}  // namespace content
