#pragma once
// "CharacterLab": a development scene (not one of the game's) with the selected
// character idling and her variations, a button per reaction family (brush, grow,
// scissors, colours, styling, dryer, pose, thanks, an idle variation), a button that
// steps through all her animations in stored order with the name shown, buttons to the
// roster's previous and next character, and an endless scrolling list of cards.
namespace content {

void RegisterCharacterLab();

}  // namespace content
