#pragma once
// CharacterSkeleton: a character's skeleton from her look: bones for body, tail, arms and
// hands, neck, head, ears (and horns), eyes and mouth; slots showing her painted parts and
// the clothes over them; the skins (her base skin named as she is in lower case, every
// costume and held item fitted to her body, "handEmpty"/"handFist" and her own
// "handEmpty<Name>"/"handFist<Name>"); and every character animation. Written as our
// skeleton JSON and kept in Resources as a TextAsset.
#include <string>

namespace content {

struct CharacterLook;

// "Characters/<Name>.skeleton".
std::string SkeletonName(const CharacterLook& look);
// The skeleton's JSON text (paints her parts and the clothes first, once per run).
std::string CharacterSkeletonJson(const CharacterLook& look);
// Paints what she needs and stores the skeleton text, once per run.
void RegisterCharacterSkeleton(const CharacterLook& look);
// Her base skin: her name in lower case.
std::string BaseSkin(const CharacterLook& look);

}  // namespace content
