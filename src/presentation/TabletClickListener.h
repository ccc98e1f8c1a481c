#pragma once
// TabletClickListener: the salon's tablet; a click opens the gallery.
#include "engine/core/Ref.h"
#include "src/presentation/ClickListener.h"

namespace engine {
class Animator;
}

namespace hairsalon {

class TabletClickListener : public ClickListener {
public:
    engine::Ref<engine::Animator> winScreenAnimator;  // kept from the scene data, not used

    // Unless the pointer is over the UI: "GeneralClick" and the gallery scene.
    void ProcessClick() override;
};

}  // namespace hairsalon
