#pragma once
// FlyingCoins: coins that leap from a place on the screen to another (from a reward to the
// coin counter), one after another along an arc, shrinking as they land; each landing can
// pulse the counter and make a sound. The component sits on a full-screen UI element that
// holds the coins while they fly; they are gone when they land.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"
#include "engine/core/Vec2.h"

namespace engine {
class RectTransform;
class Sprite;
}  // namespace engine

namespace hairsalon {

class FlyingCoins : public engine::Component {
public:
    std::shared_ptr<engine::Sprite> coinSprite;
    // Where they leave from and where they land.
    engine::Ref<engine::RectTransform> source;
    engine::Ref<engine::RectTransform> target;
    // A coin's side, reference pixels, and its flight.
    float coinSize = 96;
    float flightTime = 0.75f;
    float stagger = 0.08f;
    // How far the arc bows up, reference pixels.
    float arcHeight = 260;
    std::string landingSound = "WinScreenCoinsShow";
    std::function<void()> onLanding;

    void Fly(int count);
    // Coins in the air.
    int flying() const { return flying_; }

private:
    engine::Sequence FlyOne(float delay, engine::Vec2 from, engine::Vec2 to, float sideways);
    engine::Vec2 Local(const engine::RectTransform& rect) const;
    int flying_ = 0;
};

}  // namespace hairsalon
