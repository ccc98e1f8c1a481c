#include "src/hair/Refillable.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "src/salon/Player.h"
#include "src/salon/PlayerController.h"

namespace hairsalon {

namespace {
// A critically damped spring towards `target` (smoothing time in seconds).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    const float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float next = target + (change + temp) * e;
    // Never past the target.
    if ((target - current > 0) == (next > target)) {
        next = target;
        velocity = 0;
    }
    return next;
}
}  // namespace

float& Refillable::PlayerField(Player& p, RefillableType type) {
    switch (type) {
        case RefillableType::shampoo1: return p.shampoo1ConsumableLeft;
        case RefillableType::shampoo2: return p.shampoo2ConsumableLeft;
        case RefillableType::shampoo3: return p.shampoo3ConsumableLeft;
        case RefillableType::particles1: return p.particles1ConsumableLeft;
        case RefillableType::particles2: return p.particles2ConsumableLeft;
        case RefillableType::particles3: return p.particles3ConsumableLeft;
        default: return p.coloringConsumableLeft;
    }
}

Player* Refillable::CurrentPlayer() {
    PlayerController* pc = PlayerController::Instance();
    return pc ? &pc->player : nullptr;
}

void Refillable::Awake() {
    if (Player* p = CurrentPlayer()) fillAmount = PlayerField(*p, refillableType);
    imageFillAmount = fillAmount;
    if (engine::Image* image = fillImage.get()) image->material()->SetFloat(FILL_AMOUNT, imageFillAmount);
}

void Refillable::Update() {
    const float dt = engine::Time::deltaTime();
    imageFillAmount = SmoothDamp(imageFillAmount, std::clamp(fillAmount, 0.0f, 1.0f), fillAmountVelocity,
                                 1.0f / std::max(fillSpeed, 0.0001f), dt);
    waveOffset = std::fmod(waveOffset + waveVelocity * dt, 1.0f);
    if (waveOffset < 0) waveOffset += 1.0f;
    if (engine::Image* image = fillImage.get()) {
        engine::Material* m = image->material();
        m->SetFloat(WAVE_OFFSET, waveOffset);
        m->SetFloat(FILL_AMOUNT, imageFillAmount);
    }
}

void Refillable::ReferenceBackRefillableAmount() {
    if (Player* p = CurrentPlayer()) PlayerField(*p, refillableType) = fillAmount;
}

}  // namespace hairsalon
