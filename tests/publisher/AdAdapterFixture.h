#pragma once
// The network adapters inside the running services: a configuration in force built in the
// test, the adapters the run's factory makes over the stand-in SDKs (acting out a scenario
// the test sets), and whole frames of the services stage.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "publisher/ConfigBuilder.h"
#include "sdk/AdScenario.h"
#include "sdk/PellimoNativeSdk.h"
#include "src/publisher/ads/AdAdapters.h"
#include "src/publisher/ads/AdServices.h"
#include "src/publisher/config/AppConfig.h"
#include "support/FrameDriver.h"

namespace testing_support {

class AdAdapterTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetEngine();
        data = {};
        data.info.production_app_id = "1394";
        data.settings.ads_enabled = true;
        data.settings.interstitial_ads_enabled = true;
        tracked.clear();
        hairsalon::AdAdapters::Install(hairsalon::AdAdapters::Mode::StandIn);
        hairsalon::AdService::SetTracker([this](const std::string& url) { tracked.push_back(url); });
        sdk::AdScenario s;
        s.load = 0;
        s.show = 2;
        sdk::AdScenario::SetCurrent(s);
    }
    void TearDown() override { ResetEngine(); }

    void Scenario(const std::function<void(sdk::AdScenario&)>& change) {
        sdk::AdScenario s = sdk::AdScenario::Current();
        change(s);
        sdk::AdScenario::SetCurrent(s);
    }
    // An enabled network with credentials (and their older-audience forms).
    hairsalon::AppConfigAdNetwork& Network(int id, std::string key1 = "key-1", std::string key2 = "key-2") {
        hairsalon::AppConfigAdNetwork& n = AddNetwork(data, id);
        n.settings.allow_no_comp = true;
        n.settings.key1 = key1;
        n.settings.key2 = key2;
        n.settings.key1_no_comp = key1.empty() ? "" : key1 + "-older";
        n.settings.key2_no_comp = key2.empty() ? "" : key2 + "-older";
        return n;
    }
    hairsalon::AppConfigAd& Ad(const std::string& keyword, int network, const std::string& type, std::string key = "",
                               int priority = 0) {
        hairsalon::AppConfigAd& ad = AddAd(data, keyword, network, type, priority, 1);
        ad.key = key;
        ad.key_no_comp = key.empty() ? "" : key + "-older";
        return ad;
    }
    void Start() {
        hairsalon::AppConfig::Adopt(data, "test");
        hairsalon::AdServices::Init();
        Frame();
    }
    void Frame() { StepFrame(kDt); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    void RunSeconds(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += kDt) Frame();
    }
    // Frames until `done`; the frames it took (limit + 1 when it never was).
    int FramesUntil(const std::function<bool()>& done, int limit = 2000) {
        for (int i = 0; i <= limit; ++i) {
            if (done()) return i;
            Frame();
        }
        return limit + 1;
    }
    hairsalon::AdService* Adapter(int id) const {
        for (const auto& s : hairsalon::AdServices::ad_services())
            if (s->service_id == id) return s.get();
        return nullptr;
    }
    const hairsalon::AdData* Unit(int network, const std::string& type) const {
        for (const auto& u : hairsalon::AdServices::unique_ads())
            if (u->ad_network_id == network && u->type == type) return u.get();
        return nullptr;
    }
    // How many tracked addresses are of this event and type.
    int Tracked(const std::string& event, const std::string& type) const {
        const std::string needle = "action=" + event + "&";
        const std::string typed = "&ad_type=" + type;
        return static_cast<int>(std::count_if(tracked.begin(), tracked.end(), [&](const std::string& url) {
            return url.find(needle) != std::string::npos &&
                   (url.find(typed + "&") != std::string::npos || url.ends_with(typed));
        }));
    }
    // Shows at the location and runs until the callback; -1 when it was refused, else
    // whether it was watched.
    int Watch(const hairsalon::AdLocationKeyword& keyword, int limit = 2000) {
        int answer = -2;
        if (!hairsalon::AdServices::ShowAd(keyword, [&](bool completed) { answer = completed ? 1 : 0; })) return -1;
        FramesUntil([&] { return answer != -2; }, limit);
        return answer;
    }

    static constexpr float kDt = 1.0f / 60.0f;
    hairsalon::AppConfigData data;
    std::vector<std::string> tracked;
};

}  // namespace testing_support
