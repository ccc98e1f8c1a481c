#pragma once
// AdSoakSession: one randomized ad session. From its seed it draws a configuration, its
// networks (the real adapters over the stand-in SDKs acting out a drawn scenario, or, in
// adversarial sessions, scripted fake adapters that also put their ad up and then throw,
// report rewards late or twice, and report again about closed shows), frame times and
// requests from the game's locations; it plays the session on the mediation's own tick and
// reports every broken promise.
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

enum class Kind { StandIns, Adversarial };

SessionResult RunSession(uint32_t seed, Kind kind = Kind::StandIns);

}  // namespace ad_soak
