#pragma once
// The salon's dress-up and photo-shoot modes: where the bars, the backdrop and the wall's
// pictures sit, how the cameras frame each mode and how the photo flashes, chosen by
// looking at the salon headless and in a window.
#include "engine/core/Vec2.h"
#include "engine/core/Vec3.h"

namespace content::salon_modes_tuning {

// --- reference pixels (1920 x 1080) ---
// How far the tool bar and the mode buttons slide off the screen.
inline constexpr float kToolBarOut = -760;
inline constexpr float kModeButtonsOut = -420;
// The mode buttons' row, from the bottom-right corner: left of the finish button beside the map.
inline constexpr engine::Vec2 kModeButtonsPlace{-700, 130};
inline constexpr float kCoinsOut = 260;
inline constexpr float kSlideTime = 0.45f;
// The dress-up bars on the left: the panel, each bar's viewport and its items.
inline constexpr engine::Vec2 kDressPanelSize{430, 940};
inline constexpr float kDressPanelX = 250, kDressPanelOutX = -330;
inline constexpr engine::Vec2 kDressBarSize{180, 720};
inline constexpr float kDressBarY = -90;
inline constexpr float kDressItem = 150, kDressItemGap = 16;
// The photo shoot's controls: the camera button, the zoom slider (on the right, between the
// gallery button and the salon's back button, clear of both).
inline constexpr float kCameraButton = 230;
inline constexpr engine::Vec2 kZoomSliderSize{70, 460};
inline constexpr float kZoomSliderY = 70;
inline constexpr float kPhotoPanelOutY = -1300;
// The pop-up after a photo: its photo and its buttons.
inline constexpr engine::Vec2 kPopUpSize{1180, 860};
inline constexpr engine::Vec2 kPopUpPhoto{960, 540};

// --- world units (the view is 10 tall) ---
// The backdrop covers the wall behind the customer, from the floor line up; it rolls down
// from above the view.
inline constexpr engine::Vec2 kBackdropSize{8.8f, 5.6f};
inline constexpr engine::Vec3 kBackdropPosition{-0.1f, 2.05f, 0.0f};
inline constexpr float kBackdropHiddenY = 11.0f;
inline constexpr float kBackdropTime = 0.6f;
// Between the room's props (-4) and the chair (1) in the "Background" layer.
inline constexpr int kBackdropOrder = -1;
// The wallpapers' rigid body: its turning inertia is a board's of their size and 25 kg.
inline constexpr float kWallpaperInertia = 25.0f * (8.8f * 8.8f + 5.6f * 5.6f) / 12.0f;
inline constexpr float kWallpaperLifetime = 2.5f;
// Framings (camera position, orthographic size): styling, dress-up (a little farther out).
inline constexpr engine::Vec3 kStylingCamera{0, 0, -10};
inline constexpr float kStylingSize = 5.0f;
inline constexpr engine::Vec3 kDressUpCamera{0, -0.45f, -10};
inline constexpr float kDressUpSize = 5.5f;
// The photo shoot's zoom: sizes at slider 0 and 1, and the cameras' height at slider 0.
inline constexpr float kZoomOut = 5.0f;
inline constexpr float kZoomIn = 2.3f;
inline constexpr float kZoomMinY = 0.0f;
// The photo: its size in pixels (the photo camera's target) and its flash (alpha per second;
// below 2 so the pop-up's half-second comes while it fades).
inline constexpr int kPhotoWidth = 1920, kPhotoHeight = 1080;
inline constexpr float kFlashSpeed = 1.6f;
// The wall's three picture frames under the window, newest first, and their pictures' width.
inline constexpr engine::Vec3 kWallPictures[3] = {{-5.55f, 0.0f, 0}, {-4.2f, 0.0f, 0}, {-2.85f, 0.0f, 0}};
inline constexpr engine::Vec2 kWallFrameSize{1.22f, 0.84f};
inline constexpr float kWallPictureWidth = 1.0f;
inline constexpr int kWallFrameOrder = -3;

}  // namespace content::salon_modes_tuning
