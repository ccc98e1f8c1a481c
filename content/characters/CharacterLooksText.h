#pragma once
// CharacterLooksText: the text of content/characters/CharacterLooks.json, compiled in by the
// build (CharacterLooksText.cpp.in).
#include <string_view>

namespace content {

std::string_view CharacterLooksText();

}  // namespace content
