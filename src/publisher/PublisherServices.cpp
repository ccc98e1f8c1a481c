#include "src/publisher/PublisherServices.h"

#include "engine/app/App.h"
#include "src/publisher/ads/AdServices.h"
#include "src/publisher/config/AppConfig.h"
#include "src/publisher/config/Pellimo.h"
#include "src/publisher/storage/SavedData.h"

namespace hairsalon {

namespace {
// The services in the order they tick; a new service adds its tick here.
constexpr void (*kServiceTicks[])() = {
    &SavedData::Update,
    &AppConfig::Update,
    &AdServices::Update,
    // The driver's overlay follows the ad mediation's state, after every service.
    &Pellimo::UpdateOverlay,
};
}  // namespace

void TickPublisherServices() {
    for (auto tick : kServiceTicks) tick();
}

void InstallPublisherServices() { engine::App::SetServiceHook("publisher", &TickPublisherServices); }

}  // namespace hairsalon
