#pragma once
// ClothesArt: the pictures of the costumes and hand-held items, painted once per run on
// the reference body (Abby's) and fitted to each character's body by scale: an outfit over
// the body, a sleeve over each arm, headwear over the hair, an item standing upright with
// its grip at the pivot.
#include <string>

namespace content {

struct Outfit;

// "<stem>/body", "<stem>/sleeve" and, with a hat, "<stem>/hat".
void PaintOutfit(const Outfit& outfit, const std::string& stem);
// Every costume of the table under "Clothes/<type>" and every item as "Clothes/<type>".
void PaintClothes();
// The stem of a costume's pictures, and the picture of a held item.
std::string CostumeStem(const Outfit& outfit);
std::string ItemPicture(int clothesType);

}  // namespace content
