#pragma once
// Layout of the character development scene. Button positions are anchored
// positions in reference pixels (1920 x 1080) from the top right corner.
#include "engine/core/Color32.h"
#include "engine/core/Vec2.h"
#include "engine/core/Vec3.h"

namespace content::characterlab_tuning {

// Where the character stands (world units; the view is 10 units tall): left of centre, clear of
// the buttons.
inline constexpr engine::Vec3 kCharacterPosition{-2.6f, -0.9f, 0.0f};
// Finger pull on her hair (Newtons at the finger, reach in world units).
inline constexpr float kPullStrength = 60.0f, kPullRadius = 1.2f;

inline constexpr engine::Color32 kWallTop{226, 240, 255, 255};
inline constexpr engine::Color32 kWallBottom{255, 226, 240, 255};
inline constexpr engine::Color32 kFloor{190, 176, 220, 255};
inline constexpr engine::Color32 kInk{80, 60, 110, 255};

// The reaction buttons: two columns from the top right, this far apart.
inline constexpr float kButtonSize = 150, kButtonGap = 176;
inline constexpr engine::Vec2 kFirstButton{-560, -120};
// Label under each button, wide enough for the longest name ("IdleVariation") on one line.
inline constexpr float kLabelSize = 26, kLabelWidth = 236;
// The name of the animation shown, top left.
inline constexpr engine::Vec2 kNamePosition{360, -70}, kNameSize{620, 80};
inline constexpr float kNameFont = 44;
// The character's name under it, over the buttons to the previous and next character (left
// of her ears).
inline constexpr engine::Vec2 kCharacterNamePosition{255, -165};
inline constexpr engine::Vec2 kPreviousCharacter{90, -260}, kNextCharacter{420, -260};
inline constexpr float kPickerButtonSize = 120;

// The endless list of cards along the bottom.
inline constexpr engine::Vec2 kListPosition{-320, 120}, kListSize{1100, 230};
inline constexpr int kListCards = 8;
inline constexpr float kCardSpacing = 250, kCardSize = 200;

}  // namespace content::characterlab_tuning
