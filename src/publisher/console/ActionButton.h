#pragma once
// ActionButton: the developer console's hidden hotspot. It draws nothing and takes no tap
// from the game; it only counts the presses of the first finger that land strictly inside
// its rectangle (the top-left corner at its position, its size on screen), and any press
// elsewhere starts the count again. Seven in a row open the console's unlock field.
#include "engine/core/Component.h"

namespace hairsalon {

class ActionButton : public engine::Component {
public:
    static constexpr const char* NAME = "ActionButton";

    // Presses in a row inside the hotspot.
    static inline int actions_couted = 0;
    static void Reset() { actions_couted = 0; }

    void Start() override;
    void Update() override;
};

}  // namespace hairsalon
