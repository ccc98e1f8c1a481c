// The fake adapters of tests/support as a soak's networks: scripted per adapter temper,
// failing, late, completing, closed early, throwing or stuck; adversarial ones also put their
// ad up and then throw, report rewards late or twice, and report again about closed shows.
#include <map>
#include <set>

#include "engine/core/Time.h"
#include "src/publisher/ads/AdServices.h"
#include "tests/support/FakeAdService.h"
#include "tools/ad_soak/SoakNetworks.h"

namespace ad_soak {
namespace {

using Fake = testing_support::FakeAdService;
using hairsalon::AdData;
using hairsalon::AdService;

class FakeNetworks : public SoakNetworks {
public:
    FakeNetworks(std::mt19937& rng, bool adversarial) : rng_(rng), adversarial_(adversarial) {}

    const std::vector<int>& ids() const override { return ids_; }

    std::shared_ptr<AdService> Make(int id) override {
        auto fake = std::make_shared<Fake>(id, Chance(0.9));
        fake->throw_on_init = Chance(0.05);
        fake->throw_on_versions = Chance(0.1);
        const double updateThrows = Chance(0.2) ? 0.002 : 0;
        fake->throw_in_update = [this, updateThrows] { return updateThrows > 0 && Chance(updateThrows); };
        // Each adapter has its own temper: how often its loads fail or stay silent, how its shows go.
        const double loadWeights[] = {Uniform(0, 1), Uniform(0, 1), Uniform(0, 0.3)};
        const double showWeights[] = {Uniform(0, 1),   Uniform(0, 0.5), Uniform(0, 0.2),
                                      Uniform(0, 0.2), Uniform(0, 0.2), Uniform(0, 0.1)};
        auto loadPick = std::make_shared<std::discrete_distribution<int>>(std::begin(loadWeights), std::end(loadWeights));
        auto showPick = std::make_shared<std::discrete_distribution<int>>(std::begin(showWeights), std::end(showWeights));
        fake->plan_load = [this, loadPick](const AdData&) {
            Fake::LoadPlan plan;
            plan.outcome = static_cast<Fake::LoadOutcome>((*loadPick)(rng_));
            plan.delay = Chance(0.3) ? 0 : Chance(0.8) ? Uniform(0, 5) : Uniform(5, 25);  // late: past the 10 s wait
            plan.throws = Chance(0.03);
            return plan;
        };
        // An adversarial network's temper: how often it misbehaves after putting its ad up.
        const double misbehaves = adversarial_ ? Uniform(0.1, 0.6) : 0;
        fake->plan_show = [this, showPick, misbehaves](const AdData&) {
            Fake::ShowPlan plan;
            plan.outcome = static_cast<Fake::ShowOutcome>((*showPick)(rng_));
            plan.duration = Uniform(0, 45);
            plan.throws = Chance(0.03);
            if (Chance(misbehaves)) plan.throws_after_start = Chance(0.3);
            // Late: within a few frames (still pays), or seconds later (the answer was given).
            if (Chance(misbehaves)) plan.late_reward = Chance(0.5) ? Uniform(0, 0.05) : Uniform(0, 10);
            if (Chance(misbehaves)) plan.duplicate_reward = true;
            if (Chance(misbehaves)) {
                plan.stray_close = Chance(0.5) ? Uniform(0, 0.05) : Uniform(0, 30);
                plan.stray_close_completed = Chance(0.5);
            }
            return plan;
        };
        return fake;
    }

    void DrawNetwork(hairsalon::AppConfigAdNetwork&) override {}
    std::string DrawKey(int) override { return "k" + std::to_string(std::uniform_int_distribution<int>(0, 3)(rng_)); }
    void Tick(double) override {}  // fakes report from their own Update
    void BeforeShow() override {}

    Show ShowStarted(AdService* adapter) override {
        auto* fake = dynamic_cast<Fake*>(adapter);
        return {adapter, fake ? fake->show_id : 0};
    }

    std::optional<bool> Watched(const Show& show, const std::string&) const override {
        auto* fake = dynamic_cast<Fake*>(show.adapter);
        return fake && fake->watched.count(show.id) > 0;
    }

    std::optional<std::pair<int64_t, int64_t>> WatchedAndClosed(const Show& show) const override {
        auto* fake = dynamic_cast<Fake*>(show.adapter);
        if (!fake) return std::nullopt;
        auto said = fake->watched_frame.find(show.id);
        auto closed = fake->closed_frame.find(show.id);
        if (said == fake->watched_frame.end() || closed == fake->closed_frame.end()) return std::nullopt;
        return std::make_pair(said->second, closed->second);
    }

    std::vector<AdService*> OnScreen() const override {
        std::vector<AdService*> up;
        for (Fake* fake : All())
            if (fake->showing() && !given_up_.count({fake, fake->show_id})) up.push_back(fake);
        return up;
    }

    void GivenUp(const Show& show) override { given_up_.insert({show.adapter, show.id}); }

    void CheckFrame(const Report& report) const override {
        for (Fake* fake : All()) {
            for (const auto& ad : fake->ads) {
                auto it = fake->loads_since_success.find(ad.get());
                if (it != fake->loads_since_success.end() && ad->max_attempts >= 0 && it->second > ad->max_attempts)
                    report("a unit was requested beyond its attempt budget",
                           std::to_string(it->second) + " > " + std::to_string(ad->max_attempts));
            }
        }
    }

private:
    double Uniform(double a, double b) { return std::uniform_real_distribution<double>(a, b)(rng_); }
    bool Chance(double p) { return Uniform(0, 1) < p; }
    // The adapters the mediation kept (one it dropped is gone).
    static std::vector<Fake*> All() {
        std::vector<Fake*> fakes;
        for (const auto& service : hairsalon::AdServices::ad_services())
            if (auto* fake = dynamic_cast<Fake*>(service.get())) fakes.push_back(fake);
        return fakes;
    }

    std::mt19937& rng_;
    bool adversarial_;
    std::vector<int> ids_{1, 3, 4, 7, 17};
    std::set<std::pair<const AdService*, int>> given_up_;
};

}  // namespace

std::unique_ptr<SoakNetworks> SoakNetworks::Fakes(std::mt19937& rng, bool adversarial) {
    return std::make_unique<FakeNetworks>(rng, adversarial);
}

}  // namespace ad_soak
