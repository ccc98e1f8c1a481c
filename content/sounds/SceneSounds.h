#pragma once
// Scene sound nodes: the category parents a scene's SoundsController collects
// from, and a seated character's own "Sounds" node.
#include <string>

namespace engine {
class Node;
}

namespace content {

struct SoundLayout;

// The category parents made by BuildSceneSounds, in collection order.
struct SceneSoundParents {
    engine::Node* preLoops = nullptr;
    engine::Node* postLoops = nullptr;
    engine::Node* toolPickups = nullptr;
    engine::Node* toolInActions = nullptr;
    engine::Node* soundTracks = nullptr;
    engine::Node* ui = nullptr;
    engine::Node* other = nullptr;
};

// Under `parent`: "PreLoops", "PostLoops", "ToolPickups", "ToolInActions",
// "SoundTracks", "UI", "Other", each holding one AudioSource node per sound of
// its category, named as the sound, with the bank's clip. A sound the bank
// cannot make still gets its node, silent (with a log line).
SceneSoundParents BuildSceneSounds(engine::Node& parent, const SoundLayout& layout);

// A "Sounds" child of `character` with the voice lines named after the character
// animations, in the voice of the character the node is named after (routed to the
// "Voice" group); returns it.
engine::Node* BuildCharacterSounds(engine::Node& character);

}  // namespace content
