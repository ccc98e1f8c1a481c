/*
 * Holds the privacy settings in static fields, mirrors them as integers in SavedData, and derives
 * from them what ads and analytics may do. ReadPrivacySettings loads what is stored, AllowChanges
 * opens the setters, and ApplyAppConfig lays the configuration's overrides and the child rule on
 * top and sets applied_. MayIdentifyDevice and NetworkPrivacy give their default answer until
 * applied_ is set, so ApplyAppConfig has to run before they can say anything else. Field and store
 * may differ: a setter stores an overridden setting without touching the field.
 */
#include "src/publisher/privacy/PrivacySettings.h"

#include "engine/core/ResetRegistry.h"
#include "src/publisher/config/AppConfig.h"
#include "src/publisher/storage/SavedData.h"

namespace hairsalon {

void PrivacySettings::ReadPrivacySettings() {
    // The driver opens the store first; without one there is nothing stored to read.
    if (!SavedData::initialized()) return;
    // A missing key leaves the field as it is; a stored 0 or negative number reads as false.
    if (SavedData::HasKey(KEY_AGE_OVER_KIDS_PROTECTION_LIMIT))
        age_over_kids_protection_limit_ = SavedData::GetInt(KEY_AGE_OVER_KIDS_PROTECTION_LIMIT, 0) > 0;
    if (SavedData::HasKey(KEY_CONSENT_TO_COLLECT_DATA))
        consent_to_collect_data_ = SavedData::GetInt(KEY_CONSENT_TO_COLLECT_DATA, 0) > 0;
    if (SavedData::HasKey(KEY_USER_AGE)) user_age_ = SavedData::GetInt(KEY_USER_AGE, DEFAULT_USER_AGE);
    if (SavedData::HasKey(KEY_PRIVACY_SETTINGS_COLLECTED))
        is_privacy_settings_collected_ = SavedData::GetInt(KEY_PRIVACY_SETTINGS_COLLECTED, 0) > 0;
}

void PrivacySettings::AllowChanges(bool lock_privacy_init) {
    // Assigned, not merged: a later call with false lifts an earlier lock.
    is_privacy_init_locked_ = lock_privacy_init;
    allow_to_change_privacy_settings_ = true;
}

void PrivacySettings::UnlockPrivacyInit() { is_privacy_init_locked_ = false; }

void PrivacySettings::Store(const char* key, int value) {
    // SavedData drops values set before its Init, so the store is opened first.
    if (!SavedData::initialized()) SavedData::Init();
    SavedData::SetInt(key, value);
}

void PrivacySettings::SetAgeOverKidsProtectionLimit(bool age_over) {
    if (!allow_to_change_privacy_settings_) return;
    if (!IsAgeOverridden()) age_over_kids_protection_limit_ = age_over;
    Store(KEY_AGE_OVER_KIDS_PROTECTION_LIMIT, age_over ? 1 : 0);
}

void PrivacySettings::SetDataCollectionConsent(bool consent) {
    if (!allow_to_change_privacy_settings_) return;
    if (!IsDataOverridden()) consent_to_collect_data_ = consent;
    Store(KEY_CONSENT_TO_COLLECT_DATA, consent ? 1 : 0);
}

void PrivacySettings::SetUserAge(int age) {
    if (!allow_to_change_privacy_settings_) return;
    if (!IsAgeOverridden()) user_age_ = age;
    Store(KEY_USER_AGE, age);
}

void PrivacySettings::PrivacySettingsCollected() {
    if (!allow_to_change_privacy_settings_) return;
    is_privacy_settings_collected_ = true;
    Store(KEY_PRIVACY_SETTINGS_COLLECTED, 1);
}

bool PrivacySettings::IsAgeOverridden() {
    // Until the configuration has loaded, nothing counts as overridden and its settings are not
    // consulted.
    if (AppConfig::state() != AppConfig::STATE_LOADED) return false;
    const AppConfigSettings& s = AppConfig::settings();
    return s.override_privacy_comp && s.override_age_settings;
}

bool PrivacySettings::IsDataOverridden() {
    if (AppConfig::state() != AppConfig::STATE_LOADED) return false;
    const AppConfigSettings& s = AppConfig::settings();
    return s.override_privacy_comp && s.override_data_settings;
}

void PrivacySettings::ApplyAppConfig(const AppConfigSettings& settings) {
    if (settings.override_privacy_comp) {
        if (settings.override_age_settings) {
            // Forcing the user under the limit also makes the child rule below drop the consent,
            // even when override_data_settings is off.
            age_over_kids_protection_limit_ = false;
            user_age_ = DEFAULT_USER_AGE;
        }
        if (settings.override_data_settings) consent_to_collect_data_ = false;
    }
    // A child never consents to data collection; the stored consent follows while changes
    // are allowed.
    if (!age_over_kids_protection_limit_ && consent_to_collect_data_) {
        // Cleared here directly because the setter below returns early while changes are not
        // allowed, and leaves the field alone when consent is overridden.
        consent_to_collect_data_ = false;
        SetDataCollectionConsent(false);
    }
    applied_ = true;
}

bool PrivacySettings::ReadyForAds() { return is_privacy_settings_collected_ && !is_privacy_init_locked_; }

bool PrivacySettings::MayIdentifyDevice() {
    return applied_ && age_over_kids_protection_limit_ && consent_to_collect_data_;
}

AdNetworkPrivacy PrivacySettings::NetworkPrivacy() {
    AdNetworkPrivacy privacy;
    // A child, or anyone before ApplyAppConfig has run, gets the default-constructed answer.
    if (!applied_ || !age_over_kids_protection_limit_) return privacy;
    privacy.age_over_kids_protection_limit = true;
    privacy.consent = consent_to_collect_data_;
    privacy.child_directed_flag = "false";
    privacy.age_code = "0";
    privacy.use_no_comp_keys = true;
    return privacy;
}

// The stored values stay, so a later ReadPrivacySettings brings them back.
void PrivacySettings::Reset() {
    age_over_kids_protection_limit_ = false;
    consent_to_collect_data_ = false;
    user_age_ = DEFAULT_USER_AGE;
    is_privacy_settings_collected_ = false;
    allow_to_change_privacy_settings_ = false;
    is_privacy_init_locked_ = false;
    applied_ = false;
}

namespace {
const bool kResetRegistered = engine::ResetRegistry::Register("PrivacySettings", [] { PrivacySettings::Reset(); });
}  // namespace

}  // namespace hairsalon
