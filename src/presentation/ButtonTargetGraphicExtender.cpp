/*
 * Start copies the button's two colours once, and the pointer handlers paint the copies onto the
 * images. Images inactive at that moment are skipped and keep their colour, and without a button
 * the colours already in the fields are used.
 */
#include "src/presentation/ButtonTargetGraphicExtender.h"

#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace hairsalon {

void ButtonTargetGraphicExtender::Start() {
    if (!button) button = node().GetComponent<engine::Button>();
    if (engine::Button* b = button.get()) {
        normalColor = b->normalColor;
        pressedColor = b->pressedColor;
    }
}

void ButtonTargetGraphicExtender::TintAll(engine::Color c) {
    for (const auto& ref : targetGraphics)
        if (engine::Image* image = ref.get(); image && image->node().activeInHierarchy()) image->color = c;
}

void ButtonTargetGraphicExtender::OnPointerDown() { TintAll(pressedColor); }
void ButtonTargetGraphicExtender::OnPointerUp() { TintAll(normalColor); }

}  // namespace hairsalon
