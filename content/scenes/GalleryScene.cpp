// "GalleryScene": the photo album, two pages of three frames; photos join it later.
#include <string>

#include "content/scenes/GameScenes.h"
#include "content/scenes/GameScenesTuning.h"
#include "content/sounds/SoundLayout.h"
#include "content/ui/UiKit.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace content {
namespace {
namespace t = scenes_tuning;
using engine::Node;

void Build(engine::Scene& scene) {
    Node* canvas = UiGameScreen(scene, SoundLayout::Gallery(), "GalleryCanvas", {226, 214, 250, 255},
                                {250, 236, 255, 255});
    Node* album = UiElement(canvas, "Album", {0.5f, 0.5f}, {0, -20}, {1500, 860});
    UiImage(album, CardSprite(1500, 860, {196, 120, 150, 255}, 60));
    for (int page = 0; page < 2; ++page) {
        Node* sheet = UiElement(album, "Page" + std::to_string(page), {0.5f, 0.5f}, {-360.0f + page * 720.0f, 0},
                                {690, 800});
        UiImage(sheet, CardSprite(690, 800, {255, 252, 245, 255}, 30));
        for (int slot = 0; slot < 3; ++slot) {
            Node* frame = UiElement(sheet, "Frame" + std::to_string(slot), {0.5f, 0.5f},
                                    {slot == 1 ? 120.0f : -120.0f, 240.0f - slot * 240.0f}, {300, 210});
            UiImage(frame, CardSprite(300, 210, {236, 226, 214, 255}, 16));
            Node* icon = UiElement(frame, "Picture", {0.5f, 0.5f}, {0, 4}, {120, 120});
            UiImage(icon, IconSprite(Icon::Photo, 120, {200, 186, 176, 255}));
        }
    }
    UiBackButton(canvas, {0, 0}, {t::kMargin, t::kMargin});
    UiButton(canvas, "EditButton", {1, 0}, {-t::kMargin, t::kMargin}, t::kButton, t::kLilac, Icon::Brush,
             GoTo("PhotoEditingScene"));
}
}  // namespace

void RegisterGalleryScene() { engine::SceneManager::Register("GalleryScene", Build); }

}  // namespace content
