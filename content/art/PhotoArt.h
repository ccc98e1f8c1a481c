#pragma once
// PhotoArt: the pictures of the photo features, painted with Cairo at the size they take on
// screen: the photo shoot's wallpapers and backdrop, the stickers (objects, and words a child
// reads by their shape and colour), the album's pages, slots, covers and photo frame, the
// salon wall's frames, and the dress-up bar's icons.
#include <memory>
#include <string>

#include "engine/core/Color32.h"
#include "engine/core/Vec2.h"

namespace engine {
class Sprite;
}

namespace content {

struct Outfit;

// --- the photo shoot ---
inline constexpr int kWallpaperCount = 8;
// Wallpaper `index` (0 to 7), `size` world units at `ppu` pixels per unit.
std::shared_ptr<engine::Sprite> WallpaperSprite(int index, engine::Vec2 size, float ppu);
// The studio rail the backdrop hangs from, `width` units across.
std::shared_ptr<engine::Sprite> BackdropRailSprite(float width, float ppu);

// --- stickers ---
inline constexpr int kObjectStickerCount = 12;
inline constexpr int kTextStickerCount = 6;
// Square pictures `pixels` across.
std::shared_ptr<engine::Sprite> ObjectStickerSprite(int index, int pixels);
std::shared_ptr<engine::Sprite> TextStickerSprite(int index, int pixels);
// The word on text sticker `index` (its item's name).
std::string TextStickerWord(int index);
// A padlock, for locked items.
std::shared_ptr<engine::Sprite> LockSprite(int pixels);

// --- the album and the wall ---
// An open album of theme `theme` (0 urban ... 6 unicorn), `size` units.
std::shared_ptr<engine::Sprite> AlbumSpreadSprite(int theme, engine::Vec2 size, float ppu);
// The paper mat of a photo slot (a little larger than the photo), with corner tabs.
std::shared_ptr<engine::Sprite> SlotMatSprite(engine::Vec2 size, float ppu);
// The soft glow round a slot being looked at.
std::shared_ptr<engine::Sprite> SlotGlowSprite(engine::Vec2 size, float ppu);
// The cover over a page whose theme is not reached yet: the theme's colour and a lock.
std::shared_ptr<engine::Sprite> PageCoverSprite(int theme, engine::Vec2 size, float ppu);
// The white instant-photo frame the new photo waits in.
std::shared_ptr<engine::Sprite> PhotoFrameSprite(engine::Vec2 size, float ppu);
// A wooden picture frame for the salon wall, and the doodle an empty one shows.
std::shared_ptr<engine::Sprite> WallFrameSprite(engine::Vec2 size, float ppu);
std::shared_ptr<engine::Sprite> WallPlaceholderSprite(int place, engine::Vec2 size, float ppu);

// --- dress-up ---
std::shared_ptr<engine::Sprite> CostumeIconSprite(const Outfit& outfit, int pixels);
std::shared_ptr<engine::Sprite> HoldableIconSprite(int index, int pixels);
// The camera on the photo shoot's button, and the hand that points at it.
std::shared_ptr<engine::Sprite> CameraIconSprite(int pixels);
std::shared_ptr<engine::Sprite> PointingHandSprite(int pixels);

}  // namespace content
