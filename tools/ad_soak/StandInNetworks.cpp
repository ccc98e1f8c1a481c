// The real network adapters over the stand-in SDKs as a soak's networks. Each session draws
// one scenario for every stand-in (fill, delays, errors, play times, shows watched, failed,
// silent, stuck, and their callbacks out of order with the reward frames late); the stand-ins'
// log of every show is the networks' word on it.
#include <map>
#include <set>

#include "sdk/AdScenario.h"
#include "sdk/PellimoNativeSdk.h"
#include "sdk/StandInNetwork.h"
#include "src/publisher/ads/AdAdapters.h"
#include "src/publisher/ads/AdData.h"
#include "src/publisher/ads/AdServices.h"
#include "tools/ad_soak/SoakNetworks.h"

namespace ad_soak {
namespace {

using hairsalon::AdData;
using hairsalon::AdService;
using sdk::StandInNetwork;

// The stand-in network behind each adapter.
const std::map<std::string, int>& ServiceOf() {
    static const std::map<std::string, int> m = {{"PellimoAds", AdService::SERVICE_PELLIMO},
                                                 {"IronSource", AdService::SERVICE_IRONSOURCE},
                                                 {"Chartboost", AdService::SERVICE_CHARTBOOST},
                                                 {"SuperAwesome", AdService::SERVICE_SUPER_AWESOME},
                                                 {"Kidoz", AdService::SERVICE_KIDOZ}};
    return m;
}

// Searches the adapters the mediation holds now, so the result is null for an unknown name and
// also for a network whose adapter was never made or was dropped.
AdService* AdapterOf(const std::string& network) {
    auto it = ServiceOf().find(network);
    if (it == ServiceOf().end()) return nullptr;
    for (const auto& s : hairsalon::AdServices::ad_services())
        if (s->service_id == it->second) return s.get();
    return nullptr;
}

class StandInNetworks : public SoakNetworks {
public:
    explicit StandInNetworks(std::mt19937& rng) : rng_(rng) {
        sdk::PellimoNativeSdk::Install();
        sdk::AdScenario s;
        s.fill = Uniform(0.2, 1);
        s.load = Chance(0.3) ? 0 : Uniform(0, 12);
        s.error = Uniform(0, 1);
        s.error_message = Chance(0.5) ? "TIMEOUT_ERROR" : "NETWORK_ERROR";
        s.show = Uniform(0, 40);
        s.watch = Uniform(0, 1);
        s.show_error = Uniform(0, 0.2);
        s.silent = Uniform(0, 0.15);
        s.stuck = Uniform(0, 0.05);
        s.disorder = Uniform(0, 0.7);
        s.reward_frames = std::uniform_int_distribution<int>(0, 8)(rng_);
        s.seed = static_cast<uint32_t>(rng_());
        sdk::AdScenario::SetCurrent(s);
    }

    const std::vector<int>& ids() const override { return ids_; }
    std::shared_ptr<AdService> Make(int id) override { return hairsalon::AdAdapters::Create(id); }

    void DrawNetwork(hairsalon::AppConfigAdNetwork& network) override {
        // About 8% of the keys come out empty, so adapters also meet incomplete credentials. The
        // no_comp copies below reuse the same draw, so each pair agrees.
        auto key = [&](const char* name) { return Chance(0.92) ? std::string(name) : std::string(); };
        network.settings.key1 = key("key-1");
        network.settings.key2 = key("key-2");
        network.settings.key1_no_comp = network.settings.key1;
        network.settings.key2_no_comp = network.settings.key2;
    }

    // Only four keys exist per network, so units often share one. For SERVICE_SUPER_AWESOME the
    // key is a list separated by semicolons, and "2;x" holds an entry that is not a number.
    std::string DrawKey(int network) override {
        const int n = std::uniform_int_distribution<int>(0, 3)(rng_);
        if (network == AdService::SERVICE_SUPER_AWESOME) {
            const char* const lists[] = {"1", "1;2", "2;x", "3;1;2"};
            return lists[n];
        }
        return "loc" + std::to_string(n);
    }

    void Tick(double dt) override { StandInNetwork::TickAll(dt); }

    // With seven shows logged, logged_ becomes 7 and ShowStarted begins at index 7, which is where
    // the show with serial 8 would go.
    void BeforeShow() override { logged_ = StandInNetwork::shows().size(); }

    Show ShowStarted(AdService* adapter) override {
        // The stand-in's own show begun by this ShowAd, if any (a refusal begins none).
        const auto& log = StandInNetwork::shows();
        // The adapter is compared too, because a show begun by another network during the same
        // call is not the one asked about.
        for (size_t i = logged_; i < log.size(); ++i)
            if (AdapterOf(log[i].network) == adapter) return {adapter, log[i].serial};
        // Serial 0 matches no log entry: Find returns null for it, so a video type reads as not
        // watched.
        return {adapter, 0};
    }

    // Gives no answer for panels and plain interstitials. For video types a missing log entry
    // means false, not no answer.
    std::optional<bool> Watched(const Show& show, const std::string& type) const override {
        if (type != AdData::TYPE_VIDEO && type != AdData::TYPE_INTERSTITIAL_VIDEO) return std::nullopt;
        const StandInNetwork::Show* s = Find(show);
        // Watched to its end, or silent: a network gone quiet ends with the show lock, which pays.
        return s && (s->watched >= 0 || (s->silent && s->opened >= 0));
    }

    // A silent show has no watched frame, so it gives nothing here even where Watched says true,
    // and CheckEnd then demands no late reward for it.
    std::optional<std::pair<int64_t, int64_t>> WatchedAndClosed(const Show& show) const override {
        const StandInNetwork::Show* s = Find(show);
        if (!s || s->watched < 0 || s->closed < 0) return std::nullopt;
        return std::make_pair(s->watched, s->closed);
    }

    // Walks the whole log, not just the newest show, so an older show left open is still found. An
    // adapter with two open shows is listed twice, which CheckFrame reports as two ads at once.
    std::vector<AdService*> OnScreen() const override {
        std::vector<AdService*> up;
        for (const StandInNetwork::Show& s : StandInNetwork::shows()) {
            if (s.closed >= 0 || s.silent || given_up_.count(s.serial)) continue;
            if (AdService* adapter = AdapterOf(s.network)) up.push_back(adapter);
        }
        return up;
    }

    // The serial alone is enough, since all networks write to one log and Find uses the serial as
    // a position in it.
    void GivenUp(const Show& show) override { given_up_.insert(show.id); }

private:
    double Uniform(double a, double b) { return std::uniform_real_distribution<double>(a, b)(rng_); }
    bool Chance(double p) { return Uniform(0, 1) < p; }
    static const StandInNetwork::Show* Find(const Show& show) {
        const auto& log = StandInNetwork::shows();
        // Serials start at 1 and follow the log order, so serial 8 is at index 7. Zero and serials
        // past the end give null.
        if (show.id <= 0 || show.id > static_cast<int>(log.size())) return nullptr;
        return &log[static_cast<size_t>(show.id - 1)];
    }

    // Belongs to the session and must outlive this object.
    std::mt19937& rng_;
    std::vector<int> ids_{1, 3, 4, 7, 17};
    // Log length at the last BeforeShow; entries from this index on were begun after it.
    size_t logged_ = 0;
    std::set<int> given_up_;
};

}  // namespace

std::unique_ptr<SoakNetworks> SoakNetworks::StandIns(std::mt19937& rng) { return std::make_unique<StandInNetworks>(rng); }

}  // namespace ad_soak
