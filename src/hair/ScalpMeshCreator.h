#pragma once
// ScalpMeshCreator: turns the scalp's sprite into a paintable mesh. The sprite
// carries a fine mesh; its vertices, triangles and texture coordinates are copied
// into the scalp mesh, which draws with one colour per vertex, and the sprite
// itself is made invisible.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class MeshFilter;
}

namespace hairsalon {

class ScalpMeshCreator : public engine::Component {
public:
    // The mesh holder drawn with the scalp colours; the node's own when unassigned.
    engine::Ref<engine::MeshFilter> scalpMesh;

    void OnEnable() override;
};

}  // namespace hairsalon
