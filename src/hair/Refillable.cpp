/*
 * Copies a supply level out of the player record on Awake, eases the displayed level towards it
 * each frame, and writes it back only when ReferenceBackRefillableAmount is called. Until then a
 * change to fillAmount lives in this component alone.
 */
#include "src/hair/Refillable.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SmoothDamp.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "src/salon/player/Player.h"
#include "src/salon/player/PlayerController.h"

namespace hairsalon {

// Returns a reference so that one lookup serves both the read in Awake and the write back.
// coloring has no case of its own and takes the default branch.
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

// The shown level starts at the loaded one, so the gauge does not sweep up from zero.
void Refillable::Awake() {
    if (Player* p = CurrentPlayer()) fillAmount = PlayerField(*p, refillableType);
    imageFillAmount = fillAmount;
    if (engine::Image* image = fillImage.get()) image->material()->SetFloat(FILL_AMOUNT, imageFillAmount);
}

void Refillable::Update() {
    const float dt = engine::Time::deltaTime();
    // Only the target is clamped, not fillAmount itself. The smoothing time is the inverse of
    // fillSpeed: a speed of 4 gives 0.25. The 0.0001 floor prevents a division by zero.
    imageFillAmount = engine::SmoothDamp(imageFillAmount, std::clamp(fillAmount, 0.0f, 1.0f), fillAmountVelocity,
                                 1.0f / std::max(fillSpeed, 0.0001f), dt);
    waveOffset = std::fmod(waveOffset + waveVelocity * dt, 1.0f);
    // fmod keeps the sign of its first operand, so a negative waveVelocity can leave -0.2, which
    // becomes 0.8.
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
