/*
 * Draws an A/B test and variant for a first-run install and restores the stored draw on later
 * runs. Init picks the starting state, Update waits there for the configuration, and Assign stores
 * what Choose returns. Init therefore has to run after the saved data can be read and before the
 * first Update. All state is static and shared by the whole process.
 */
#include "src/publisher/analytics/ABTesting.h"

#include <string_view>

#include "engine/core/Log.h"
#include "src/publisher/storage/InstallRandom.h"
#include "engine/core/ResetRegistry.h"
#include "src/publisher/config/AppConfig.h"
#include "src/publisher/storage/SavedData.h"

namespace hairsalon {
namespace {

// Strips spaces and tabs only. The result points into the caller's text, so it must not outlive
// it.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

}  // namespace

void ABTesting::Init() {
    if (SavedData::first_run()) {
        state_ = STATE_INITIALIZING;
        return;
    }
    test_id_ = SavedData::GetInt(KEY_TEST_ID, 0);
    // 0 is both the default for a missing key and the mark for "no test", so an install that drew
    // nothing stays disabled on later runs.
    if (test_id_ == 0) {
        state_ = STATE_DISABLED;
        return;
    }
    variant_id_ = SavedData::GetInt(KEY_VARIANT_ID, 0);
    variant_parameters_ = SavedData::GetString(KEY_VARIANT_PARAMETERS, "");
    state_ = STATE_ENABLED;
}

void ABTesting::Update() {
    // Assign always leaves STATE_INITIALIZING, so the draw happens once per Init.
    if (state_ != STATE_INITIALIZING || AppConfig::state() != AppConfig::STATE_LOADED) return;
    Assign();
}

void ABTesting::Assign() {
    std::optional<ABTestChoice> choice =
        Choose(AppConfig::settings().ab_tests, AppConfig::info().country, InstallRandom::Unit(),
               [](size_t n) { return static_cast<size_t>(InstallRandom::Range(0, static_cast<int>(n))); });
    // Nothing is stored here; the missing id alone tells the next run that there is no test.
    if (!choice) {
        state_ = STATE_DISABLED;
        return;
    }
    test_id_ = choice->test_id;
    variant_id_ = choice->variant_id;
    variant_parameters_ = choice->parameters;
    SavedData::SetInt(KEY_TEST_ID, test_id_);
    SavedData::SetInt(KEY_VARIANT_ID, variant_id_);
    SavedData::SetString(KEY_VARIANT_PARAMETERS, variant_parameters_);
    state_ = STATE_ENABLED;
    engine::Log::Info("ABTesting selected test: " + std::to_string(test_id_) + ", variant: " +
                      std::to_string(variant_id_));
}

bool ABTesting::IsCountryEnabled(const std::string& enabled_countries, const std::string& country) {
    // "ALL" counts only as the entire value; as one entry of a longer list it is compared like a
    // country code.
    if (enabled_countries.empty() || enabled_countries == ALL_COUNTRIES) return true;
    std::string_view rest = enabled_countries;
    while (true) {
        size_t end = rest.find(';');
        // "US; DE" matches "DE" because each entry is trimmed. The empty-country check keeps an
        // unknown country from matching the empty entry that a trailing ";" leaves.
        if (Trim(rest.substr(0, end)) == country && !country.empty()) return true;
        if (end == std::string_view::npos) return false;
        rest.remove_prefix(end + 1);
    }
}

std::optional<ABTestChoice> ABTesting::Choose(const AppConfigABTests& tests, const std::string& country, double r,
                                              const std::function<size_t(size_t)>& pick) {
    if (tests.tests.empty() || !IsCountryEnabled(tests.enabled_countries, country)) return std::nullopt;
    double sum = 0;
    for (const AppConfigABTest& test : tests.tests) {
        sum += test.percentage;
        // Shares add up in list order: with 0.25 and 0.25, r = 0.3 fails against 0.25 and passes
        // against 0.5, so the second test is taken. An r at or above the total takes none.
        if (!(r < sum)) continue;
        // A test without variants (or an id of 0, which reads as "no test" once stored) has
        // nobody in it.
        if (test.variants.empty() || test.test_id == 0) return std::nullopt;
        size_t index = pick(test.variants.size());
        // Keeps the index in range if pick returns n itself.
        if (index >= test.variants.size()) index = test.variants.size() - 1;
        const AppConfigABTestVariant& variant = test.variants[index];
        return ABTestChoice{test.test_id, variant.variant_id, variant.parameters};
    }
    return std::nullopt;
}

void ABTesting::Reset() {
    state_ = STATE_DISABLED;
    test_id_ = 0;
    variant_id_ = 0;
    variant_parameters_.clear();
}

namespace {
const bool kResetRegistered = engine::ResetRegistry::Register("ABTesting", [] { ABTesting::Reset(); });
}  // namespace

}  // namespace hairsalon
