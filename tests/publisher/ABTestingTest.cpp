// Who takes part in which A/B test, drawn once per install and kept.
#include <gtest/gtest.h>

#include "publisher/LogCapture.h"
#include "src/publisher/analytics/ABTesting.h"
#include "src/publisher/storage/InstallRandom.h"
#include "src/publisher/config/AppConfig.h"
#include "src/publisher/storage/SavedData.h"
#include "support/TempFolder.h"

namespace hairsalon {
namespace {

// Tests the A/B draw in two layers. The choice tests call ABTesting::Choose with a given draw and
// picker, so each result is exact; the fixture tests run Init, Update and a restart over saved
// data. Both build on this list, where test 11 takes a share of 0.3, test 12 takes 0.5 and the
// remaining 0.2 joins no test.
AppConfigABTests Tests(const std::string& countries) {
    AppConfigABTests tests;
    tests.enabled_countries = countries;
    tests.tests = {{11, 0.3, {{1, "a"}, {2, "b"}}}, {12, 0.5, {{7, "seven"}}}};
    return tests;
}

// Picks the second variant where there is one, so test 11 gives variant 2 and test 12, with a
// single variant, gives 7.
size_t Second(size_t n) { return n > 1 ? 1 : 0; }

TEST(ABTestingChoice, TheDrawWalksTheSharesInOrder) {
    const AppConfigABTests tests = Tests("ALL");
    struct Case {
        double r;
        int test, variant;
    };
    // The shares are laid end to end and each upper bound is exclusive: 0.29 is in test 11, 0.3
    // already in test 12, and from 0.3 + 0.5 = 0.8 on there is no test.
    for (const Case& c : {Case{0.0, 11, 2}, Case{0.29, 11, 2}, Case{0.3, 12, 7}, Case{0.79, 12, 7}, Case{0.8, 0, 0},
                          Case{0.99, 0, 0}}) {
        std::optional<ABTestChoice> choice = ABTesting::Choose(tests, "DE", c.r, Second);
        EXPECT_EQ(choice ? choice->test_id : 0, c.test) << c.r;
        EXPECT_EQ(choice ? choice->variant_id : 0, c.variant) << c.r;
    }
    EXPECT_EQ(ABTesting::Choose(tests, "DE", 0.5, Second)->parameters, "seven");
}

TEST(ABTestingChoice, OnlyListedCountriesTakePart) {
    struct Case {
        const char* countries;
        const char* country;
        bool in;
    };
    // A draw of 0.1 lies in test 11's share, so the country alone decides. An empty list admits
    // everyone; entries are split at semicolons only, trimmed of spaces and compared with case.
    for (const Case& c : {Case{"ALL", "XX", true}, Case{"", "US", true}, Case{"US;GB", "GB", true},
                          Case{" US ; GB ", "US", true}, Case{"US;GB", "DE", false}, Case{"US,GB", "US", false},
                          Case{"US;GB", "", false}, Case{"us", "US", false}}) {
        EXPECT_EQ(ABTesting::Choose(Tests(c.countries), c.country, 0.1, Second).has_value(), c.in)
            << '"' << c.countries << "\" " << c.country;
    }
}

TEST(ABTestingChoice, BrokenTestListsPutNobodyInATest) {
    AppConfigABTests tests = Tests("ALL");
    // The draw of 0.1 still falls to test 11. Having no variants, it gives no choice, and the user
    // is not passed on to test 12.
    tests.tests[0].variants.clear();
    EXPECT_FALSE(ABTesting::Choose(tests, "US", 0.1, Second));
    tests.tests[0].test_id = 0;  // stored, a 0 would read as "no test"
    tests.tests[0].variants = {{1, ""}};
    EXPECT_FALSE(ABTesting::Choose(tests, "US", 0.1, Second));
    // Comparisons with NaN are false and a negative share covers no draw, so neither test can be
    // entered.
    tests.tests = {{5, std::numeric_limits<double>::quiet_NaN(), {{1, ""}}}, {6, -2, {{1, ""}}}};
    EXPECT_FALSE(ABTesting::Choose(tests, "US", 0.1, Second));
    EXPECT_FALSE(ABTesting::Choose({}, "US", 0.0, Second));
    // A pick outside the list takes the last variant rather than reading past it.
    EXPECT_EQ(ABTesting::Choose(Tests("ALL"), "US", 0.1, [](size_t) { return size_t{99}; })->variant_id, 2);
}

class ABTestingTest : public testing_support::TempFolder {
protected:
    // Replaces test 11's share: at 1.0 it covers the whole range of draws and test 12 behind it is
    // out of reach.
    void Configure(const std::string& country, double share) {
        AppConfigData data;
        data.info.country = country;
        data.settings.ab_tests = Tests("US;GB");
        data.settings.ab_tests.tests[0].percentage = share;
        AppConfig::Adopt(data, "test");
    }
    testing_support::LogCapture log;
};

TEST_F(ABTestingTest, ANewInstallIsAssignedOnceTheConfigurationIsKnownAndKeepsItsTest) {
    SavedData::Init();
    ABTesting::Init();
    EXPECT_EQ(ABTesting::state(), ABTesting::STATE_INITIALIZING);
    ABTesting::Update();
    EXPECT_EQ(ABTesting::state(), ABTesting::STATE_INITIALIZING);  // no configuration yet
    // The seed makes the draw repeatable, but the test accepts either variant and so does not
    // depend on the generator's sequence.
    InstallRandom::Seed(5);
    Configure("US", 1.0);  // everybody in test 11
    ABTesting::Update();
    ASSERT_EQ(ABTesting::state(), ABTesting::STATE_ENABLED);
    EXPECT_EQ(ABTesting::test_id(), 11);
    const int variant = ABTesting::variant_id();
    EXPECT_TRUE(variant == 1 || variant == 2);
    EXPECT_TRUE(log.Has("ABTesting selected test: 11, variant: " + std::to_string(variant)));
    // The assignment must be saved before the process state is dropped, since the second run knows
    // it only from storage.
    SavedData::Save();

    ResetProcess();
    SavedData::Init();
    ABTesting::Init();
    // Init alone restores the assignment. No configuration is adopted in this run, so the
    // parameters checked below come from storage as well.
    EXPECT_EQ(ABTesting::state(), ABTesting::STATE_ENABLED);
    EXPECT_EQ(ABTesting::test_id(), 11);
    EXPECT_EQ(ABTesting::variant_id(), variant);
    EXPECT_EQ(ABTesting::variant_parameters(), variant == 1 ? "a" : "b");
}

TEST_F(ABTestingTest, UsersOutsideTheCountriesOrInstalledBeforeNeverTakePart) {
    SavedData::Init();
    ABTesting::Init();
    Configure("DE", 1.0);
    ABTesting::Update();
    EXPECT_EQ(ABTesting::state(), ABTesting::STATE_DISABLED);
    // Being left out stores no test id; the refusal in the next run rests on the install no longer
    // being new.
    EXPECT_FALSE(SavedData::HasKey(ABTesting::KEY_TEST_ID));
    SavedData::Save();

    // The next run is not a first run: no draw, even in a country of the test.
    ResetProcess();
    SavedData::Init();
    ABTesting::Init();
    // Country and share would now guarantee a place in test 11, so only the earlier run can
    // explain the disabled state.
    Configure("US", 1.0);
    ABTesting::Update();
    EXPECT_EQ(ABTesting::state(), ABTesting::STATE_DISABLED);
}

}  // namespace
}  // namespace hairsalon
