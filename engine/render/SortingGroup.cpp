/*
 * Tracks how many groups are on and when the grouping may have changed: enabling or disabling a
 * group adjusts a static count and raises a static version, which chainVersion() adds to the node
 * hierarchy's own.
 */
#include "engine/render/SortingGroup.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/render/Drawable.h"
#include "engine/render/SortingLayers.h"

namespace engine {

const std::string& SortingGroup::sortingLayerName() const { return SortingLayers::NameOf(sortingLayerID); }

void SortingGroup::SetSortingLayerName(std::string_view name) {
    const int id = SortingLayers::IdOf(name);
    if (id < 0) {
        Log::Warning("SortingGroup on '" + node().name + "': no sorting layer '" + std::string(name) + "'");
        return;
    }
    sortingLayerID = id;
}

// Both counters only rise, so their sum changes whenever either does.
uint64_t SortingGroup::chainVersion() { return version_ + Node::hierarchyVersion(); }

void SortingGroup::OnEnable() {
    ++version_;
    serial_ = Drawable::NextSerial();
    if (!counted_) {
        counted_ = true;
        ++activeCount_;
    }
}

void SortingGroup::OnDisable() {
    ++version_;
    if (counted_) {
        counted_ = false;
        --activeCount_;
    }
}

// Inside a destructor this runs SortingGroup's own OnDisable; counted_ keeps a group that is
// already disabled from being subtracted twice.
SortingGroup::~SortingGroup() { OnDisable(); }

}  // namespace engine
