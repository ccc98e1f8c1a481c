#pragma once
// FoamTemplates: the six objects of the shampoo bar ("Foam1" ... "Foam3",
// "Particles1" ... "Particles3"): a picture, a small emitter of its own and a
// FoamScaler, starting at scale 0 so that each pops up from nothing.
namespace content {

void RegisterFoamTemplates();

}  // namespace content
