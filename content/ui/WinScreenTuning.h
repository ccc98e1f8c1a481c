#pragma once
// Look and timing of the wish card and the win screen (reference pixels, seconds).
#include "engine/core/Color32.h"
#include "engine/core/Vec2.h"

namespace content::win_screen_tuning {

// --- the wish card ---
// Open: big beside the customer, over the window, clear of her hair, the tool bar and the
// palette (which slides in on the other side).
inline constexpr engine::Vec2 kCardOpenPosition{-480, 0};
inline constexpr float kCardOpenScale = 0.9f;
// On the table: small, up by the window, still a big target.
inline constexpr engine::Vec2 kCardTablePosition{-510, 187};
inline constexpr float kCardTableScale = 0.42f;
inline constexpr engine::Vec2 kWishCardSize{440, 600};
inline constexpr float kCardSlideTime = 0.45f;
// The picture of the wished hairstyle on the card.
inline constexpr float kWishPicture = 360;
inline constexpr engine::Color32 kWishCardColor{255, 250, 238, 255};
inline constexpr engine::Color32 kWishPictureBack{226, 240, 255, 255};
inline constexpr engine::Color32 kGenericPictureBack{255, 230, 244, 255};
// Coin rows: star size and the number's font size.
inline constexpr float kRowStar = 40;
inline constexpr float kRowFont = 52;

// --- the finish button ---
inline constexpr float kFinishButton = 210;

// --- the star panel (a skeleton in the canvas) ---
inline constexpr engine::Vec2 kPanelPosition{560, 150};
inline constexpr engine::Vec2 kCardSize{600, 500};
inline constexpr float kRaysSize = 900;
inline constexpr float kBigStar = 210;
inline constexpr float kSparkle = 300;
inline constexpr float kBadge = 150;
inline constexpr float kAdBadge = 110;
inline constexpr engine::Vec2 kBannerSize{560, 150};
// When the first star pops, the gap to the next, the cheer after the last and its pop.
inline constexpr float kFirstStarTime = 0.55f;
inline constexpr float kStarGap = 0.35f;
inline constexpr float kCheerDelay = 0.25f;
inline constexpr float kCheerTime = 0.3f;
// One loop of the idle twinkle (the rays turn 30 degrees a loop).
inline constexpr float kIdleTime = 2.4f;
inline constexpr engine::Color32 kStarGold{255, 200, 50, 255};
inline constexpr engine::Color32 kStarLight{255, 232, 120, 255};
inline constexpr engine::Color32 kStarEdge{214, 130, 30, 255};
inline constexpr engine::Color32 kSocket{214, 206, 232, 255};
inline constexpr engine::Color32 kCard{255, 250, 240, 255};
inline constexpr engine::Color32 kCardBand{255, 150, 196, 255};
inline constexpr engine::Color32 kCoin{255, 214, 70, 255};
// Cheers on the banner, three per number of stars (decoration: nothing depends on reading them).
inline constexpr const char* kCheers[3][3] = {{"Nice!", "Good!", "Yay!"},
                                              {"Great!", "Super!", "Cool!"},
                                              {"Amazing!", "Perfect!", "Wow!"}};
inline constexpr engine::Color32 kBannerColors[3] = {{110, 180, 255, 255}, {178, 140, 240, 255}, {255, 128, 178, 255}};

// --- the coin pile and the reward ---
inline constexpr engine::Vec2 kPilePosition{560, -170};
inline constexpr float kPileCoin = 96;
// The coins bar under the pile: its size and the amount's font size.
inline constexpr engine::Vec2 kCoinsBarSize{360, 130};
inline constexpr engine::Vec2 kCoinsBarPosition{560, -300};
inline constexpr float kCoinsFont = 76;
inline constexpr float kCollectButton = 200;
inline constexpr engine::Vec2 kCollectPosition{560, -435};
// The offer to double the coins for an ad: where it slides to.
inline constexpr engine::Vec2 kOfferShown{250, -380};
inline constexpr engine::Vec2 kOfferHidden{250, -900};
inline constexpr engine::Vec2 kOfferSize{300, 300};
// The buttons that lead on once collected: the map and the character selection.
inline constexpr float kLeaveButton = 190;
inline constexpr engine::Vec2 kMapPosition{680, -435};
inline constexpr engine::Vec2 kHomePosition{440, -435};

}  // namespace content::win_screen_tuning
