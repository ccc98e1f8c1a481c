#include "src/publisher/PublisherServices.h"

#include "engine/app/App.h"
#include "engine/core/Time.h"
#include "sdk/StandInNetwork.h"
#include "src/publisher/ads/AdServices.h"
#include "src/publisher/analytics/ABTesting.h"
#include "src/publisher/analytics/GoogleAnalytics.h"
#include "src/publisher/analytics/ReportRequests.h"
#include "src/publisher/config/AppConfig.h"
#include "src/publisher/config/Pellimo.h"
#include "src/publisher/storage/SavedData.h"

namespace hairsalon {

namespace {
// The outside ad SDKs deliver their callbacks on the main thread; their stand-ins do it here,
// before the mediation looks at its adapters.
void TickAdNetworks() { sdk::StandInNetwork::TickAll(engine::Time::deltaTime()); }

// The services in the order they tick; a new service adds its tick here.
constexpr void (*kServiceTicks[])() = {
    &SavedData::Update,
    &AppConfig::Update,
    &ABTesting::Update,
    &TickAdNetworks,
    &AdServices::Update,
    &GoogleAnalytics::Update,
    &Pellimo::UpdateFPSTracker,
    // Reports that have ended leave their failures in the log.
    &ReportRequests::Update,
    // The driver's overlay follows the ad mediation's state, after every service.
    &Pellimo::UpdateOverlay,
};
}  // namespace

void TickPublisherServices() {
    for (auto tick : kServiceTicks) tick();
}

void InstallPublisherServices() { engine::App::SetServiceHook("publisher", &TickPublisherServices); }

}  // namespace hairsalon
