#pragma once
// CharacterParts: a character's own pieces painted with Cairo at their on-screen size
// from her look and kept in Resources as sprites "<Name>/<part>": body, neck, arm, hand,
// fist, grip, head, face, ear, horn, tail, nose, the four eyes and three mouths. Painted
// once per run, the first time she is needed.
#include <string>

namespace content {

struct CharacterLook;

void PaintCharacterParts(const CharacterLook& look);

// "<Name>/<part>".
std::string PartName(const CharacterLook& look, const char* part);

// Sizes the skeleton places the parts by.
float HeadPictureSize(const CharacterLook& look);
// The neck's length from the top of the body to behind the head (0 without a neck).
float NeckLength(const CharacterLook& look);

}  // namespace content
