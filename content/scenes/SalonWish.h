#pragma once
// SalonWish: what makes a visit to the salon a goal. The judging on the "Salon" node (the
// gatherer, the inspector with its thresholds, the visit counter); the wish card on the table
// ("WishCard": a tap opens it, another puts it back), one card per wish of every character
// and the generic card, each with the picture of the wished hairstyle on her and the coins
// for one, two and three stars; the finish button ("FinishHairstyleButton"); and the win
// screen: the star panel and the coin pile (skeletons drawn in the canvas), the coins bar,
// "CollectButton", the offer to double the coins ("DoubleCoinsButton"), and once collected
// the ways on ("TakePhotoButton", "GoToMapButton").
namespace engine {
class Node;
class Scene;
}  // namespace engine

namespace content {

// The judging components on the scene's "Salon" node.
void BuildJudging(engine::Scene& scene);
// The card, the finish button and the win screen under `canvas`, wired to a
// HairstyleWishController; built last, so they draw above the rest of the interface.
void BuildWishAndWinScreen(engine::Scene& scene, engine::Node* canvas);

}  // namespace content
