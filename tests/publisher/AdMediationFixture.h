#pragma once
// A configuration in force built in the test, scripted fake adapters made by the mediation's
// adapter factory, and frames that run only the mediation's tick.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "engine/core/Time.h"
#include "publisher/ConfigBuilder.h"
#include "src/publisher/ads/AdServices.h"
#include "src/publisher/config/AppConfig.h"
#include "support/FakeAdService.h"
#include "support/FrameDriver.h"

namespace testing_support {

class AdMediationTest : public ::testing::Test {
protected:
    using Fake = FakeAdService;

    // Also called by table tests to start a case afresh.
    void SetUp() override {
        ResetEngine();
        data = {};
        fakes.clear();
        configure = nullptr;
        data.settings.ads_enabled = true;
        data.settings.interstitial_ads_enabled = true;
        hairsalon::AdServices::SetAdapterFactory([this](int id) -> std::shared_ptr<hairsalon::AdService> {
            auto fake = std::make_shared<Fake>(id);
            fakes[id] = fake.get();
            if (configure) configure(*fake);
            return fake;
        });
    }
    void TearDown() override { ResetEngine(); }

    hairsalon::AppConfigAdNetwork& Network(int id) { return AddNetwork(data, id); }
    // One enabled ad at a location; the key names network, type and location unless given.
    hairsalon::AppConfigAd& Ad(const std::string& keyword, int network, const std::string& type, int priority = 0,
                               int fill_rate = 1, std::string key = {}) {
        hairsalon::AppConfigAd& ad = AddAd(data, keyword, network, type, priority, fill_rate);
        ad.key = key.empty() ? keyword + "-" + std::to_string(network) + "-" + type : key;
        return ad;
    }

    // The configuration is in force and the mediation has read it.
    void Start() {
        hairsalon::AppConfig::Adopt(data, "test");
        hairsalon::AdServices::Init();
        Frame();
    }
    void Frame(float dt = kDt) {
        engine::Time::BeginFrame(dt);
        hairsalon::AdServices::Update();
    }
    void RunSeconds(double seconds, float dt = kDt) {
        for (double t = 0; t < seconds - 1e-9; t += dt) Frame(dt);
    }
    template <class Done>
    double RunUntil(Done done, double limit, float dt = kDt) {
        double t = 0;
        while (!done() && t < limit) {
            Frame(dt);
            t += dt;
        }
        return t;
    }

    static constexpr float kDt = 1.0f / 60.0f;
    hairsalon::AppConfigData data;
    std::map<int, Fake*> fakes;
    std::function<void(Fake&)> configure;
};

}  // namespace testing_support
