#pragma once
// UiKit: the game's screen furniture built from generated art: canvases,
// rounded panels, big friendly icon buttons that squash when pressed, labels,
// and the objects every game scene holds (the persistent singletons, the
// scene's sounds).
#include <functional>
#include <memory>
#include <string>

#include "content/scenes/GameScenesTuning.h"
#include "engine/core/Color32.h"
#include "engine/core/Vec2.h"
#include "engine/ui/TextAnchor.h"

namespace engine {
class Image;
class Node;
class Scene;
class Sprite;
class Text;
}  // namespace engine

namespace hairsalon {
class BackNavigation;
}

namespace content {

struct SoundLayout;

enum class Icon { None, Play, Map, Gallery, Back, Home, Star, Coin, Brush, Photo, Shower, HairDryer, Info, Lock, Plus };

// A screen-space canvas root in reference pixels (1920 x 1080).
engine::Node* UiCanvas(engine::Scene& scene, const std::string& name, int sortingOrder);
// An element placed by its centre relative to an anchor of the parent's rect
// ((0.5, 0.5) the centre, (0, 1) the top left), size in reference pixels.
engine::Node* UiElement(engine::Node* parent, const std::string& name, engine::Vec2 anchor, engine::Vec2 position,
                        engine::Vec2 size);
engine::Image* UiImage(engine::Node* element, std::shared_ptr<engine::Sprite> sprite);
// A full-size element showing a vertical gradient.
engine::Image* UiBackground(engine::Node* canvas, engine::Color32 bottom, engine::Color32 top);
engine::Text* UiLabel(engine::Node* parent, const std::string& name, const std::string& text, engine::Vec2 anchor,
                      engine::Vec2 position, engine::Vec2 size, float fontSize, engine::Color32 color,
                      engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter, bool bold = true);
// A round-cornered button with an icon; squashes on press, springs back, clicks.
engine::Node* UiButton(engine::Node* parent, const std::string& name, engine::Vec2 anchor, engine::Vec2 position,
                       float size, engine::Color32 color, Icon icon, std::function<void()> onClick);
// A rounded card, e.g. the back of a panel.
std::shared_ptr<engine::Sprite> CardSprite(int width, int height, engine::Color32 color, float radius = 48);
std::shared_ptr<engine::Sprite> IconSprite(Icon icon, int size, engine::Color32 color);

// GameManager, the loading overlay with ScenesManagement, PlayerController and
// the analytics events: the first scene that holds them keeps them for the run.
void AddGameSingletons(engine::Scene& scene);
// The scene's sound nodes and its SoundsController.
void AddSceneSounds(engine::Scene& scene, const SoundLayout& layout);
// A game screen's start: the singletons, the scene's sounds, the main camera, the way
// back (BackNavigation) and a canvas with a vertical gradient behind everything.
// Returns the canvas.
engine::Node* UiGameScreen(engine::Scene& scene, const SoundLayout& sounds, const std::string& canvasName,
                           engine::Color32 bottom, engine::Color32 top);
// Switches scene behind the loading overlay (the buttons' way).
std::function<void()> GoTo(const std::string& sceneName);
// The scene's way back: Escape, a phone's back key and the back buttons go one screen back.
hairsalon::BackNavigation* AddBackNavigation(engine::Scene& scene);
// The scene's BackNavigation, or null.
hairsalon::BackNavigation* SceneBackNavigation(engine::Scene& scene);
// "BackButton": one screen back, through the scene's BackNavigation; `size` in reference pixels.
engine::Node* UiBackButton(engine::Node* parent, engine::Vec2 anchor, engine::Vec2 position,
                           float size = scenes_tuning::kButton);

}  // namespace content
