#pragma once
// The strand templates: "RigidPoint" (one link of a strand's chain) and "Root"
// (the pinned body at the scalp).
namespace content {

void RegisterHairTemplates();

}  // namespace content
