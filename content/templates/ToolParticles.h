#pragma once
// ToolParticles: the emitters the styling tools make on the spot: the two bursts
// of hair clippings a cut throws out ("CuttingParticles1", "CuttingParticles2").
// The scissors tint them like the cut hair. Also the sparkles every strand carries
// on a few of its points, which a new texture and the grower set off.
namespace engine {
class Node;
class ParticleSystem;
}  // namespace engine

namespace content {

void RegisterToolParticles();
// A small burst of glints on a strand's point, in front of the strand, played by the tools.
engine::ParticleSystem* AddStrandSparkles(engine::Node& point);

}  // namespace content
