/*
 * Stands in for an ad network by marking units loaded at once and showing the placeholder screen.
 * Show only notes the request; Update puts the screen up once the location and the ad of the show
 * are known, and the close handler set in Init ends the show.
 */
#include "src/publisher/ads/TestAdsWrapper.h"

#include "src/publisher/ads/AdLocation.h"
#include "src/publisher/ads/TestAdsController.h"

namespace hairsalon {

TestAdsWrapper::TestAdsWrapper()
    : NetworkAdapter(SERVICE_TEST_ADS, "TestAds", std::nullopt,
                     {AdData::TYPE_INTERSTITIAL, AdData::TYPE_INTERSTITIAL_VIDEO, AdData::TYPE_VIDEO}) {}

// The handler captured this, so it must not stay behind.
TestAdsWrapper::~TestAdsWrapper() { TestAdsController::SetCloseHandler(nullptr); }

AppConfigAdNetwork TestAdsWrapper::GetAdnetworkParameters() {
    AppConfigAdNetwork network;
    network.ad_network_id = SERVICE_TEST_ADS;
    network.keyword = "testads";
    network.title = "Test Ads";
    network.settings.enabled = true;
    network.settings.test_mode = 0;
    network.settings.allow_no_comp = true;
    return network;
}

void TestAdsWrapper::Init() {
    TestAdsController::SetCloseHandler([this](bool completed) { OnClosed(completed); });
    Line("Initialized");
    state = STATE_ENABLED;
}

bool TestAdsWrapper::Load(AdData& ad, const AdPreferences*) {
    SetAdLoaded(std::nullopt, ad.type);
    return true;
}

bool TestAdsWrapper::Show(AdData& ad) {
    if (!Serves(ad.type)) return false;
    UpdateSessionAdStats(EVENT_SHOW, ad.type);
    state = STATE_SHOWING_AD;
    try_show_ad = true;
    tries_counter = 0;
    return true;
}

void TestAdsWrapper::Update() {
    // The placeholder is the game's own screen: while it is up the show is alive and the
    // show-lock safety must not end it behind the child's back.
    if (TestAdsController::screen()) ad_failed_timeout = AD_FAILED_TIMEOUT_ANDROID;
    // Comes after the refill above, so that the base update works with a full timeout.
    AdService::Update();
    if (!try_show_ad) return;
    if (location_showing && ad_showing) {
        try_show_ad = false;
        TestAdsController::Show(ad_showing->type, location_showing->keyword.getKeyword());
    } else if (++tries_counter > TRIES_LIMIT) {
        try_show_ad = false;
        TestAdsController::Show("undefined", "undefined");
    }
}

void TestAdsWrapper::OnClosed(bool completed) {
    Line(completed ? "Placeholder closed completed" : "Placeholder closed not completed");
    AdCompleted(completed);
}

}  // namespace hairsalon
