// "ProgressScene": the progress map. Twenty-one tiles wind over seven
// landscapes, three a theme; the reached tile wears a star.
#include <algorithm>
#include <cmath>
#include <string>

#include "content/scenes/GameScenes.h"
#include "content/scenes/GameScenesTuning.h"
#include "content/sounds/SoundLayout.h"
#include "content/ui/UiKit.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "src/salon/player/PlayerController.h"

namespace content {
namespace {
namespace t = scenes_tuning;
using engine::Node;

constexpr int kTiles = 21;

// Marks the reached tile once the player record is known.
class MapMarker : public engine::Component {
public:
    engine::Ref<Node> tiles;
    void Start() override {
        auto* pc = hairsalon::PlayerController::Instance();
        Node* row = tiles.get();
        if (!pc || !row) return;
        int reached = std::clamp(pc->player.tileReached, 0, kTiles - 1);
        Node* tile = row->GetChild(reached);
        Node* star = UiElement(tile, "ReachedStar", {0.5f, 0.5f}, {0, 70}, {90, 90});
        UiImage(star, IconSprite(Icon::Star, 90, t::kYellow));
    }
};

void Build(engine::Scene& scene) {
    Node* canvas = UiGameScreen(scene, SoundLayout::Menu("Map"), "MapCanvas", t::kSkyBottom, t::kSkyTop);
    // Seven landscape bands, left to right, in theme order.
    for (int th = 0; th < 7; ++th) {
        Node* band = UiElement(canvas, "Land" + std::to_string(th), {0, 0.5f}, {137.0f + th * 274.0f, -40}, {268, 760});
        UiImage(band, CardSprite(268, 760, t::kThemeColors[th], 60))->raycastTarget = false;
    }
    Node* tiles = UiElement(canvas, "Tiles", {0.5f, 0.5f}, {0, 0}, {1920, 1080});
    for (int i = 0; i < kTiles; ++i) {
        // Three tiles on each theme's land, winding up and down.
        float x = -960.0f + 137.0f + (i / 3) * 274.0f + (i % 3 - 1) * 78.0f;
        float y = -40.0f + 250.0f * std::sin(i * 0.75f);
        Node* tile = UiElement(tiles, "Tile" + std::to_string(i), {0.5f, 0.5f}, {x, y}, {110, 110});
        UiImage(tile, CardSprite(110, 110, {255, 255, 255, 255}, 55));
        UiLabel(tile, "Number", std::to_string(i + 1), {0.5f, 0.5f}, {0, 4}, {100, 80}, 44, t::kInk);
    }
    scene.CreateNode("MapMarker")->AddComponent<MapMarker>()->tiles = tiles;
    UiBackButton(canvas, {0, 0}, {t::kMargin, t::kMargin});
    UiButton(canvas, "GalleryButton", {1, 1}, {-t::kMargin, -t::kMargin}, t::kButton, t::kBlue, Icon::Gallery,
             GoTo("GalleryScene"));
}
}  // namespace

void RegisterProgressScene() { engine::SceneManager::Register("ProgressScene", Build); }

}  // namespace content
