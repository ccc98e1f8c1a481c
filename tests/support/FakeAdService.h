#pragma once
// FakeAdService: a scripted ad network adapter for tests and the ad soak. What its network
// does with each load and show is decided by a plan (fixed, or drawn at random by the
// soak); its "network" reports back from Update after the planned frame time, through the
// same base operations a real adapter uses. It counts what it was asked to do.
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "src/publisher/ads/AdData.h"
#include "src/publisher/ads/AdService.h"

namespace testing_support {

class FakeAdService : public hairsalon::AdService {
public:
    enum class LoadOutcome { Loaded, Failed, Silent };
    enum class ShowOutcome {
        Completed,    // runs to its end
        ClosedEarly,  // the child closes it
        Silent,       // the network never reports back (the base show-lock release ends it)
        Stuck,        // never reports back and the adapter never frees its show lock
        Refused,      // ShowAd answers false
        NotStarted,   // ShowAd answers true but the adapter never enters its showing state
    };
    struct LoadPlan {
        LoadOutcome outcome = LoadOutcome::Loaded;
        double delay = 0;  // seconds of frame time before the network reports
        bool throws = false;
    };
    struct ShowPlan {
        ShowOutcome outcome = ShowOutcome::Completed;
        double duration = 1;  // seconds of frame time before the network reports
        bool throws = false;
    };

    explicit FakeAdService(int id, bool enabled = true) : enabled_at_init(enabled) { service_id = id; }

    // Plans; replace them to script the network.
    std::function<LoadPlan(const hairsalon::AdData&)> plan_load = [](const hairsalon::AdData&) { return LoadPlan{}; };
    std::function<ShowPlan(const hairsalon::AdData&)> plan_show = [](const hairsalon::AdData&) { return ShowPlan{}; };
    bool enabled_at_init = true;
    bool throw_on_init = false;
    bool throw_on_versions = false;
    // Decides, each frame, whether a network callback throws inside Update.
    std::function<bool()> throw_in_update = [] { return false; };

    // What it was asked to do.
    int init_calls = 0;
    int load_calls = 0;                                   // every LoadAd, loaded units included
    std::map<const hairsalon::AdData*, int> loads_started;  // network requests per unit
    std::map<const hairsalon::AdData*, int> loads_since_success;
    int shows_started = 0;
    int shows_completed = 0;  // shows the network reported as run to the end
    int shows_ended = 0;      // shows that left the showing state, however
    std::vector<std::string> shown_keys;

    std::vector<std::string> GetVersions() override {
        if (throw_on_versions) throw std::runtime_error("versions unavailable");
        return {"fake-" + std::to_string(service_id)};
    }

    void Init() override {
        ++init_calls;
        if (throw_on_init) throw std::runtime_error("init failed");
        if (enabled_at_init) state = STATE_ENABLED;
    }

    bool LoadAd(hairsalon::AdData& ad, const hairsalon::AdPreferences*) override {
        ++load_calls;
        if (ad.state != hairsalon::AdData::STATE_EMPTY) return true;
        LoadPlan plan = plan_load(ad);
        if (plan.throws) throw std::runtime_error("load failed in the network");
        ad.SetStartedLoading();
        ++loads_started[&ad];
        ++loads_since_success[&ad];
        pending_loads_.push_back({&ad, plan.outcome, plan.delay});
        if (plan.delay <= 0) DeliverLoads();
        return true;
    }

    bool ShowAd(hairsalon::AdData& ad) override {
        ShowPlan plan = plan_show(ad);
        if (plan.throws) throw std::runtime_error("show failed in the network");
        if (plan.outcome == ShowOutcome::Refused) return false;
        AdService::ShowAd(ad);
        ++shows_started;
        shown_keys.push_back(ad.key);
        if (plan.outcome == ShowOutcome::NotStarted) return true;
        state = STATE_SHOWING_AD;
        AdStarted();
        show_ = plan;
        return true;
    }

    void Update() override {
        const bool wasShowing = state == STATE_SHOWING_AD;
        if (throw_in_update()) throw std::runtime_error("network callback failed");
        for (PendingLoad& p : pending_loads_) p.remaining -= engine::Time::deltaTime();
        DeliverLoads();
        if (state == STATE_SHOWING_AD) {
            show_.duration -= engine::Time::deltaTime();
            if (show_.duration <= 0 && show_.outcome == ShowOutcome::Completed) EndShow(true);
            if (show_.duration <= 0 && show_.outcome == ShowOutcome::ClosedEarly) EndShow(false);
        }
        // While the network really shows its ad the game would not render (so the base
        // show-lock countdown would not run); a stuck adapter never runs it at all.
        const bool onScreen = show_.outcome == ShowOutcome::Completed || show_.outcome == ShowOutcome::ClosedEarly ||
                              show_.outcome == ShowOutcome::Stuck;
        if (!(state == STATE_SHOWING_AD && onScreen)) AdService::Update();
        if (wasShowing && state != STATE_SHOWING_AD) ++shows_ended;
    }

    bool showing() const { return state == STATE_SHOWING_AD; }

private:
    struct PendingLoad {
        hairsalon::AdData* ad;
        LoadOutcome outcome;
        double remaining;
    };

    void EndShow(bool completed) {
        if (completed) ++shows_completed;
        AdCompleted(completed);
        if (ad_showing) SetAdEmpty(ad_showing->key, ad_showing->type);  // the network used it up
    }

    void DeliverLoads() {
        std::vector<PendingLoad> due;
        std::erase_if(pending_loads_, [&](const PendingLoad& p) {
            if (p.remaining > 0) return false;
            due.push_back(p);
            return true;
        });
        for (const PendingLoad& p : due) {
            if (p.outcome == LoadOutcome::Loaded) {
                SetAdLoaded(p.ad->key, p.ad->type);
                loads_since_success[p.ad] = 0;
            } else if (p.outcome == LoadOutcome::Failed) {
                SetAdFailedToLoad(p.ad->key, p.ad->type);
            }
        }
    }

    std::vector<PendingLoad> pending_loads_;
    ShowPlan show_;
};

}  // namespace testing_support
