#pragma once
// CharacterTemplate: registers "Characters/<Name>" for every character of the roster: her
// `Character` values, her skeleton with its idle and reactions, the "HeadBone" that carries
// her scalp, hair pool and "Head" anchor, the "Face" and "Nose" anchors, her clothes loader
// and her voice.
namespace content {

void RegisterCharacters();

}  // namespace content
