/*
 * Drives one foam object through its phases by adding up frame time in t_ and blending from start_
 * to a target world scale. PopUp enters Growing, or Resting outside the hair-styling scene;
 * ScaleOutAndDestroy leads through an optional Waiting to Popping, and Finish parks or destroys
 * the object. t_ and start_ are shared by the phases, so each change into a timed phase must set
 * them again.
 */
#include "src/hair/FoamScaler.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "src/hair/FoamPool.h"
#include "src/salon/state/GameManager.h"

namespace hairsalon {

using engine::Random;
using engine::Vec3;

namespace {
Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
Vec3 Uniform(float s) { return {s, s, s}; }
}  // namespace

void FoamScaler::Awake() {
    // Must be read before PopUp, which starts to overwrite the local scale; later pop-ups of a
    // re-used object rely on this copy.
    templateScale_ = transform().localScale();
    PopUp();
}

void FoamScaler::PopUp() {
    initialScale = Uniform(Random::Range(minScale, maxScale));
    popScale = Uniform(Random::Range(minExplodeScale, maxExplodeScale));
    initialRotation = {0, 0, Random::Range(minRotation, maxRotation)};
    transform().SetEulerAngles(initialRotation);
    transform().SetLocalScale(templateScale_);
    t_ = 0;
    if (GameManager::sceneIsHairstyling) {
        start_ = templateScale_;
        phase_ = Phase::Growing;
    } else {
        SetWorldScale(initialScale);
        phase_ = Phase::Resting;
    }
}

void FoamScaler::SetWorldScale(Vec3 s) {
    engine::Transform& t = transform();
    // With a local scale of 1, lossyScale reads the parents' scale alone. Under a parent scaled by
    // 2, a wanted world size of 1.2 becomes a local scale of 0.6.
    t.SetLocalScale({1, 1, 1});
    const Vec3 world = t.lossyScale();
    // A parent squashed to nothing leaves the object as small as it is.
    auto divide = [](float v, float by) { return by != 0 ? v / by : 0.0f; };
    t.SetLocalScale({divide(s.x, world.x), divide(s.y, world.y), divide(s.z, world.z)});
}

void FoamScaler::SetSortingOrder(int order) {
    if (auto* sprite = GetComponent<engine::SpriteRenderer>()) sprite->sortingOrder = order;
    if (auto* emitter = GetComponent<engine::ParticleSystem>()) emitter->sortingOrder = order;
}

void FoamScaler::ScaleOutAndDestroy(bool removeWithDelay) {
    if (popping()) return;
    t_ = 0;
    // Taken from the present size, so an object popped while still growing swells on from there
    // without a jump.
    start_ = transform().lossyScale();
    delay_ = removeWithDelay ? Random::Range(minDelay, maxDelay) : 0.0f;
    // A drawn delay of 0, which the default range gives, skips the wait even when one was asked
    // for.
    phase_ = delay_ > 0 ? Phase::Waiting : Phase::Popping;
}

void FoamScaler::Update() {
    const float dt = engine::Time::deltaTime();
    switch (phase_) {
        case Phase::Resting:
            return;
        case Phase::Growing: {
            t_ += dt;
            // After 0.05 s of a 0.2 s growth k is 0.25. A duration of 0 gives k = 1 at once, which
            // avoids the division and ends the phase in one frame.
            const float k = scaleInDuration > 0 ? std::clamp(t_ / scaleInDuration, 0.0f, 1.0f) : 1.0f;
            SetWorldScale(Lerp(start_, initialScale, k));
            if (k >= 1) phase_ = Phase::Resting;
            return;
        }
        case Phase::Waiting:
            t_ += dt;
            if (t_ < delay_) return;
            // The swell starts from the size it has when the wait ends.
            t_ = 0;
            start_ = transform().lossyScale();
            phase_ = Phase::Popping;
            return;
        case Phase::Popping: {
            t_ += dt;
            const float k = scaleOutDuration > 0 ? std::clamp(t_ / scaleOutDuration, 0.0f, 1.0f) : 1.0f;
            SetWorldScale(Lerp(start_, popScale, k));
            if (k >= 1) Finish();
            return;
        }
    }
}

void FoamScaler::Finish() {
    // Reset before parking, so popping() is false for a parked object and no old phase is left to
    // run on.
    phase_ = Phase::Resting;
    if (FoamPool* p = pool.get()) {
        p->Park(*this);
    } else {
        engine::Destroy(&node());
    }
}

}  // namespace hairsalon
