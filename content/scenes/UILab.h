#pragma once
// "UILab": a development scene (not one of the game's) for the UI and the tween
// animator: panels that slide, fade and bounce, a star that spins and changes
// colour, and a row of big buttons that drive them, with UI sounds. Every
// button is a named node, so a script can `click` it: SlideButton,
// FadeButton, BounceButton, SpinButton, ColorButton.
namespace content {

void RegisterUILab();

}  // namespace content
