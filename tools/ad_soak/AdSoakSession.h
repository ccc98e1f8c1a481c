#pragma once
// AdSoakSession: one randomized ad session. From its seed it draws a configuration, fake
// adapters that fail to load, load late, show and complete, close early, throw, or never free
// their show lock, frame times and requests from the game's locations; it plays the session
// on the mediation's own tick and reports every broken promise. Adversarial sessions also
// have networks that put their ad up and then throw, report rewards late or twice, and
// report again about shows that have closed.
#include <cstdint>
#include <string>
#include <vector>

namespace ad_soak {

struct SessionResult {
    std::vector<std::string> violations;
    int frames = 0;
    int requests = 0;
    int shows = 0;
    int watched = 0;
    int given_up = 0;  // shows the watchdog gave up
};

SessionResult RunSession(uint32_t seed, bool adversarial = false);

}  // namespace ad_soak
