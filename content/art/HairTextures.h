#pragma once
// HairTextures: the generated strand textures and their materials. u runs
// across the strand, v from the tip (0) to the root (1); the pictures are
// light grey so the vertex colours give the hair its colour. Every edge fades out
// inside the ribbon, so its outline is soft and the tip rounded.
#include <memory>
#include <vector>

namespace engine {
class Material;
class Texture;
}  // namespace engine

namespace content {

enum class HairLength { Short = 0, Medium = 1, Long = 2 };

class HairTextures {
public:
    // Texture types in texture-type order: straight, waves, zigzags, crimps, ringlets, braids,
    // coils, twists, bubbles, feathers, locks and the like.
    static constexpr int kTypeCount = 23;

    // The texture of a type and length class, generated once per run.
    static std::shared_ptr<engine::Texture> Get(int type, HairLength length);
    // One material per texture type for a length class, shared by every strand
    // (each strand draws from its own copy once it starts).
    static const std::vector<std::shared_ptr<engine::Material>>& Materials(HairLength length);
};

}  // namespace content
