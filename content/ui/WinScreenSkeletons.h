#pragma once
// The win screen's two skeletons, drawn in its canvas (units are reference pixels):
//  - the star panel "WinScreenStars": rays turning behind a card with three star sockets;
//    "start<N>Star" pops the card in and N gold stars one after another (events "star1",
//    "star2", "star3"), then drops a cheer banner on the slot "text" (event "text";
//    attachments "<N>starText01" to "03"); "idle<N>Star" loops the stars twinkling and the
//    rays turning. The "NoAd" variants of one and two stars leave the empty sockets plain;
//    the others offer the missing star with a play badge. Skins: "main", with "coins" (a
//    coin badge) or "flags" (a quest's bunting).
//  - the coin pile "WinScreenCoins": "start<N>Coins" drops 3 N coins into a heap,
//    "idle<N>Coins" lets them glint, "end<N>Coins" makes them hop up and away.
namespace content {

inline constexpr const char* kStarPanelSkeleton = "WinScreenStars";
inline constexpr const char* kCoinPileSkeleton = "WinScreenCoins";

void RegisterWinScreenSkeletons();

}  // namespace content
