/*
 * Start records the child images and their places, then Update moves the whole background a little
 * each frame while the alien theme is selected. The images form a ring tracked by leftIndex and
 * rightIndex, which relies on the children being ordered from left to right.
 */
#include "src/salon/ScrollingBackground.h"

#include "engine/core/Node.h"
#include "src/salon/ThemeController.h"

namespace hairsalon {

void ScrollingBackground::Start() {
    images.clear();
    startPositions_.clear();
    for (int i = 0; i < node().childCount(); ++i) {
        images.emplace_back(node().GetChild(i));
        startPositions_.push_back(node().GetChild(i)->transform().localPosition());
    }
    leftIndex = 0;
    rightIndex = static_cast<int>(images.size()) - 1;
}

void ScrollingBackground::RestoreLayout() {
    for (size_t i = 0; i < images.size(); ++i)
        if (engine::Node* n = images[i].get()) n->transform().SetLocalPosition(startPositions_[i]);
    leftIndex = 0;
    rightIndex = static_cast<int>(images.size()) - 1;
}

void ScrollingBackground::Update() {
    ThemeController* themes = themeController.get();
    if (!themes || themes->selectedTheme != ThemeController::Theme::alien || images.empty()) return;
    engine::Transform& t = node().transform();
    // Moved back by a theme since the last step: the wrapped images would leave the view empty.
    if (placed_ && t.localPosition() != lastPosition_) RestoreLayout();
    engine::Vec3 p = t.position();
    p.x += scrollSpeed;
    t.SetPosition(p);
    // Read back after this component's own move, so a difference on the next step means something
    // else moved the node.
    lastPosition_ = t.localPosition();
    placed_ = true;
    engine::Node* left = images[static_cast<size_t>(leftIndex)].get();
    engine::Node* right = images[static_cast<size_t>(rightIndex)].get();
    // Nothing wraps until the leftmost image reaches world x 0.
    if (!left || !right || left->transform().position().x < 0) return;
    const engine::Vec3 l = left->transform().localPosition();
    right->transform().SetLocalPosition({l.x - STEP, l.y, l.z});
    leftIndex = rightIndex;
    // With three images the pair (left, right) runs (0, 2), (2, 1), (1, 0) and back to (0, 2).
    rightIndex = rightIndex - 1 < 0 ? static_cast<int>(images.size()) - 1 : rightIndex - 1;
}

}  // namespace hairsalon
