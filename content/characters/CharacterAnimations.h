#pragma once
// CharacterAnimations: every animation the character player asks for (the resting idle and
// its nine variations, the tool reactions, the dryer loops, poses and thanks), small
// keyframed moves of the bones every character shares, her ears swinging as far as hers do.
#include <nlohmann/json.hpp>

namespace content {

struct CharacterLook;

nlohmann::json CharacterAnimations(const CharacterLook& look);

}  // namespace content
