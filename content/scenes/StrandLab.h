#pragma once
// "StrandLab": a development scene (not one of the game's) with a head and
// about thirty strands hanging under gravity; the finger pulls them about.
namespace content {

void RegisterStrandLab();

}  // namespace content
