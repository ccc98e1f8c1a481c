#pragma once
// FakeAdService: a scripted ad network adapter for tests and the ad soak. What its network
// does with each load and show is decided by a plan (fixed, or drawn at random by the
// soak); its "network" reports back from Update after the planned frame time, through the
// same base operations a real adapter uses. It counts what it was asked to do.
#include <functional>
#include <map>
#include <set>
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
        bool throws = false;  // ShowAd throws before anything is shown
        // What a misbehaving network does besides; each report names the show it is about.
        bool throws_after_start = false;  // ShowAd puts the ad up, then throws
        double late_reward = -1;          // seconds after the close: "it was watched after all"
        double stray_close = -1;          // seconds after the close: the close is reported again
        bool stray_close_completed = false;
        bool duplicate_reward = false;    // the late reward comes twice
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
    // The shows the network said were watched (run to the end, rewarded late, or released by
    // the show lock as completed), by show_id; the frame each first said so, and the frame
    // each show left the showing state.
    std::set<int> watched;
    std::map<int, int64_t> watched_frame;
    std::map<int, int64_t> closed_frame;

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
        show_ = plan;
        if (plan.outcome == ShowOutcome::NotStarted) return true;
        state = STATE_SHOWING_AD;
        AdStarted();
        if (plan.throws_after_start) throw std::runtime_error("the network failed after putting its ad up");
        return true;
    }

    void Update() override {
        const bool wasShowing = state == STATE_SHOWING_AD;
        if (throw_in_update()) throw std::runtime_error("network callback failed");
        const double dt = engine::Time::deltaTime();
        for (PendingLoad& p : pending_loads_) p.remaining -= dt;
        DeliverLoads();
        DeliverLateReports(dt);
        if (state == STATE_SHOWING_AD) {
            show_.duration -= dt;
            if (show_.duration <= 0 && show_.outcome == ShowOutcome::Completed) EndShow(true);
            if (show_.duration <= 0 && show_.outcome == ShowOutcome::ClosedEarly) EndShow(false);
        }
        // While the network really shows its ad the game would not render (so the base
        // show-lock countdown would not run); a stuck adapter never runs it at all.
        const bool onScreen = show_.outcome == ShowOutcome::Completed || show_.outcome == ShowOutcome::ClosedEarly ||
                              show_.outcome == ShowOutcome::Stuck;
        if (!(state == STATE_SHOWING_AD && onScreen)) {
            const bool locked = state == STATE_SHOWING_AD;
            AdService::Update();
            // The show lock released a show its network never ended: it counts as watched.
            if (locked && state != STATE_SHOWING_AD) Watched(show_id);
        }
        if (wasShowing && state != STATE_SHOWING_AD) {
            ++shows_ended;
            closed_frame.emplace(show_id, engine::Time::frameCount());
        }
    }

    bool showing() const { return state == STATE_SHOWING_AD; }

private:
    struct PendingLoad {
        hairsalon::AdData* ad;
        LoadOutcome outcome;
        double remaining;
    };
    // A report the network sends after the show it names has closed.
    struct LateReport {
        int show;
        bool reward;     // else a repeated close
        bool completed;  // of a repeated close
        double remaining;
    };

    void EndShow(bool completed) {
        const int show = show_id;
        if (completed) {
            ++shows_completed;
            Watched(show);
        }
        AdCompleted(show, completed);
        if (ad_showing) SetAdEmpty(ad_showing->key, ad_showing->type);  // the network used it up
        if (show_.late_reward >= 0) {
            late_.push_back({show, true, true, show_.late_reward});
            if (show_.duplicate_reward) late_.push_back({show, true, true, show_.late_reward + 0.05});
        }
        if (show_.stray_close >= 0) late_.push_back({show, false, show_.stray_close_completed, show_.stray_close});
    }

    void Watched(int show) {
        watched.insert(show);
        watched_frame.emplace(show, engine::Time::frameCount());
    }

    void DeliverLateReports(double dt) {
        std::vector<LateReport> due;
        std::erase_if(late_, [&](LateReport& r) {
            r.remaining -= dt;
            if (r.remaining > 0) return false;
            due.push_back(r);
            return true;
        });
        for (const LateReport& r : due) {
            if (r.reward || r.completed) Watched(r.show);
            if (r.reward) AdRewarded(r.show);
            else AdCompleted(r.show, r.completed);
        }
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
    std::vector<LateReport> late_;
    ShowPlan show_;
};

}  // namespace testing_support
