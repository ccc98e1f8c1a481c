#pragma once
// SalonDecor: the salon's room pieces and theme props, painted with Cairo at the
// size they take on screen (`ppu` texture pixels per world unit, from the output
// height), so they stay crisp at any output size. A picture is painted when its theme
// is first shown and kept while it is in use.
#include <memory>

#include "engine/core/Color32.h"
#include "engine/core/Vec2.h"

namespace engine {
class Sprite;
}

namespace content {

// The colours of one salon theme.
struct SalonPalette {
    engine::Color32 wallTop, wallBottom;
    engine::Color32 pattern;  // the wallpaper's marks
    engine::Color32 floorA, floorB;
    engine::Color32 trim;     // frames, rails, the shelf
    engine::Color32 accent;   // lamp glow, small things
    engine::Color32 glass;    // window and mirror glass
};

// Room pieces every theme has, each in the theme's own shape.
enum class DecorPiece { Wall, Floor, Window, MirrorFrame, Shelf, Lamp };

// Things only some themes have.
enum class SalonProp {
    Plant, Poster, Stool,             // urban
    Cauldron, Bats, Pumpkin,          // witch
    ThroneBack, Banner,               // royal
    Barrels, ShipWheel, Chest,        // pirate
    Shells, Bubbles, Coral,           // mermaid
    Robot, Rocket, Starfield,         // alien
    Rainbow, Clouds, Cupcake,         // unicorn
};

// A room piece of theme `theme` (urban 0 ... unicorn 6) in `palette`.
std::shared_ptr<engine::Sprite> DecorSprite(DecorPiece piece, int theme, const SalonPalette& palette, float ppu);
// A prop shown in theme `theme`, `ppu` texture pixels per unit of its parent (the
// starfield's parent is scaled).
std::shared_ptr<engine::Sprite> PropSprite(SalonProp prop, int theme, float ppu);
// Forgets the pictures of other themes that nothing shows any more (a salon keeps only
// its own theme's pictures in memory; the theme itself stays cached for the next visit).
void ReleaseDecorExcept(int theme);

// World size of the starfield image in its parent's units (its width is the scroll step).
engine::Vec2 StarfieldSize();

}  // namespace content
