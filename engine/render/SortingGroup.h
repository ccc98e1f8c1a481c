#pragma once
// SortingGroup: sorts the whole subtree below its node as one item. Every
// drawable under the nearest group takes the group's (layer, order) as its
// primary key and its own (layer, order) inside the group; nested groups nest.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Component.h"

namespace engine {

class SortingGroup : public Component {
public:
    // Sorting layer by id (see SortingLayers); 0 is "Default".
    int sortingLayerID = 0;
    // Order inside the sorting layer; higher draws later (in front).
    int sortingOrder = 0;
    const std::string& sortingLayerName() const;
    // An unknown name logs and leaves the layer unchanged.
    void SetSortingLayerName(std::string_view name);

    void OnEnable() override;
    void OnDisable() override;
    ~SortingGroup() override;

    // Breaks ties with other items in the same layer and order.
    uint64_t submissionSerial() const { return serial_; }
    // Enabled groups on active nodes; with none the renderer skips the ancestor walk.
    static int activeCount() { return activeCount_; }
    // Changes whenever a group is enabled or disabled or any node changes parent: a
    // drawable's cached chain of groups is good while this stays the same.
    static uint64_t chainVersion();

private:
    uint64_t serial_ = 0;
    bool counted_ = false;
    static inline int activeCount_ = 0;
    static inline uint64_t version_ = 1;
};

}  // namespace engine
