#pragma once
// Drawable: base of every component the renderer draws (MeshRenderer,
// SpriteRenderer, ...). While enabled on an active node it sits in a plain
// list the renderer walks each frame; subclasses that override OnEnable or
// OnDisable must call these.
//
// Materials: sharedMaterial() may be used by many drawables; material() gives
// this drawable its own copy, cloned on first access.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/DrawGeometry.h"

namespace engine {

class Material;
class SortingGroup;

class Drawable : public Component {
public:
    ~Drawable() override;

    // Sorting layer by id (see SortingLayers); 0 is "Default".
    int sortingLayerID = 0;
    // Order inside the sorting layer; higher draws later (in front).
    int sortingOrder = 0;
    const std::string& sortingLayerName() const;
    // An unknown name logs and leaves the layer unchanged.
    void SetSortingLayerName(std::string_view name);

    const std::shared_ptr<Material>& sharedMaterial() const { return sharedMaterial_; }
    // Uses `m` as it is (shared); a later material() clones it again.
    void SetSharedMaterial(std::shared_ptr<Material> m);
    // This drawable's own material: the shared one cloned on first access (a blank one when there is none).
    Material* material();

    // Fills `out` for this frame; false when there is nothing to draw.
    virtual bool GetGeometry(DrawGeometry& out) = 0;

    void OnEnable() override;
    void OnDisable() override;

    // Every enabled drawable on an active node, in no particular order.
    static const std::vector<Drawable*>& all();
    // Rises with every enabling; breaks ties in drawing order (earlier first).
    uint64_t submissionSerial() const { return serial_; }
    // Shared by drawables and sorting groups.
    static uint64_t NextSerial();

    // The enabled sorting groups above this drawable, outermost first; past kMaxGroups
    // the inner ones are dropped and `truncated` says so. Walked again only after a group
    // is enabled or disabled or a node changes parent, not every frame.
    struct GroupChain {
        static constexpr int kMaxGroups = 3;
        const SortingGroup* groups[kMaxGroups]{};
        int count = 0;
        bool truncated = false;
    };
    const GroupChain& sortingGroups();

protected:
    // Fills the tint fields of `out` from the current material.
    void ApplyMaterialTint(DrawGeometry& out) const;

private:
    void Unlist();

    std::shared_ptr<Material> sharedMaterial_;
    bool ownsMaterial_ = false;
    uint64_t serial_ = 0;
    size_t listIndex_ = SIZE_MAX;
    GroupChain groups_;
    uint64_t groupsVersion_ = 0;  // 0: walk again
};

}  // namespace engine
