#pragma once
// ReviewController: offers the rate-the-app panel once, when the player has
// reached tile 4, on the phone platforms.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace hairsalon {

class TweenAnimator;

class ReviewController : public engine::Component {
public:
    engine::Ref<TweenAnimator> ratePanel;
    // The app's iOS store id (scene data).
    std::string appStoreId;

    // Reports the rate click; on Android and iOS it also opens the store page.
    void RedirectToStore();
    static bool IsPhonePlatform();
    void Start() override;
};

}  // namespace hairsalon
