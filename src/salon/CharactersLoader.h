#pragma once
// CharactersLoader: the character-selection screen's picking. A character tied to a progress-map
// tile can be picked once that tile holds a star; all others always can. Picking one chooses a
// new salon theme and opens the salon with her.
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Component.h"

namespace hairsalon {

class CharactersLoader : public engine::Component {
public:
    // The characters a tile opens (its first star does).
    static constexpr std::pair<const char*, int> TILE_LOCKS[] = {{"Daisy", 3}, {"Bagel", 6}, {"Yuki", 9},
                                                                 {"Jade", 12}, {"Gwen", 15}, {"Abby", 18}};

    // The tile whose star opens `name`; -1 for a character who is always open.
    static int UnlockTile(std::string_view name);
    // Whether `name` can be picked now (from the player record; a tile's character cannot
    // without one).
    static bool IsAvailable(std::string_view name);

    // Bound to the character buttons: nothing for one who is not available; otherwise a random
    // theme, the click sound, her name as the selected character, hairstyling as the salon's
    // entry, and the salon loads behind the overlay.
    void LoadCharacter(const std::string& name);
};

}  // namespace hairsalon
