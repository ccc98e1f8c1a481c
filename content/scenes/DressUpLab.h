#pragma once
// "DressUpLab": a development scene (not one of the game's): Abby in the salon chair
// with buttons that step through every costume, every hand-held item and the seven
// salon themes behind her. The choices are saved, so a restart shows them again.
namespace content {

void RegisterDressUpLab();

}  // namespace content
