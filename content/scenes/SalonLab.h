#pragma once
// "SalonLab": a development scene (not one of the game's) that seats a character
// the way the salon does and restores her saved hair. The finger pulls the hair;
// the keys C and P change it (see HairEditKeys); the registry saves it every
// 10 s while the screen is not touched.
namespace content {

void RegisterSalonLab();

}  // namespace content
