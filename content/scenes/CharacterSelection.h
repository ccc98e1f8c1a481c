#pragma once
// CharacterSelection: the character-selection screen, a panel that slides over the main menu
// ("CharacterSelection"): the twelve customers as large cards, each named exactly after her
// and showing her portrait. One who waits for a star on a map tile wears that tile's lock (a
// padlock, a star and the tile's number) and a tap on her does nothing; one who costs coins
// wears her price ("<Name>BuyButton", which opens her purchase panel "<Name>PurchasePanel" with
// "<Name>Buy"); any other tap opens the salon with her. "CloseSelection" slides it away.
namespace engine {
class Node;
}

namespace content {

// The panel under `canvas`, hidden (and its portrait studio in the canvas's scene); the menu's
// Play button shows it.
engine::Node* BuildCharacterSelection(engine::Node* canvas);
// Slides the scene's selection in and counts the press.
void ShowCharacterSelection();
// From the salon: back to the main menu, the selection already open.
void OpenCharacterSelection();
// Slides the scene's selection away if it shows; whether it did (Back closes it first).
bool CloseCharacterSelection();

}  // namespace content
