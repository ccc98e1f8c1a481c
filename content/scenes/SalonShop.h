#pragma once
// SalonShop: what the salon sells for coins. The tool buy panel ("ToolPurchasePanel" with its
// "PanelItemImage", "PanelPrice", "BuyToolButton" and "CloseToolPanel"), the price lock laid
// over a tool's button ("<tool>Lock", which opens the panel), and the two extra seats: closed
// boxes with a price tag ("SeatBox1", "SeatBox2") that open into a seat with an add-character
// button ("AddCharacter1", "AddCharacter2") when tapped with enough coins.
namespace engine {
class Image;
class Node;
class Scene;
}  // namespace engine

namespace hairsalon {
class CharacterLoader;
class ToolsPurchasesController;
}  // namespace hairsalon

namespace content {

// The panel under `canvas`, run by `shop`.
void BuildToolShop(engine::Node* canvas, hairsalon::ToolsPurchasesController& shop);
// Makes the button a priced tool of `shop`, locked until bought when its price is above 0;
// `picture` is what the buy panel shows of it.
void AddToolPrice(engine::Node* button, engine::Image* picture, int price, float size, hairsalon::ToolsPurchasesController& shop);
// The seats in the room and their tags and buttons on `canvas`; `loader` hides their teleport effects.
void BuildSeats(engine::Scene& scene, engine::Node* canvas, hairsalon::CharacterLoader* loader);

}  // namespace content
