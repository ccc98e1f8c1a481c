/*
 * Turns a screen point into a pixel of the palette texture and hands its colour to the static
 * HairBehaviourController::color and to the marker's image. Start samples under the marker's first
 * place, so a colour is picked before any touch; Update samples under the pointer while the button
 * is held. Moving the marker and picking the colour are separate steps, so a missing marker does
 * not stop the picking.
 */
#include "src/hair/ColorPicker.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/input/Input.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "src/hair/HairBehaviourController.h"
#include "src/hair/PaletteSlider.h"

namespace hairsalon {

using engine::Input;
using engine::Vec2;

void ColorPicker::Start() {
    if (engine::Node* marker = colorPickerToMove.get())
        if (auto* rt = marker->GetComponent<engine::RectTransform>()) SelectColor(rt->ScreenCenter());
}

void ColorPicker::Update() {
    engine::RawImage* image = palette.get();
    if (!image || !Input::GetMouseButton(0) || PaletteSlider::currentState != PaletteSlider::SliderState::In) return;
    auto* rect = image->node().GetComponent<engine::RectTransform>();
    const Vec2 pointer = Input::mousePosition();
    if (!rect || !rect->Contains(pointer)) return;
    if (engine::Node* marker = colorPickerToMove.get()) {
        // The marker sits on the palette, so its place is the pointer in the palette's space.
        Vec2 local;
        auto* markerRect = marker->GetComponent<engine::RectTransform>();
        auto* parent = markerRect ? markerRect->parentRect() : nullptr;
        if (parent && parent->ScreenToLocal(pointer, local)) {
            // The depth is read back first because the pointer gives x and y alone.
            const engine::Vec3 p = marker->transform().localPosition();
            marker->transform().SetLocalPosition({local.x, local.y, p.z});
        }
    }
    SelectColor(pointer);
}

void ColorPicker::SelectColor(Vec2 screenPoint) {
    engine::RawImage* image = palette.get();
    if (!image || !image->texture) return;
    auto* rect = image->node().GetComponent<engine::RectTransform>();
    Vec2 local;
    if (!rect || !rect->ScreenToLocal(screenPoint, local)) return;
    const engine::Rect r = rect->rect();
    // Written as negated comparisons so that a NaN size is refused along with zero and negative
    // ones before the divisions below.
    if (!(r.width > 0) || !(r.height > 0)) return;
    const engine::Texture& tex = *image->texture;
    // Truncated, then kept on the picture.
    const int x = std::clamp(static_cast<int>((local.x - r.x) * static_cast<float>(tex.width()) / r.width), 0, tex.width() - 1);
    // With a rect 200 high whose y starts at -100 and a texture of 50 rows, local.y = 0 gives 100
    // * 50 / 200 = row 25; the top edge gives 50 and is held at 49.
    const int y = std::clamp(static_cast<int>((local.y - r.y) * static_cast<float>(tex.height()) / r.height), 0, tex.height() - 1);
    const engine::Color32 c = tex.GetPixel(x, y);
    HairBehaviourController::color = c;
    if (engine::Image* marker = colorPicker.get()) marker->color = engine::Color::From32(c);
}

}  // namespace hairsalon
