#pragma once
// ToolParticles: the emitters the styling tools make on the spot: the two bursts
// of hair clippings a cut throws out ("CuttingParticles1", "CuttingParticles2").
// The scissors tint them like the cut hair.
namespace content {

void RegisterToolParticles();

}  // namespace content
