#pragma once
// FoamScaler: one shampoo bubble or sparkle cluster on the hair. It pops up to a
// random size with a random tilt, sticks to a rigid point of a strand (rbIndex)
// or to a scalp vertex (svIndex), which the styling controller moves it onto every
// frame, and pops away when rubbed, rinsed or cut off.
//
// Growing and popping run in Update rather than in sequences, so that an object
// taken again from its FoamPool starts over without making anything new.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec3.h"

namespace hairsalon {

class FoamPool;

class FoamScaler : public engine::Component {
public:
    // --- settings from the template ---
    float scaleInDuration = 0.2f;
    float scaleOutDuration = 0.15f;
    float minScale = 1, maxScale = 1;
    // Degrees about z.
    float minRotation = 0, maxRotation = 0;
    float minExplodeScale = 1.3f, maxExplodeScale = 1.3f;
    // Seconds a delayed pop waits first.
    float minDelay = 0, maxDelay = 0;

    // --- picked when it pops up ---
    // The size it grows to and the size it reaches while popping (world scale).
    engine::Vec3 initialScale{1, 1, 1};
    engine::Vec3 popScale{1, 1, 1};
    engine::Vec3 initialRotation;

    // Index into HairStats::pointsRb of its point, or of its scalp vertex; -1 for none.
    int rbIndex = -1;
    int svIndex = -1;
    // Its template's name ("Foam1" ... "Particles3").
    std::string type;
    // Where it goes when it has popped; without one it is destroyed.
    engine::Ref<FoamPool> pool;

    // Picks its size, pop size and tilt and starts growing (at its full size at once outside
    // the hair-styling scene). Runs when it is made and each time its pool hands it out again.
    void PopUp();
    // Pops it: after a random delay in [minDelay, maxDelay] when asked, then it swells to
    // popScale over scaleOutDuration and is gone. A second call while popping does nothing.
    void ScaleOutAndDestroy(bool removeWithDelay);
    bool popping() const { return phase_ == Phase::Waiting || phase_ == Phase::Popping; }
    // The world scale it sets while growing: local scale 1 divided by the parents' scale.
    void SetWorldScale(engine::Vec3 s);
    // The draw order of its sprite and its emitter.
    void SetSortingOrder(int order);

    void Awake() override;
    void Update() override;

private:
    enum class Phase { Resting, Growing, Waiting, Popping };
    void Finish();

    Phase phase_ = Phase::Resting;
    float t_ = 0;
    float delay_ = 0;
    engine::Vec3 start_;
    // The template's own scale, where each pop-up starts growing from.
    engine::Vec3 templateScale_;
};

}  // namespace hairsalon
