// Any configuration document (and any stored privacy values, after a 0xFF byte, separated by
// 0x1F) read as the game reads them: the A/B test drawn from it is one of its tests with
// variants, in one of its countries, and the first whose running share passes the draw; the
// privacy settings the configuration settles never let a child consent or be identified,
// and the overrides force what they name.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Prefs.h"
#include "src/publisher/analytics/ABTesting.h"
#include "src/publisher/config/AppConfig.h"
#include "src/publisher/privacy/PrivacySettings.h"
#include "src/publisher/storage/SavedData.h"

namespace {

using hairsalon::AppConfigSettings;
using hairsalon::PrivacySettings;

void Check(bool holds) {
    if (!holds) std::abort();
}

// The saved-data store, once, in memory where there is such a folder (the values under test
// are set, never saved).
void OpenStore() {
    static bool open = [] {
        const std::filesystem::path parent =
            engine::FileSystem::IsDirectory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
        static std::string folder = (parent / "privacy-fuzz-XXXXXX").string();
        if (!::mkdtemp(folder.data())) std::abort();
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(folder, ec);
        });
        engine::FileSystem::SetDataPath(folder + "/data");
        engine::Prefs::SetPath(folder + "/prefs");
        hairsalon::SavedData::Init();
        return true;
    }();
    (void)open;
}

// The next field of `stored` up to a 0x1F byte.
std::string Field(std::string& stored) {
    const size_t end = stored.find('\x1f');
    std::string field = stored.substr(0, end);
    stored = end == std::string::npos ? "" : stored.substr(end + 1);
    return field;
}

void CheckABTest(const hairsalon::AppConfigData& config, uint64_t hash) {
    const hairsalon::AppConfigABTests& tests = config.settings.ab_tests;
    const double r = static_cast<double>(hash % 1000003) / 1000003.0;
    const std::function<size_t(size_t)> pick = [hash](size_t n) { return static_cast<size_t>((hash >> 24) % (n + 1)); };
    std::optional<hairsalon::ABTestChoice> choice = hairsalon::ABTesting::Choose(tests, config.info.country, r, pick);
    if (!choice) return;
    Check(hairsalon::ABTesting::IsCountryEnabled(tests.enabled_countries, config.info.country));
    double sum = 0;
    for (const hairsalon::AppConfigABTest& test : tests.tests) {
        sum += test.percentage;
        if (!(r < sum)) continue;
        // The first test the draw falls in is the one chosen, with one of its own variants.
        Check(test.test_id == choice->test_id && test.test_id != 0);
        bool found = false;
        for (const hairsalon::AppConfigABTestVariant& v : test.variants)
            found |= v.variant_id == choice->variant_id && v.parameters == choice->parameters;
        Check(found);
        return;
    }
    std::abort();  // chosen, yet the draw falls in no test
}

void CheckPrivacy(const AppConfigSettings& settings, std::string stored) {
    OpenStore();
    PrivacySettings::Reset();
    hairsalon::SavedData::SetString(PrivacySettings::KEY_AGE_OVER_KIDS_PROTECTION_LIMIT, Field(stored));
    hairsalon::SavedData::SetString(PrivacySettings::KEY_CONSENT_TO_COLLECT_DATA, Field(stored));
    hairsalon::SavedData::SetString(PrivacySettings::KEY_USER_AGE, Field(stored));
    PrivacySettings::ReadPrivacySettings();
    PrivacySettings::ApplyAppConfig(settings);
    const bool over = PrivacySettings::age_over_kids_protection_limit();
    const bool consent = PrivacySettings::consent_to_collect_data();
    Check(over || !consent);
    if (settings.override_privacy_comp && settings.override_age_settings)
        Check(!over && PrivacySettings::user_age() == PrivacySettings::DEFAULT_USER_AGE);
    if (settings.override_privacy_comp && settings.override_data_settings) Check(!consent);
    Check(PrivacySettings::MayIdentifyDevice() == (over && consent));
    const hairsalon::AdNetworkPrivacy network = PrivacySettings::NetworkPrivacy();
    Check(network.age_over_kids_protection_limit == over && network.use_no_comp_keys == over);
    Check(network.consent == (over && consent));
    Check(std::string(network.child_directed_flag) == (over ? "false" : "true"));
    Check(std::string(network.age_code) == (over ? "0" : "1"));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool quiet = (engine::Log::SetPrintLevel(engine::LogLevel::Error), true);
    (void)quiet;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const size_t split = bytes.find('\xff');
    const std::string text = bytes.substr(0, split);
    const std::string stored = split == std::string::npos ? "" : bytes.substr(split + 1);
    hairsalon::ABTesting::IsCountryEnabled(text, stored);  // any text as a country list
    std::optional<hairsalon::AppConfigData> config = hairsalon::AppConfig::ParseConfig(text);
    if (!config) return 0;
    uint64_t hash = 1469598103934665603ull;
    for (unsigned char c : bytes) hash = (hash ^ c) * 1099511628211ull;
    CheckABTest(*config, hash);
    hairsalon::AppConfig::Adopt(*config, "fuzz");
    CheckPrivacy(hairsalon::AppConfig::settings(), stored);
    hairsalon::AppConfig::Reset();
    return 0;
}
