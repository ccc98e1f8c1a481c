#pragma once
// The publisher services' per-frame ticks, in their fixed order, joined to the frame's
// services stage. The executable and the tests' frame drivers install them the same way.

namespace hairsalon {

// Puts the service ticks into the frame's services stage. Installing again is harmless.
void InstallPublisherServices();
// One tick of every publisher service, in order (what the services stage runs).
void TickPublisherServices();

}  // namespace hairsalon
