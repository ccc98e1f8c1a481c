#pragma once
// Refillable: a supply gauge. `fillAmount` is the supply level (0 empty, 1 full),
// kept in the player record; the gauge shows it smoothed, with a wave moving
// along its top (the fill image's material floats "_FillAmount" and "_WaveOffset").
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}

namespace hairsalon {

struct Player;

class Refillable : public engine::Component {
public:
    // The supply kind; also the supply's index in every list of supplies.
    enum class RefillableType { coloring = 0, shampoo1, shampoo2, shampoo3, particles1, particles2, particles3 };
    static constexpr int TYPE_COUNT = 7;
    static constexpr std::string_view FILL_AMOUNT = "_FillAmount";
    static constexpr std::string_view WAVE_OFFSET = "_WaveOffset";

    RefillableType refillableType = RefillableType::coloring;
    float fillAmount = 0;
    engine::Ref<engine::Image> fillImage;
    float waveVelocity = 0;
    float fillSpeed = 1;
    // What the gauge shows now, and the smoothing's working value.
    float imageFillAmount = 0;
    float fillAmountVelocity = 0;
    float waveOffset = 0;

    // The player record's level of a supply kind.
    static float& PlayerField(Player& player, RefillableType type);
    // Writes the level into the player record (its owner saves it).
    void ReferenceBackRefillableAmount();

    void Awake() override;
    void Update() override;

protected:
    // The player record, or null when there is no player controller.
    static Player* CurrentPlayer();
};

}  // namespace hairsalon
