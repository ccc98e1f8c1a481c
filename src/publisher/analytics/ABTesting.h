#pragma once
// ABTesting: puts a new install into at most one A/B test of the configuration and one of its
// variants, drawn once and kept in the saved data; an install that existed before the test
// (not its first run) never takes part.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>

namespace hairsalon {

struct AppConfigABTests;

// One test and variant drawn for a user.
struct ABTestChoice {
    int test_id = 0;
    int variant_id = 0;
    std::string parameters;
};

class ABTesting {
public:
    static constexpr int STATE_DISABLED = 0;
    static constexpr int STATE_INITIALIZING = 1;
    static constexpr int STATE_ENABLED = 2;

    static constexpr const char* KEY_TEST_ID = "ab_test_id";
    static constexpr const char* KEY_VARIANT_ID = "ab_test_variant_id";
    static constexpr const char* KEY_VARIANT_PARAMETERS = "ab_test_variant_parameters";
    // `enabled_countries` value meaning every country.
    static constexpr const char* ALL_COUNTRIES = "ALL";

    // First run: waits for the configuration; otherwise the stored test (or none).
    static void Init();
    // Per frame: draws the test once the configuration is in force.
    static void Update();

    // The test and variant of a user from `country`: `r` in [0, 1) walks the tests' shares,
    // `pick(n)` chooses one of n variants. None when the user takes part in no test.
    static std::optional<ABTestChoice> Choose(const AppConfigABTests& tests, const std::string& country, double r,
                                              const std::function<size_t(size_t)>& pick);
    // Whether the ";"-separated list (empty or "ALL": every country) holds the country.
    static bool IsCountryEnabled(const std::string& enabled_countries, const std::string& country);

    static int state() { return state_; }
    static int test_id() { return test_id_; }
    static int variant_id() { return variant_id_; }
    static const std::string& variant_parameters() { return variant_parameters_; }
    static void Reset();

private:
    static void Assign();

    static inline int state_ = STATE_DISABLED;
    static inline int test_id_ = 0;
    static inline int variant_id_ = 0;
    static inline std::string variant_parameters_;
};

}  // namespace hairsalon
