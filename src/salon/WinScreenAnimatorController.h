#pragma once
// WinScreenAnimatorController: the star panel of the win screen (a skeleton on the same
// node). It wears the skin "custom", composed of "main" and "coins" ("flags" during a
// quest); plays "start<N>Star" (with "NoAd" when no ad is offered and fewer than three
// stars were earned), then loops "idle<N>Star" the same way; its events make each star's
// sound and put a cheer on the slot "text" ("<N>starText0<1..3>").
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class SkeletonAnimation;
struct EventData;
}  // namespace engine

namespace hairsalon {

class WinScreenAnimatorController : public engine::Component {
public:
    static constexpr const char* CUSTOM_SKIN = "custom";
    static constexpr const char* TEXT_SLOT = "text";

    // Event names of the skeleton, set with the scene.
    std::string star1Event = "star1", star2Event = "star2", star3Event = "star3", textEvent = "text";
    // Set by the caller before PlayWinAnimation.
    bool noAd = false;
    int starsEarned = 1;
    // The skins "custom" is made of, and the cheer shown last.
    std::string skinMain = "main", skinCoins = "coins", skinFlags = "flags";
    std::string lastTextAttachment;

    // "start" + stars + "Star" + suffix, and the panel's sound.
    void PlayWinAnimation();
    // The looping "idle" + stars + "Star" + suffix, unless it already plays.
    void PlayIdleAnimation();
    // The animation names for `stars` (1 to 3) and `noAd`.
    static std::string WinAnimationName(int stars, bool noAd);
    static std::string IdleAnimationName(int stars, bool noAd);

    void Start() override;

private:
    void Prepare();
    void OnEvent(const engine::EventData& e);
    int Stars() const;

    engine::Ref<engine::SkeletonAnimation> animation_;
    bool prepared_ = false;
};

}  // namespace hairsalon
