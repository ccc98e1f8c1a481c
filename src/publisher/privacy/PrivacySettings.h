#pragma once
// PrivacySettings: the three privacy settings of a children's game (over the kids-protection
// age limit, consent to data collection, the user's age), how they are stored, changed and
// overridden by the remote configuration, and the gate that lets ad mediation wait until a
// caller has collected them. AdServices reads them at its start and when it reads its
// configuration; the ad network adapters and the analytics ask what they may send.
//
// With nothing stored the user is under the age limit, without consent, aged 1: everything
// runs child-directed, and no question needs to be asked to play.
#include "src/publisher/privacy/AdNetworkPrivacy.h"

namespace hairsalon {

struct AppConfigSettings;

class PrivacySettings {
public:
    // Saved-data keys (integers; the booleans as 1 or 0).
    static constexpr const char* KEY_AGE_OVER_KIDS_PROTECTION_LIMIT = "age_over_kids_protection_limit";
    static constexpr const char* KEY_CONSENT_TO_COLLECT_DATA = "gave_consent_to_collect_data";
    static constexpr const char* KEY_USER_AGE = "age_privacy";
    static constexpr const char* KEY_PRIVACY_SETTINGS_COLLECTED = "privacy_settings_collected";
    static constexpr int DEFAULT_USER_AGE = 1;

    // The stored values that exist replace the defaults.
    static void ReadPrivacySettings();
    // Changes are allowed from now on; with `lock_privacy_init` ads also wait for UnlockPrivacyInit.
    static void AllowChanges(bool lock_privacy_init);
    static void UnlockPrivacyInit();
    // Ignored unless changes are allowed; a value the configuration overrides is stored but
    // not taken.
    static void SetAgeOverKidsProtectionLimit(bool age_over);
    static void SetDataCollectionConsent(bool consent);
    static void SetUserAge(int age);
    // Marks the settings collected (when changes are allowed) and stores that.
    static void PrivacySettingsCollected();

    // The configuration's overrides, then: a child never consents. Run when ad mediation
    // reads its configuration.
    static void ApplyAppConfig(const AppConfigSettings& settings);
    // The configuration in force forces the age (or the consent) setting.
    static bool IsAgeOverridden();
    static bool IsDataOverridden();
    // A waiting mediation may read its configuration.
    static bool ReadyForAds();

    // Nothing that identifies the device may leave the game unless the user is over the age
    // limit and consented, as settled by the configuration in force.
    static bool MayIdentifyDevice();
    // What an ad network adapter tells its SDK.
    static AdNetworkPrivacy NetworkPrivacy();

    static bool age_over_kids_protection_limit() { return age_over_kids_protection_limit_; }
    static bool consent_to_collect_data() { return consent_to_collect_data_; }
    static int user_age() { return user_age_; }
    static bool is_privacy_settings_collected() { return is_privacy_settings_collected_; }
    static bool allow_to_change_privacy_settings() { return allow_to_change_privacy_settings_; }
    static bool is_privacy_init_locked() { return is_privacy_init_locked_; }
    // The configuration's overrides have been applied this session.
    static bool applied() { return applied_; }

    // Forgets everything, as a new process would.
    static void Reset();

private:
    static void Store(const char* key, int value);

    static inline bool age_over_kids_protection_limit_ = false;
    static inline bool consent_to_collect_data_ = false;
    static inline int user_age_ = DEFAULT_USER_AGE;
    static inline bool is_privacy_settings_collected_ = false;
    static inline bool allow_to_change_privacy_settings_ = false;
    static inline bool is_privacy_init_locked_ = false;
    static inline bool applied_ = false;
};

}  // namespace hairsalon
