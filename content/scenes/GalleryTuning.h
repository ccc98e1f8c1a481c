#pragma once
// The gallery ("GalleryScene"): the album's layout in the world (the view is 10 units tall,
// about 17.8 wide), its seven pages side by side on a strip, and the new photo's frame.
#include "engine/core/Color32.h"
#include "engine/core/Vec2.h"
#include "engine/core/Vec3.h"

namespace content::gallery_tuning {

inline constexpr int kPages = 7;
inline constexpr int kSlotsPerPage = 4;
// The strip: page 1 centred at kFirstPage, the others kPageStep further right each.
inline constexpr engine::Vec3 kFirstPage{-0.8f, 0.0f, 0.0f};
inline constexpr float kPageStep = 20.0f;
inline constexpr float kPageTurnTime = 0.5f;
inline constexpr engine::Vec2 kSpreadSize{13.4f, 8.4f};
// A slot's photo and its paper mat, and the slots' places and tilts on a page.
inline constexpr float kSlotPhotoWidth = 3.2f;
inline constexpr engine::Vec2 kMatSize{3.7f, 2.3f};
inline constexpr engine::Vec3 kSlotPlaces[kSlotsPerPage] = {
    {-3.3f, 1.85f, 0}, {-3.3f, -1.85f, 0}, {3.3f, 1.85f, 0}, {3.3f, -1.85f, 0}};
inline constexpr float kSlotTilts[kSlotsPerPage] = {2.0f, 0.5f, 1.0f, 3.0f};
// The new photo waits beside the album, tilted, swaying a little.
inline constexpr engine::Vec3 kNewPhotoPlace{7.25f, -2.6f, 0.0f};
inline constexpr float kNewPhotoTilt = 6.0f;
inline constexpr float kNewPhotoSway = 2.5f;
// Draw orders in "Default": the book, the slots (3 while one is enlarged), the covers, the new photo.
inline constexpr int kBookOrder = -10, kCoverOrder = 5, kNewPhotoOrder = 6;
inline constexpr engine::Color32 kBackground{238, 226, 250, 255};

}  // namespace content::gallery_tuning
