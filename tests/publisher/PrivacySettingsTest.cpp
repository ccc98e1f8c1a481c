// The three privacy settings: read from the store, changed only while a caller collects
// them, overridden by the configuration; the mediation waiting for them; what ad networks
// are told.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Time.h"
#include "publisher/LogCapture.h"
#include "src/publisher/ads/AdServices.h"
#include "src/publisher/config/AppConfig.h"
#include "src/publisher/privacy/PrivacySettings.h"
#include "src/publisher/storage/SavedData.h"
#include "support/FakeAdService.h"
#include "support/TempFolder.h"

namespace hairsalon {
namespace {

using testing_support::FakeAdService;

// Offers two networks that differ only in whether they allow the older-audience mode. A test fills
// the store, starts AdServices, adopts the configuration and steps a frame, then looks at which
// networks were created and what they would be told.
class PrivacySettingsTest : public testing_support::TempFolder {
protected:
    void SetUp() override {
        TempFolder::SetUp();
        SavedData::Init();
        // Has to be in place before the mediation creates its services, which happens in a frame
        // after the configuration is adopted.
        AdServices::SetAdapterFactory([](int id) { return std::make_shared<FakeAdService>(id); });
        AddNetwork(17, true);
        AddNetwork(4, false);
    }
    // Each call adds a location of its own, so the two networks end up in separate entries that
    // share the keyword "reward_coins", with one ad in each.
    void AddNetwork(int id, bool allow_no_comp) {
        AppConfigAdNetwork& network = data.ad_networks.emplace_back();
        network.ad_network_id = id;
        network.title = "net" + std::to_string(id);
        network.settings.enabled = true;
        network.settings.allow_no_comp = allow_no_comp;
        AppConfigLocation& location = data.ads.emplace_back();
        location.keyword = "reward_coins";
        AppConfigAd& ad = location.ad.emplace_back();
        ad.ad_network_id = id;
        ad.type = "video";
        ad.key = "key" + std::to_string(id);
        ad.enabled = true;
        data.settings.ads_enabled = true;
    }
    // What a previous session stored.
    void Stored(int age_over, int consent, int age) {
        // Goes to the store directly, past the setters, because those take a value only while the
        // settings are being collected. The tests call this before AdServices::Init, which reads
        // the values.
        SavedData::SetInt(PrivacySettings::KEY_AGE_OVER_KIDS_PROTECTION_LIMIT, age_over);
        SavedData::SetInt(PrivacySettings::KEY_CONSENT_TO_COLLECT_DATA, consent);
        SavedData::SetInt(PrivacySettings::KEY_USER_AGE, age);
    }
    void Frame() {
        engine::Time::BeginFrame(1.0f / 60.0f);
        AdServices::Update();
    }
    // Keeps the order in which the services are held, so comparing with {17, 4} checks the order
    // as well as the set.
    std::vector<int> Networks() const {
        std::vector<int> ids;
        for (const auto& s : AdServices::ad_services()) ids.push_back(s->service_id);
        return ids;
    }

