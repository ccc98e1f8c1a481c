#pragma once
// CharacterHair: a character's scalp (her head's disc above her hairline, with a fine grid
// the tools paint per vertex) and her hair pool of uniquely named front and back strands
// laid out as her look says, both hanging from the "HeadBone" node.
namespace engine {
class Node;
}

namespace content {

struct CharacterLook;

void BuildScalp(engine::Node& headBone, const CharacterLook& look);
void BuildHair(engine::Node& headBone, const CharacterLook& look);

}  // namespace content
