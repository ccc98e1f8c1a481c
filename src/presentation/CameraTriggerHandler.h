#pragma once
// CameraTriggerHandler: on the progress map's camera. As its trigger passes
// zones named "VolumeDown…" and "Default…" it switches the mixer (through the
// event hooks) and shows or resets the hint arrow that points at the character.
// The arrow is shown only to players early on the map, which the map tells it
// from the player record's reached tile; it may be a sprite or a UI image.
#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/physics/TriggerHandler2D.h"

namespace hairsalon {

class CameraTriggerHandler : public engine::Component, public engine::TriggerHandler2D {
public:
    // Bound in the scene, normally to AudioMixerController::ChangeSnapshotTo.
    std::vector<std::function<void()>> defaultSnapshotEvent;
    std::vector<std::function<void()>> volumeDownSnapshotEvent;
    // The hint arrow. Showing it activates its node; its own entrance brings it in.
    engine::Ref<engine::Node> charFindArrow;
    // The arrow shows on "VolumeDown" zones while the player is at this tile or before.
    static constexpr int ARROW_MAX_TILE = 13;
    // Whether the player is early enough on the map for the arrow, set by the map
    // (ArrowWantedAt of the reached tile); false while no map said so, as in a scene run on its own.
    bool arrowWanted = false;
    static bool ArrowWantedAt(int tileReached) { return tileReached <= ARROW_MAX_TILE; }

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    // The same by the other collider's node name.
    void OnTriggerEnterNamed(std::string_view otherName);
};

}  // namespace hairsalon
