#pragma once
// ToolIcons: the drawn icons of the tool bars (the brush, shower and dryer come from
// UiKit's icon set): scissors, the grower's bottle, the spray can, shampoo bottles,
// sparkles, the three bar tabs and the refill panel's coin and ad buttons.
#include <memory>

#include "engine/core/Color32.h"

namespace engine {
class Sprite;
}

namespace content {

enum class ToolIcon { Scissors, HairGrower, Coloring, Shampoo, Sparkles, StandardTab, TextureTab, ShampooTab, Ad };

// `accent` colours the part that tells tools of a kind apart (a shampoo's liquid, the sparkles).
std::shared_ptr<engine::Sprite> ToolIconSprite(ToolIcon icon, int size, engine::Color32 accent);

}  // namespace content
