#pragma once
// AdLock: the lock over an item that one rewarded ad opens for good (an album slot, a sticker,
// an accessory). Players of kind 0 and 1 never see it; for the others it stays until its ad is
// watched to the end, and the item cannot be used while it shows.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}

namespace hairsalon {

class AdLock : public engine::Component {
public:
    static constexpr const char* UNLOCKED_WITH_AD_SUFFIX = "_unlocked_with_ad";

    std::string adLockName;           // the key stem
    engine::Ref<engine::Image> image;  // the locked item's picture, tinted until it opens

    // Opened before, or a player of kind 0 or 1: the picture turns white and the lock goes.
    void Start() override;
    // Bound to the lock: asks for a rewarded ad; one watched to the end opens it.
    void UnlockWithAd();
    // The ad's answer: watched to the end, the lock opens and the ad is booked (no interstitial
    // on leaving, one more ad watched, reported, stored and saved); otherwise nothing.
    void OnAdFinished(bool completed);

    // "<adLockName>_unlocked_with_ad".
    std::string UnlockedKey() const { return adLockName + UNLOCKED_WITH_AD_SUFFIX; }
    // Whether the lock still shows.
    bool IsLocked() const;

private:
    void Open();
};

}  // namespace hairsalon
