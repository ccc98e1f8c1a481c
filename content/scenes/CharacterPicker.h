#pragma once
// CharacterPicker: the development labs' "PreviousCharacter" and "NextCharacter" buttons,
// which load the lab again with the roster's previous or next character, and a
// "CharacterName" label saying who is there. Anchored at the top left.
#include <string>

#include "engine/core/Color32.h"
#include "engine/core/Vec2.h"

namespace engine {
class Node;
}

namespace content {

struct CharacterPickerLayout {
    engine::Vec2 previous, next, name;  // reference pixels from the top left
    float buttonSize = 120, nameFont = 44;
    engine::Color32 ink{80, 60, 110, 255};
};

void BuildCharacterPicker(engine::Node* canvas, const std::string& scene, const CharacterPickerLayout& layout);

}  // namespace content
