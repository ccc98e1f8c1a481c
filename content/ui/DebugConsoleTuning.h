#pragma once
// Look of the developer console. Reference pixels: the console's canvas is never smaller
// than 1920 x 1080 (a wider phone gives it more width), so on a 2340 x 1080 phone one
// reference pixel is one screen pixel and the rows' text is a phone's body text.
#include "engine/core/Color32.h"
#include "engine/core/Vec2.h"

namespace content::console_tuning {

// Above every game canvas and the loading overlay; below the ad overlay (30000) and the test
// network's ad (30001), so an ad shown from the console comes in front of it.
inline constexpr int kSortingOrder = 29000;

// The hotspot in the main menu's top-right corner (a corner no button uses).
inline constexpr float kHotspotSize = 200;

inline constexpr float kMargin = 16;
inline constexpr float kGap = 12;
inline constexpr float kHeaderHeight = 150;
inline constexpr float kNavigationHeight = 120;
// The pages' card is painted at this size and stretched over the screen's width.
inline constexpr engine::Vec2 kPageSize{1888, 746};
inline constexpr engine::Vec2 kHeaderSize{1888, 150};

inline constexpr float kMenuButtonWidth = 230;
inline constexpr float kGameInfoWidth = 540;
inline constexpr float kLastAdWidth = 440;
inline constexpr engine::Vec2 kUnlockFieldSize{620, 118};

// Fonts, reference pixels.
inline constexpr float kInfoFont = 28;
inline constexpr float kLastAdFont = 24;
inline constexpr float kButtonFont = 30;
inline constexpr float kRowFont = 30;
inline constexpr float kFieldFont = 40;
inline constexpr float kStatsFont = 40;
inline constexpr float kChannelFont = 40;

// Rows: text rows grow with their text; unit and channel rows have a fixed height.
inline constexpr float kTextRowHeight = 48;
inline constexpr float kAdRowHeight = 124;
inline constexpr float kChannelRowHeight = 130;
inline constexpr engine::Vec2 kRowButtonSize{260, 100};
inline constexpr float kRowSpacing = 6;
inline constexpr float kRowInset = 14;
// Rows kept per page. Every shown row costs the UI's layout and drawing each frame, so the
// lists keep the default 50.
inline constexpr int kVersionRows = 50;
inline constexpr int kLogRows = 50;
inline constexpr int kSdkLogRows = 50;

inline constexpr engine::Color32 kCard{255, 252, 246, 255};
inline constexpr engine::Color32 kInk{92, 60, 110, 255};
inline constexpr engine::Color32 kHint{160, 140, 175, 255};
inline constexpr engine::Color32 kRow{255, 255, 255, 255};
inline constexpr engine::Color32 kNavigation{178, 140, 240, 255};
inline constexpr engine::Color32 kMenu{96, 206, 170, 255};
inline constexpr engine::Color32 kSave{255, 128, 178, 255};
inline constexpr engine::Color32 kField{255, 255, 255, 255};
inline constexpr engine::Color32 kFieldRim{178, 140, 240, 255};
inline constexpr engine::Color32 kLoaded{98, 206, 135, 255};
inline constexpr engine::Color32 kLoading{255, 204, 82, 255};
inline constexpr engine::Color32 kEmpty{255, 255, 255, 255};
inline constexpr engine::Color32 kEnabled{98, 206, 135, 255};
inline constexpr engine::Color32 kDisabled{238, 96, 102, 255};
// The logs page's colours by the engine's log type: error, assert, warning, message, exception.
inline constexpr engine::Color32 kLogColors[5] = {
    {200, 40, 60, 255}, {210, 90, 30, 255}, {160, 104, 0, 255}, {92, 60, 110, 255}, {160, 20, 40, 255}};

}  // namespace content::console_tuning
