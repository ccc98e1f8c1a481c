#pragma once
// SalonChair: the customer's chair seen from the front (seat, back and stem), 4.2 x 4.6
// units at 100 pixels a unit, drawn once per colour.
#include <memory>

#include "engine/core/Color32.h"

namespace engine {
class Texture;
}

namespace content {

std::shared_ptr<engine::Texture> SalonChairTexture(engine::Color32 color);

}  // namespace content
