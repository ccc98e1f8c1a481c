/*
 * Decides which network adapters a run has, by setting two hooks of AdServices: the factory that
 * turns a service id into an adapter, and the optional extra network. Install makes no adapter
 * itself; the factory is called later, when AdServices reads the configuration. A later Install
 * therefore leaves adapters already made in place, and since AdServices::Reset clears both hooks,
 * Install has to run again after it.
 */
#include "src/publisher/ads/AdAdapters.h"

#include "sdk/PellimoNativeSdk.h"
#include "src/publisher/ads/AdData.h"
#include "src/publisher/ads/AdServices.h"
#include "src/publisher/ads/ChartboostWrapper.h"
#include "src/publisher/ads/IronSourceWrapper.h"
#include "src/publisher/ads/KidozWrapper.h"
#include "src/publisher/ads/PellimoWrapper.h"
#include "src/publisher/ads/SuperAwesomeWrapper.h"
#include "src/publisher/ads/TestAdsWrapper.h"

namespace hairsalon {

std::optional<AdAdapters::Mode> AdAdapters::ParseMode(const std::string& name) {
    if (name == "off") return Mode::Off;
    if (name == "test") return Mode::Test;
    if (name == "stand-in") return Mode::StandIn;
    return std::nullopt;
}

std::shared_ptr<AdService> AdAdapters::Create(int service_id) {
    switch (service_id) {
        case AdService::SERVICE_CHARTBOOST: return std::make_shared<ChartboostWrapper>();
        case AdService::SERVICE_SUPER_AWESOME: return std::make_shared<SuperAwesomeWrapper>();
        case AdService::SERVICE_KIDOZ: return std::make_shared<KidozWrapper>();
        case AdService::SERVICE_IRONSOURCE: return std::make_shared<IronSourceWrapper>();
        case AdService::SERVICE_PELLIMO: return std::make_shared<PellimoWrapper>();
        // The mediation skips a network without an adapter, and the units of that network are
        // dropped in BindUnits.
        default: return nullptr;
    }
}

void AdAdapters::Install(Mode mode) {
    switch (mode) {
        case Mode::Off:
            AdServices::SetAdapterFactory(nullptr);
            AdServices::ServeEverywhere(std::nullopt);
            return;
        case Mode::Test:
            // Answers for the test id alone, so configured networks with other ids get no adapter
            // even though their ads are still read; ExtraEntries copies from those ads.
            AdServices::SetAdapterFactory([](int id) -> std::shared_ptr<AdService> {
                if (id == AdService::SERVICE_TEST_ADS) return std::make_shared<TestAdsWrapper>();
                return nullptr;
            });
            AdServices::ServeEverywhere(AdServices::ExtraNetwork{
                TestAdsWrapper::GetAdnetworkParameters(),
                {AdData::TYPE_INTERSTITIAL, AdData::TYPE_INTERSTITIAL_VIDEO, AdData::TYPE_VIDEO}});
            return;
        case Mode::StandIn:
            sdk::PellimoNativeSdk::Install();
            AdServices::SetAdapterFactory(&Create);
            AdServices::ServeEverywhere(std::nullopt);
            return;
    }
}

}  // namespace hairsalon