    AppConfigData data;
    testing_support::LogCapture log;
};

TEST_F(PrivacySettingsTest, WithNothingStoredTheMediationStartsChildDirected) {
    AdServices::Init();
    AppConfig::Adopt(data, "test");
    Frame();
    ASSERT_EQ(AdServices::state(), AdServices::STATE_ENABLED);
    // With an empty store the age is 1 and both flags are false, so a player nobody has asked is
    // treated as a child.
    EXPECT_TRUE(log.Has("Initializing AdServices with age over False, age 1, data False"));
    const AdNetworkPrivacy privacy = PrivacySettings::NetworkPrivacy();
    EXPECT_FALSE(privacy.age_over_kids_protection_limit);
    EXPECT_FALSE(privacy.consent);
    EXPECT_STREQ(privacy.child_directed_flag, "true");
    EXPECT_STREQ(privacy.age_code, "1");
    EXPECT_FALSE(privacy.use_no_comp_keys);
    EXPECT_FALSE(PrivacySettings::MayIdentifyDevice());
    // Network 4 is used here although it does not allow the older-audience mode, because that mode
    // is off.
    EXPECT_EQ(Networks(), (std::vector<int>{17, 4}));
}

TEST_F(PrivacySettingsTest, StoredValuesAreReadAsTheyWereWritten) {
    struct Case {
        const char* age_over;
        const char* consent;
        const char* age;
        bool expect_over, expect_consent;
        int expect_age;
    };
    // A positive number reads as true and zero or a negative one as false, so "5" gives true and
    // "-1" false. The age is kept as written, even -4. Text that is not a number falls back to the
    // defaults: false, false and 1.
    for (const Case& c : {Case{"1", "1", "35", true, true, 35}, Case{"0", "0", "0", false, false, 0},
                          Case{"5", "-1", "-4", true, false, -4}, Case{"yes", "x", "old", false, false, 1}}) {
        // AdServices reads the values in Init, so each case needs a fresh process, with the
        // strings stored between SavedData::Init and AdServices::Init.
        ResetProcess();
        SavedData::Init();
        SavedData::SetString(PrivacySettings::KEY_AGE_OVER_KIDS_PROTECTION_LIMIT, c.age_over);
        SavedData::SetString(PrivacySettings::KEY_CONSENT_TO_COLLECT_DATA, c.consent);
        SavedData::SetString(PrivacySettings::KEY_USER_AGE, c.age);
        AdServices::Init();
        EXPECT_EQ(AdServices::age_over_kids_protection_limit(), c.expect_over) << c.age_over;
        EXPECT_EQ(AdServices::consent_to_collect_data(), c.expect_consent) << c.consent;
        EXPECT_EQ(AdServices::user_age(), c.expect_age) << c.age;
    }
}

TEST_F(PrivacySettingsTest, AChildsStoredConsentIsDroppedWhenTheConfigurationIsRead) {
    Stored(0, 1, 7);
    AdServices::Init();
    // Init takes the stored consent as it is, even for a child; it is dropped only once the
    // configuration is in force. Code that runs between the two still sees true.
    EXPECT_TRUE(AdServices::consent_to_collect_data());
    AppConfig::Adopt(data, "test");
    Frame();
    EXPECT_FALSE(AdServices::consent_to_collect_data());
    EXPECT_TRUE(log.Has("Initializing AdServices with age over False, age 7, data False"));
    // Nothing was collecting the settings, so the store keeps what it had.
    EXPECT_EQ(SavedData::GetInt(PrivacySettings::KEY_CONSENT_TO_COLLECT_DATA, -1), 1);
}

TEST_F(PrivacySettingsTest, OverAgeSkipsNetworksThatDoNotAllowItAndUsesTheOlderAudienceKeys) {
    Stored(1, 1, 30);
    AdServices::Init();
    AppConfig::Adopt(data, "test");
    Frame();
    // Network 4 was added with allow_no_comp false, so an over-age player leaves only 17.
    EXPECT_EQ(Networks(), (std::vector<int>{17}));  // Kidoz does not allow the older-audience mode
    const AdNetworkPrivacy privacy = PrivacySettings::NetworkPrivacy();
    EXPECT_TRUE(privacy.use_no_comp_keys);
    EXPECT_TRUE(privacy.consent);
    // Both texts are the reverse of the child's: "false" instead of "true" for child-directed, and
    // "0" instead of "1" for the age code.
    EXPECT_STREQ(privacy.child_directed_flag, "false");
    EXPECT_STREQ(privacy.age_code, "0");
    EXPECT_TRUE(PrivacySettings::MayIdentifyDevice());
}

TEST_F(PrivacySettingsTest, TheConfigurationOverridesAgeAndConsentButWhatIsChosenIsStillStored) {
    data.settings.override_privacy_comp = true;
    data.settings.override_age_settings = true;
    data.settings.override_data_settings = true;
    Stored(1, 1, 30);
    // Has to come before Init, otherwise the setters below would be ignored. With false,
    // PrivacySettingsCollected alone is enough to let the mediation start, and no unlock is
    // needed.
    AdServices::WaitForPrivacySettings(false);
    AdServices::Init();
    AppConfig::Adopt(data, "test");
    AdServices::SetAgeOverKidsProtectionLimit(true);
    AdServices::SetDataCollectionConsent(true);
    AdServices::SetUserAge(40);
    // The store holds the player's own choices, such as age 40, while the overrides change only
    // the values in force, where the age reads 1.
    EXPECT_EQ(SavedData::GetInt(PrivacySettings::KEY_AGE_OVER_KIDS_PROTECTION_LIMIT, -1), 1);
    EXPECT_EQ(SavedData::GetInt(PrivacySettings::KEY_USER_AGE, -1), 40);
    AdServices::PrivacySettingsCollected();
    Frame();
    EXPECT_FALSE(AdServices::age_over_kids_protection_limit());
    EXPECT_FALSE(AdServices::consent_to_collect_data());
    EXPECT_EQ(AdServices::user_age(), 1);
    // The overridden age limit counts when networks are picked, so network 4 is back although the
    // player chose to be over age.
    EXPECT_EQ(Networks(), (std::vector<int>{17, 4}));
    EXPECT_FALSE(PrivacySettings::MayIdentifyDevice());
}

TEST_F(PrivacySettingsTest, TheMediationWaitsUntilTheSettingsAreCollectedAndUnlocked) {
    // With true there are two conditions, PrivacySettingsCollected and UnlockPrivacyInit; either
    // one alone leaves the mediation waiting.
    AdServices::WaitForPrivacySettings(true);
    EXPECT_TRUE(log.Has("AdServices.WaitForPrivacySettings: Initialized successfully!"));
    AdServices::Init();
    EXPECT_EQ(AdServices::state(), AdServices::STATE_WAITING_FOR_PRIVACY_SETTINGS);
    AppConfig::Adopt(data, "test");
    // Half a second with the configuration already adopted shows that the configuration cannot
    // start the mediation by itself.
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_FALSE(AdServices::ad_services_initialized());
    AdServices::SetAgeOverKidsProtectionLimit(true);
    AdServices::SetDataCollectionConsent(true);
    AdServices::PrivacySettingsCollected();
    Frame();
    EXPECT_EQ(AdServices::state(), AdServices::STATE_WAITING_FOR_PRIVACY_SETTINGS);  // still locked
    AdServices::UnlockPrivacyInit();
    Frame();
    EXPECT_EQ(AdServices::state(), AdServices::STATE_ENABLED);
    // The age is still 1 because SetUserAge was not called; being over the limit is a flag of its
    // own and is not worked out from the age.
    EXPECT_TRUE(log.Has("Initializing AdServices with age over True, age 1, data True"));
    EXPECT_EQ(SavedData::GetInt(PrivacySettings::KEY_PRIVACY_SETTINGS_COLLECTED, 0), 1);
}

TEST_F(PrivacySettingsTest, WaitingCannotBeAskedForOnceTheMediationStartedAndSettersNeedIt) {
    AdServices::Init();
    // Init has already moved the mediation on to loading its configuration, so the request is
    // refused and the state stays as it was.
    AdServices::WaitForPrivacySettings(false);
    EXPECT_TRUE(log.Has("AdServices.WaitForPrivacySettings: Failed to initialize."));
    EXPECT_EQ(AdServices::state(), AdServices::STATE_LOADING_CONFIG);
    AdServices::SetAgeOverKidsProtectionLimit(true);
    AdServices::SetDataCollectionConsent(true);
    AdServices::PrivacySettingsCollected();
    // After the refusal the setters change neither the value in memory nor the store. HasKey shows
    // that nothing was written, where reading a default could hide it.
    EXPECT_FALSE(AdServices::age_over_kids_protection_limit());
    EXPECT_FALSE(SavedData::HasKey(PrivacySettings::KEY_AGE_OVER_KIDS_PROTECTION_LIMIT));
    EXPECT_FALSE(SavedData::HasKey(PrivacySettings::KEY_PRIVACY_SETTINGS_COLLECTED));
}

}  // namespace
}  // namespace hairsalon
