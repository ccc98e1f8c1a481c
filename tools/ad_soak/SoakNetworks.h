#pragma once
// SoakNetworks: what an ad session runs on and what the soak may see of it: the adapters the
// mediation makes, the networks' word on each show (was it watched, when did it close), and
// which adapters have an ad up. The fake adapters and the real adapters over the stand-in
// SDKs each answer these.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "src/publisher/ads/AdService.h"
#include "src/publisher/config/AppConfigAdNetwork.h"

namespace ad_soak {

class SoakNetworks {
public:
    // One show, by its adapter and the networks' own identity of it.
    struct Show {
        hairsalon::AdService* adapter = nullptr;
        int id = 0;
    };
    using Report = std::function<void(const std::string& kind, const std::string& detail)>;

    virtual ~SoakNetworks() = default;
    // The networks of this session (draws their tempers).
    virtual const std::vector<int>& ids() const = 0;
    virtual std::shared_ptr<hairsalon::AdService> Make(int id) = 0;
    // Credentials and keys the adapters need.
    virtual void DrawNetwork(hairsalon::AppConfigAdNetwork& network) = 0;
    virtual std::string DrawKey(int network) = 0;
    // The networks deliver their callbacks; each frame, before the mediation.
    virtual void Tick(double dt) = 0;
    // Called just before ShowAd, then the show it started (after it answered true).
    virtual void BeforeShow() = 0;
    virtual Show ShowStarted(hairsalon::AdService* adapter) = 0;
    // Whether the network said the show was watched, as of now; none where that is not the
    // network's to say (how an interstitial counts is the adapter's).
    virtual std::optional<bool> Watched(const Show& show, const std::string& type) const = 0;
    // The frames it said so and that the show closed, when both happened.
    virtual std::optional<std::pair<int64_t, int64_t>> WatchedAndClosed(const Show& show) const = 0;
    // Adapters whose ad is up now, not counting shows the watchdog gave up.
    virtual std::vector<hairsalon::AdService*> OnScreen() const = 0;
    virtual void GivenUp(const Show& show) = 0;
    // Checks of their own after every frame.
    virtual void CheckFrame(const Report& report) const {}

    // The fake adapters (adversarial: they also misbehave after putting their ad up).
    static std::unique_ptr<SoakNetworks> Fakes(std::mt19937& rng, bool adversarial);
    // The real adapters over the stand-in SDKs, with a scenario drawn for the session.
    static std::unique_ptr<SoakNetworks> StandIns(std::mt19937& rng);
};

}  // namespace ad_soak
