#pragma once
// ActionsController: what the tool buttons call. It selects an action on the
// styling controller and prepares the scene for it: the shower head shows only
// for washing, the palette toggles for colouring and is forced out otherwise.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace hairsalon {

class HairBehaviourController;
class PaletteSlider;
class ToolsIndicationManager;
class TweenAnimator;

class ActionsController : public engine::Component {
public:
    // Action numbers: the index into HairBehaviourController::currentActions.
    enum class Action {
        brush = 0, dry = 1, grow = 2, wash = 3, cut = 4, color = 5,
        texture1 = 6, texture23 = 28,
        shampoo1 = 29, shampoo2 = 30, shampoo3 = 31,
        particles1 = 32, particles2 = 33, particles3 = 34,
    };

    // Tween of the shower head: entry 1 shows it, entry 0 hides it.
    engine::Ref<TweenAnimator> showerHeadAnimator;
    engine::Ref<PaletteSlider> paletteSlider;
    engine::Ref<HairBehaviourController> hairBehaviourController;
    // Marks the chosen tool on its bar.
    engine::Ref<ToolsIndicationManager> toolsIndicationManager;
    // The last action chosen on each tool bar.
    int standardActionIndex = 0;
    int textureActionIndex = 6;
    int shampooActionIndex = 29;

    void SetNoAction();
    void SetStandardAction(int index);
    void SetTextureAction(int index);
    void SetShampooAction(int index);
    void SetAction(int index);
    // What selecting `index` does to the scene, for the buttons and the tool bar alike.
    static void ApplyAction(int index, TweenAnimator* showerHead, PaletteSlider* palette,
                            HairBehaviourController* controller);
};

}  // namespace hairsalon
