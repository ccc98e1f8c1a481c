#pragma once
// UiLocate: for the automation script's `click NAME`: the centre of the active UI element
// named `name` under an enabled canvas, in screen pixels with the origin at the TOP LEFT
// (window points, as scripts use). The topmost canvas is searched first; null when there is
// no such element.
#include <optional>
#include <string>

#include "engine/core/Vec2.h"

namespace engine {

std::optional<Vec2> UiLocate(const std::string& name);

}  // namespace engine
