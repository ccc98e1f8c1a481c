#pragma once
// CharacterTemplate: registers "Characters/<Name>" for every character of the roster: her
// `Character` values, her skeleton with its idle and reactions, the "HeadBone" that carries
// her scalp, hair pool and "Head" anchor, the "Face" and "Nose" anchors, her clothes loader
// and her voice.
namespace engine {
class Node;
class SkeletonAnimation;
}  // namespace engine

namespace content {

struct CharacterLook;

void RegisterCharacters();
// Her figure alone on `root`: the Character values, the skeleton and the head bone with her
// scalp and hair, no clothes loader, voice or animation player (a portrait's sitter). Null when
// the skeleton does not load.
engine::SkeletonAnimation* BuildCharacterFigure(engine::Node& root, const CharacterLook& look);

}  // namespace content
