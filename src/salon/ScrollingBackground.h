#pragma once
// ScrollingBackground: the alien salon's space view drifts right without end. Its
// child images sit STEP apart (parent units); the one that leaves on the right comes
// back on the left. Still in every other theme. Placed anew by someone else (a theme
// applied again), it lays its images out as they started, so the view is never empty.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec3.h"

namespace engine {
class Node;
}

namespace hairsalon {

class ThemeController;

class ScrollingBackground : public engine::Component {
public:
    // Distance between neighbouring images, in the background's own units.
    static constexpr float STEP = 50.3f;

    // World units per frame.
    float scrollSpeed = 0.01f;
    engine::Ref<ThemeController> themeController;
    std::vector<engine::Ref<engine::Node>> images;
    int leftIndex = 0;
    int rightIndex = 0;

    void Start() override;
    void Update() override;

private:
    void RestoreLayout();

    std::vector<engine::Vec3> startPositions_;
    engine::Vec3 lastPosition_{};
    bool placed_ = false;
};

}  // namespace hairsalon
