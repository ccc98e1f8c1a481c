#pragma once
// "DressUpLab": where the character sits and where the buttons go (reference pixels).
#include "engine/core/Vec2.h"
#include "engine/core/Vec3.h"

namespace content::dressuplab_tuning {

// She sits where the salon seats its customer (world units).
inline constexpr engine::Vec3 kCharacterPosition{0.0f, -0.7f, 0.0f};
// Button size, the first button's centre from the top right and the gap between rows.
inline constexpr float kButtonSize = 130.0f;
inline constexpr engine::Vec2 kFirstButton{-330.0f, -120.0f};
inline constexpr float kButtonGap = 170.0f;
inline constexpr float kLabelSize = 34.0f;
// The buttons to the previous and next character, and her name between them (from the top left).
inline constexpr engine::Vec2 kPreviousCharacter{110.0f, -110.0f}, kNextCharacter{560.0f, -110.0f};
inline constexpr engine::Vec2 kCharacterName{335.0f, -110.0f};
// The lab's own key of the chosen hand-held item (the costume uses the game's key).
inline constexpr const char* kHoldableKey = "dressuplab_holdable";

}  // namespace content::dressuplab_tuning
