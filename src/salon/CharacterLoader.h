#pragma once
// CharacterLoader: brings the selected character into the salon (her template under
// `charactersParent`, named after her, her hair restored), stages her for the quest finish
// screen and back, lowers the chair for Gwen, and hides a seat's teleport effect.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"
#include "engine/core/Vec3.h"

namespace engine {
class Node;
}

namespace hairsalon {

class Character;
class HairStats;
class Seat;

class CharacterLoader : public engine::Component {
public:
    // How far the chair sits lower for the tall character, and her name.
    static constexpr float TALL_CHAIR_DROP = 3.8f;
    static constexpr const char* TALL_CHARACTER = "Gwen";
    // Object layer of a character on the quest finish screen.
    static constexpr int QUEST_SCREEN_LAYER = 5;

    engine::Ref<engine::Node> charactersParent;   // where she sits in the salon
    engine::Ref<engine::Node> winCharacterParent;  // her place on the quest finish screen
    engine::Ref<HairStats> hairStats;              // the scene's; found when not set
    engine::Ref<Character> character;              // the one placed
    engine::Vec3 initialPosition{}, initialScale{1, 1, 1};  // her local place as placed
    // The salon's seats, whose teleport effects DisableTeleport hides.
    std::vector<engine::Ref<Seat>> seats;

    // In the salon: places the selected character.
    void Start() override;
    // Her template "Characters/<name>" under charactersParent, named `name`, her hair loaded;
    // nothing is placed when there is no such template. Returns her node.
    engine::Node* PlaceCharacter(const std::string& name);
    // Back in her salon place and layers.
    void ResetCharacter();
    // After 0.5 s she stands on the quest finish screen and thanks the player.
    void PrepareCharacterForQuestScreen();
    // Moves her under `parent` at `position` and `scale`, freezes her strands, and puts her drawing
    // on `sortingLayerName` (accessories on `accessorySortingLayerName`) and her nodes on `layerIndex`.
    void PrepareCharacter(engine::Node& who, engine::Node& parent, engine::Vec3 position, engine::Vec3 scale,
                          const std::string& sortingLayerName, const std::string& accessorySortingLayerName,
                          int layerIndex);
    // Hides seat `index`'s teleport effect.
    void DisableTeleport(int index);

private:
    engine::Sequence ShowOnQuestScreen();
    void LowerChairForTallCharacter() const;
};

}  // namespace hairsalon
