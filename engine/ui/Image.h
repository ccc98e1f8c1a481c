#pragma once
// Image: draws a sprite (its texture region; its own mesh is not used) stretched over the
// element's rect, multiplied by `color`. No sprite: a plain rectangle in `color`. An
// override sprite, while set, is drawn instead of the image's own, which it keeps.
//
// Fill: a Filled image shows the fraction fillAmount of itself, cut horizontally,
// vertically or as a clock hand sweep (Radial360). The material's float "_FillAmount",
// when set, cuts the same way (a shader stand-in; the smaller of the two wins, and it works
// on a Simple image too). Other material floats (e.g. "_WaveOffset") are only stored.
#include <memory>
#include <string_view>

#include "engine/ui/Graphic.h"

namespace engine {

class Sprite;

class Image : public Graphic {
public:
    enum class Type { Simple, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // fillOrigin values: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top;
    // Radial360 0 bottom, 1 right, 2 top, 3 left.
    static constexpr int ORIGIN_LEFT = 0, ORIGIN_RIGHT = 1;
    static constexpr int ORIGIN_BOTTOM = 0, ORIGIN_TOP = 1;
    static constexpr int ORIGIN360_BOTTOM = 0, ORIGIN360_RIGHT = 1, ORIGIN360_TOP = 2, ORIGIN360_LEFT = 3;
    // The material property that cuts the image like fillAmount.
    static constexpr std::string_view FILL_AMOUNT_PROPERTY = "_FillAmount";

    std::shared_ptr<Sprite> sprite;
    // Drawn instead of `sprite` while set (a theme's picture, say); null shows `sprite` again.
    std::shared_ptr<Sprite> overrideSprite;
    // The sprite drawn: the override when set, else the image's own.
    const std::shared_ptr<Sprite>& activeSprite() const { return overrideSprite ? overrideSprite : sprite; }
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    // Radial360: sweep clockwise from the origin (else counter-clockwise).
    bool fillClockwise = true;
    // 0..1, used when type is Filled.
    float fillAmount = 1.0f;
    // Fit the sprite's aspect inside the rect (placed by the pivot) instead of stretching it.
    bool preserveAspect = false;

    // Sets sizeDelta to the drawn sprite's size in texture pixels.
    void SetNativeSize();
    // The fraction shown now: fillAmount when Filled (else 1), lowered to the material's "_FillAmount".
    float effectiveFillAmount() const;
    // The local rect drawn (the rect, or its aspect-fitted part).
    Rect drawRect() const;

    bool GetGeometry(DrawGeometry& out) override;
};

}  // namespace engine
