#pragma once
// "DressUpLab": a development scene (not one of the game's): the selected character in
// the salon chair with buttons that step through every costume, every hand-held item, the
// seven salon themes behind her and the roster's characters. The choices are saved, so a
// restart shows them again.
namespace content {

void RegisterDressUpLab();

}  // namespace content
