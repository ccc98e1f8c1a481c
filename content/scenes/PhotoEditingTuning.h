#pragma once
// The photo-editing scene ("PhotoEditingScene"): where the photo lies in the world (the view is
// 10 units tall), the two sticker bars, the filter strip, and how stickers are picked and moved.
#include "engine/core/Color32.h"
#include "engine/core/Vec2.h"
#include "engine/core/Vec3.h"

namespace content::photo_editing_tuning {

// The photo being edited, 16:9, and its white mat.
inline constexpr engine::Vec3 kPhotoCentre{0.0f, 0.55f, 0.0f};
inline constexpr float kPhotoWidth = 10.0f;
inline constexpr float kMatMargin = 0.25f;
// The final photo (photo and stickers) at the photo's size in pixels.
inline constexpr int kFinalWidth = 1920, kFinalHeight = 1080;
// Sticker bars (reference pixels): left the pictures, right the words.
inline constexpr engine::Vec2 kBarSize{250, 650};
inline constexpr float kBarX = 160, kBarY = 0;
inline constexpr float kBarItem = 190, kBarGap = 20;
inline constexpr int kStickerPixels = 256;
// A sticker on the photo: its pixels per world unit (1.6 units across) and how near the finger
// must come to take it (squared world units).
inline constexpr float kStickerPixelsPerUnit = 160.0f;
inline constexpr float kPickRadius = 0.8f;
inline constexpr float kStickerMovementSpeed = 7.0f;
// The filter strip along the bottom: thumbnails of the photo through each filter.
inline constexpr engine::Vec2 kFilterThumb{176, 99};
inline constexpr float kFilterY = 95, kFilterGap = 200;
inline constexpr int kFilterCameraWidth = 1280;
inline constexpr engine::Color32 kBackground{214, 240, 232, 255};

}  // namespace content::photo_editing_tuning
