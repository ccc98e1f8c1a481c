#pragma once
// TabletClickListener: the salon's tablet; a click opens the gallery through the
// click event the scene builder fills (the scene flow lives above the widgets).
#include "engine/core/Ref.h"
#include "engine/ui/UiEvent.h"
#include "src/presentation/ClickListener.h"

namespace engine {
class Animator;
}

namespace hairsalon {

class TabletClickListener : public ClickListener {
public:
    engine::Ref<engine::Animator> winScreenAnimator;  // kept from the scene data, not used
    // What a click does after its sound: the salon's builder adds loading "GalleryScene".
    engine::UiEvent<> clickEvent;

    // Unless the pointer is over the UI: "GeneralClick", then clickEvent.
    void ProcessClick() override;
};

}  // namespace hairsalon
