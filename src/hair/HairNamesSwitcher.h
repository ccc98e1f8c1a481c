#pragma once
// HairNamesSwitcher: an authoring aid on a hair pool. Strands are matched by name
// when hair is loaded, so every child is kept named "Hair<index>". It does
// nothing in play.
#include "engine/core/Component.h"

namespace hairsalon {

class HairNamesSwitcher : public engine::Component {
public:
    // Names each child of the node "Hair" followed by its child index (0, 1, 2, ...).
    void RenameChildren();

    // Renames every frame, only in the authoring environment.
    void Update() override;
};

}  // namespace hairsalon
