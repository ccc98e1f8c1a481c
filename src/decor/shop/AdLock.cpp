#include "src/decor/shop/AdLock.h"

#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "src/publisher/ads/AdLocation.h"
#include "src/publisher/ads/AdServices.h"
#include "src/publisher/storage/SavedData.h"
#include "src/salon/state/GameEventsManager.h"
#include "src/salon/state/GameManager.h"

namespace hairsalon {

void AdLock::Start() {
    if (SavedData::GetInt(UnlockedKey(), 0) > 0 || GameManager::playerType == 0 || GameManager::playerType == 1) Open();
}

// The lock's own switch: a lock in a panel that is hidden for now still locks its item.
bool AdLock::IsLocked() const { return node().activeSelf(); }

void AdLock::UnlockWithAd() {
    engine::Ref<AdLock> self(this);
    // A refused request never calls back: the lock simply stays.
    AdServices::ShowAd(AdLocation::KEYWORD_TOOL_UNLOCK, [self](bool completed) {
        if (AdLock* lock = self.get()) lock->OnAdFinished(completed);
    });
}

void AdLock::OnAdFinished(bool completed) {
    if (!completed) return;
    GameManager::canShowInterstitial = false;
    GameManager::totalAdsWatchedAmount += 1;
    if (auto* events = GameEventsManager::Instance()) {
        events->SetUnlockedItemWithAd(adLockName);
        events->SetTotalAdsWatchedAmount(GameManager::totalAdsWatchedAmount);
    }
    SavedData::SetInt(UnlockedKey(), 1);
    SavedData::SetInt("total_ads_watched", GameManager::totalAdsWatchedAmount);
    SavedData::Save();
    Open();
}

void AdLock::Open() {
    if (engine::Image* picture = image.get()) picture->color = {1, 1, 1, 1};
    node().SetActive(false);
}

}  // namespace hairsalon
