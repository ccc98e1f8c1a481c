// The mediation inside the running services: started by the driver on the packed
// configuration and ticked by the frame's services stage, with the driver's overlay.
#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/Audio.h"
#include "engine/core/Node.h"
#include "engine/platform/Device.h"
#include "src/publisher/ads/AdLocation.h"
#include "src/publisher/ads/AdServices.h"
#include "src/publisher/config/AppConfig.h"
#include "src/publisher/config/Pellimo.h"
#include "support/FakeAdService.h"
#include "support/FrameDriver.h"
#include "support/TempFolder.h"

namespace hairsalon {
namespace {

using testing_support::FakeAdService;

// The fixture gives each test its own temporary folder and a start of the real services in it.
// What a test wants different, such as an adapter factory or a bundle id, is set before
// StartTheGame, because the mediation makes its adapters while it starts.
class AdDriverTest : public testing_support::TempFolder {
protected:
    // The shipped Android configuration is copied into the test's assets folder before the driver
    // is created, so the start finds it there. Two frames are then enough: the tests expect the
    // configuration loaded and the mediation settled straight afterwards.
    void StartTheGame() {
        engine::FileSystem::WriteText(
            assets + "/" + AppConfig::CONFIG_FILE_NAME_ANDROID,
            engine::FileSystem::ReadText(HAIRSALON_SOURCE_DIR "/assets/" + std::string(AppConfig::CONFIG_FILE_NAME_ANDROID)));
        Pellimo::Create();
        testing_support::StepFrames(2);
    }
};

TEST_F(AdDriverTest, WithoutNetworkAdaptersEveryRequestIsAnsweredNoAdAtOnce) {
    StartTheGame();
    ASSERT_EQ(AppConfig::state(), AppConfig::STATE_LOADED);
    EXPECT_TRUE(AdServices::ad_services_initialized());
    EXPECT_EQ(AdServices::state(), AdServices::STATE_DISABLED);
    int callbacks = 0;
    for (const AdLocationKeyword* k : {&AdLocation::KEYWORD_BRANCH_START_END, &AdLocation::KEYWORD_REWARD_COINS,
                                       &AdLocation::KEYWORD_INCREASE_STATUS, &AdLocation::KEYWORD_TOOL_UNLOCK}) {
        // A refusal is told by the return value alone. The callback is not called then or during
        // the 120 frames that follow, so a caller must not wait for it after false.
        EXPECT_FALSE(AdServices::CanShowAd(*k));
        EXPECT_FALSE(AdServices::ShowAd(*k, [&](bool) { ++callbacks; }));
    }
    testing_support::StepFrames(120);
    EXPECT_EQ(callbacks, 0);
    EXPECT_FALSE(Pellimo::adOverlay()->activeSelf());
}

TEST_F(AdDriverTest, TheOverlayCoversAndTheGameIsSilentWhileAnAdShows) {
    AdServices::SetAdapterFactory([](int id) {
        auto fake = std::make_shared<FakeAdService>(id);
        fake->plan_show = [](const AdData&) { return FakeAdService::ShowPlan{FakeAdService::ShowOutcome::Completed, 2}; };
        return fake;
    });
    StartTheGame();
    ASSERT_EQ(AdServices::state(), AdServices::STATE_ENABLED);
    // One more frame lets the mediation request its units, which have to be loaded before ShowAd
    // can accept.
    testing_support::StepFrame();
    bool watched = false;
    ASSERT_TRUE(AdServices::ShowAd(AdLocation::KEYWORD_REWARD_COINS, [&](bool completed) { watched = completed; }));
    testing_support::StepFrame();
    EXPECT_TRUE(Pellimo::adOverlay()->activeSelf());
    EXPECT_EQ(engine::Audio::globalVolume(), 0.0f);
    // The planned show lasts 2 seconds, 120 frames at 60 a second, so 150 frames run past its end
    // and let the overlay and the volume recover.
    testing_support::StepFrames(150);
    EXPECT_TRUE(watched);
    EXPECT_FALSE(Pellimo::adOverlay()->activeSelf());
    EXPECT_EQ(engine::Audio::globalVolume(), 1.0f);
}

TEST_F(AdDriverTest, TheFullVersionShowsAdsOnlyAtSoftLocations) {
    engine::Device::SetBundleId("com.pellimo.hairsalon.full");
    AdServices::SetAdapterFactory([](int id) { return std::make_shared<FakeAdService>(id); });
    StartTheGame();
    ASSERT_EQ(AppConfig::bundle_id_postfix(), AppConfig::BUNDLE_ID_POSTFIX_FULL);
    ASSERT_EQ(AdServices::state(), AdServices::STATE_ENABLED);
    testing_support::StepFrame();
    // The state is enabled, so this refusal comes from the location itself and not from a
    // mediation that is off.
    EXPECT_FALSE(AdServices::CanShowAd(AdLocation::KEYWORD_REWARD_COINS));
    EXPECT_TRUE(AdServices::CanShowAd(AdLocation::KEYWORD_START_PANEL));
}

}  // namespace
}  // namespace hairsalon
