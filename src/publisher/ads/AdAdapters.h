#pragma once
// AdAdapters: which ad networks serve on this run. "off": none, so every request is refused
// (a release build on a platform without ad SDKs); "test": the test network's placeholder
// screen at every location with an interstitial or a video; "stand-in": the five network
// adapters over the stand-in SDKs of sdk/, which act out the stand-in scenario.
#include <memory>
#include <optional>
#include <string>

#include "src/publisher/ads/AdService.h"

namespace hairsalon {

class AdAdapters {
public:
    enum class Mode { Off, Test, StandIn };
    static constexpr Mode DEFAULT_MODE = Mode::Off;

    // "off", "test" or "stand-in".
    static std::optional<Mode> ParseMode(const std::string& name);
    // The adapter of a network by its service id (Chartboost, SuperAwesome, Kidoz,
    // IronSource, the publisher's own); none for any other id.
    static std::shared_ptr<AdService> Create(int service_id);
    // Makes the mediation build its adapters as the mode says (before it reads the
    // configuration).
    static void Install(Mode mode);
};

}  // namespace hairsalon
