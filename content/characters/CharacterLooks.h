#pragma once
// CharacterLooks: the twelve customers, one look each, in the roster's order (a giraffe, a
// bunny, a white cat, a panda, a fox, a lion, a cow, a monkey, a koala, a poodle, a mouse and a
// beagle). The table is data, content/characters/CharacterLooks.json, compiled into the game.
#include <string>
#include <string_view>
#include <vector>

#include "content/characters/CharacterLook.h"

namespace content {

const std::vector<CharacterLook>& CharacterLooks();
// Null for a name that is not on the roster.
const CharacterLook* FindCharacterLook(std::string_view name);
// What the table says that its looks do not take in (a misspelt field or choice), each logged once.
const std::vector<std::string>& CharacterLookProblems();

}  // namespace content
