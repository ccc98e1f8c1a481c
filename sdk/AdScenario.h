#pragma once
// AdScenario: what the stand-in ad networks do with the requests they get: how many loads
// fill and how late, which fail and with what error, how long a shown ad plays, whether it is
// watched to its end, never closes, goes silent, fails to show, or reports its callbacks out
// of order or its reward frames late. Tests set it; the executable's --ad-scenario sets it
// from text ("fill=0.5,load=2,watch=0.8", or a preset name).
#include <cstdint>
#include <optional>
#include <string>

namespace sdk {

struct AdScenario {
    double fill = 1.0;             // share of load requests that fill
    double load = 0.5;             // seconds of frame time before a load request is answered
    double error = 0.0;            // share of the unfilled requests that fail with an error
    std::string error_message = "NETWORK_ERROR";  // what a failed load says ("TIMEOUT_ERROR", ...)
    double show = 3.0;             // seconds a shown ad plays before it closes by itself
    double watch = 1.0;            // share of shown ads watched to the end; the rest are closed early
    double show_error = 0.0;       // share of shows that fail to show at all
    double silent = 0.0;           // share of shows after which the network says nothing more
    double stuck = 0.0;            // share of shows that stay up and never close
    double disorder = 0.0;         // share of shows whose close comes before their "watched"
    int reward_frames = 0;         // frames the "watched" report comes after the close, out of order
    uint32_t seed = 1;             // the stand-ins' own random numbers (not the game's)

    // "key=value,..." over the fields above (a value of error_message is a word), or a preset:
    // "good", "nofill", "slow", "errors", "timeouts", "early", "silent", "stuck", "disorder",
    // "late-reward". None, with the reason, for anything else.
    static std::optional<AdScenario> Parse(const std::string& text, std::string& error);

    // The scenario in force for every stand-in network.
    static const AdScenario& Current();
    static void SetCurrent(const AdScenario& scenario);
};

}  // namespace sdk
