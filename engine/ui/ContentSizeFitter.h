#pragma once
// ContentSizeFitter: sizes its node's RectTransform to its content along the chosen axes:
// the preferred size of an enabled layout group on the node, else of a Text, else of an
// Image's sprite. Applied in the layout pass, children before parents.
#include "engine/core/Component.h"

namespace engine {

class ContentSizeFitter : public Component {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    // Resizes now (what the layout pass calls).
    void Fit();
};

}  // namespace engine
