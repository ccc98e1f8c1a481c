#pragma once
// ScalpMeshCreator: turns the scalp's sprite into a paintable mesh. The sprite
// carries a fine mesh; its vertices, triangles and texture coordinates are copied
// into the scalp mesh, which draws with one colour per vertex, and the sprite
// itself is made invisible. A clean scalp is painted the hair's own colour (the
// character's defaultHairColor), the colour washing and growing paint it back to, so
// on a clean head neither changes what a child sees.
#include "engine/core/Color32.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class MeshFilter;
class Node;
}  // namespace engine

namespace hairsalon {

class ScalpMeshCreator : public engine::Component {
public:
    // The mesh holder drawn with the scalp colours; the node's own when unassigned.
    engine::Ref<engine::MeshFilter> scalpMesh;

    // The colour of a clean scalp under `scalp`'s character: her hair's own, white without one.
    static engine::Color32 CleanColorOf(const engine::Node& scalp);
    // A saved scalp colour as it is meant now: records written before scalps started at the hair's
    // colour hold white where nothing was painted, which is read as the clean colour.
    static engine::Color32 FromRecord(engine::Color32 saved, engine::Color32 clean);

    void OnEnable() override;
};

}  // namespace hairsalon
