#pragma once
// GameEventsManager: the game's custom analytics events, one operation each, sent at once
// through the engine's analytics sink. A scene-spanning singleton: the first instance
// survives scene changes and a later duplicate removes its whole node.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/PersistentSingleton.h"
#include "engine/platform/Analytics.h"

namespace hairsalon {

class GameEventsManager : public engine::Component {
public:
    static GameEventsManager* Instance() { return instance_.get(); }

    void Awake() override;

    void SetTutorialStepReached(int32_t stepReached);
    void SetProgressMapTileReached(int32_t tileReached);
    void SetPurchasableBought(const std::string& purchasableName);
    void SetHairstylesMadeWithCharacterAmount(const std::string& charName, int32_t count);
    void SetCharRemoveClickAmount(int32_t count);
    void SetDressUpButtonClickAmount(int32_t count);
    void SetPhotosPlaceAmount(int32_t count);
    void SetAddCoinsClickAmount(int32_t count);
    void SetWatchAdForCoinsClickAmount(int32_t count);
    void SetTotalAdsWatchedAmount(int32_t amount);
    void SetAdsForStarWatchedAmount(int32_t amount);
    void SetAdsForDoubleCoinsAmount(int32_t amount);
    void SetInterstitialAdsWatchedAmount(int32_t amount);
    void SetIfClickedToRateTheApp(bool rated);
    void SetWatchAdForRefillAmount(int32_t count);
    void SetEnterCharSelectionAmount(int32_t count);
    void SetChangedThemeAmount(int32_t count);
    void SetColoringRefillAmount(int32_t count);
    void SetShampooRefillAmount(int32_t count);
    void SetUnlockedItemWithAd(const std::string& itemName);

private:
    static void Send(const std::string& eventName, const std::string& parameter, engine::AnalyticsValue value);

    static inline engine::PersistentSingleton<GameEventsManager> instance_;
};

}  // namespace hairsalon
