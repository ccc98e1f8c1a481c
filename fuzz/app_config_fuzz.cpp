// Any text given as a configuration document is either refused or read into records without
// an exception escaping; what is read writes back as a document that reads the same again.
// A document that is read is then taken into use by the ad mediation (adapters, locations
// and units built from it, loads, an ad asked for at every keyword it names and ended), with
// adapters that serve every unit at once.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "src/publisher/ads/AdLocationKeyword.h"
#include "src/publisher/ads/AdServices.h"
#include "src/publisher/config/AppConfig.h"
#include "src/publisher/config/AppConfigReader.h"
#include "src/publisher/config/AppConfigWriter.h"
#include "tests/support/FakeAdService.h"

namespace {

using hairsalon::AdServices;

void Frame() {
    engine::Time::BeginFrame(1.0f / 60.0f);
    AdServices::Update();
}

// The mediation reads the configuration in force and serves what it can from it.
void Mediate(const hairsalon::AppConfigData& config) {
    AdServices::Reset();
    AdServices::SetAdapterFactory([](int id) {
        auto fake = std::make_shared<testing_support::FakeAdService>(id);
        fake->plan_show = [](const hairsalon::AdData&) {
            return testing_support::FakeAdService::ShowPlan{testing_support::FakeAdService::ShowOutcome::Completed, 0};
        };
        return fake;
    });
    hairsalon::AppConfig::Adopt(config, "fuzz");
    AdServices::Init();
    Frame();  // reads the configuration
    Frame();  // loads every unit
    const int state = AdServices::state();
    if (state != AdServices::STATE_ENABLED && state != AdServices::STATE_DISABLED) std::abort();
    for (const hairsalon::AppConfigLocation& location : config.ads) {
        const hairsalon::AdLocationKeyword keyword(location.keyword);
        AdServices::SelectLocations(keyword);
        const bool can = AdServices::CanShowAd(keyword);
        int calls = 0;
        const bool shown = AdServices::ShowAd(keyword, [&calls](bool) { ++calls; });
        if (shown && !can) std::abort();
        for (int i = 0; shown && i < 8 && AdServices::state() == AdServices::STATE_SHOWING_AD; ++i) Frame();
        if (calls != (shown ? 1 : 0)) std::abort();
    }
    AdServices::GetAdsLog();
    AdServices::GetVersions();
    AdServices::Reset();
    hairsalon::AppConfig::Reset();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool quiet = (engine::Log::SetPrintLevel(engine::LogLevel::Error), true);
    (void)quiet;
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::optional<hairsalon::AppConfigData> config = hairsalon::AppConfig::ParseConfig(text);
    if (!config) return 0;
    const std::string written = hairsalon::AppConfigWriter::Write(*config).dump();
    // Written with every default filled in, so it may exceed the download cap: read it uncapped.
    std::optional<hairsalon::AppConfigData> again = hairsalon::AppConfigReader::Parse(written);
    if (!again || hairsalon::AppConfigWriter::Write(*again).dump() != written) std::abort();
    hairsalon::AppConfig::GenerateAppConfigXML(config->info.production_app_id);
    Mediate(*config);
    return 0;
}
