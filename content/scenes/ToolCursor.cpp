/*
 * Shows, moves and flips the tool picture from the hair controller's state on each late update.
 */
#include "content/scenes/ToolCursor.h"

#include <cmath>

#include "engine/core/Node.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteRenderer.h"
#include "src/hair/HairBehaviourController.h"

namespace content {

void ToolCursor::LateUpdate() {
    auto* picture = GetComponent<engine::SpriteRenderer>();
    if (!picture) return;
    const hairsalon::HairBehaviourController* c = controller.get();
    const bool shown = c && c->actionIndex == action && engine::Input::GetMouseButton(0) && c->canAct &&
                       !c->pointerIsOverUiObject;
    if (picture->enabled() != shown) picture->SetEnabled(shown);
    if (!shown) return;
    if (followTouch) transform().SetPosition(c->screenToWorldMousePos + offset);
    // The cosine turns negative past 90 degrees: at 120 it is -0.5 and the picture flips, at 60 it
    // is 0.5 and it does not.
    if (keepUpright) picture->flipY = std::cos(transform().eulerAngles().z * 3.14159265f / 180.0f) < 0;
}

}  // namespace content
