// "PhotoEditingScene": a photo on an easel with a tray of stickers; the
// stickers and filters join it later.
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
    Node* canvas = UiGameScreen(scene, SoundLayout::Gallery(), "PhotoCanvas", {214, 240, 232, 255},
                                {240, 250, 255, 255});
    Node* photo = UiElement(canvas, "Photo", {0.5f, 0.5f}, {-160, 40}, {1100, 760});
    UiImage(photo, CardSprite(1100, 760, {255, 255, 255, 255}, 24));
    Node* picture = UiElement(photo, "Picture", {0.5f, 0.5f}, {0, 0}, {300, 300});
    UiImage(picture, IconSprite(Icon::Photo, 300, {210, 200, 220, 255}));
    Node* tray = UiElement(canvas, "StickerTray", {1, 0.5f}, {-260, 40}, {320, 760});
    UiImage(tray, CardSprite(320, 760, {255, 236, 246, 255}, 60));
    const Icon stickers[] = {Icon::Star, Icon::Coin, Icon::Home, Icon::Brush};
    const engine::Color32 colors[] = {t::kYellow, t::kYellow, t::kPink, t::kBlue};
    for (int i = 0; i < 4; ++i) {
        Node* s = UiElement(tray, "Sticker" + std::to_string(i), {0.5f, 0.5f}, {0, 270.0f - i * 180.0f}, {140, 140});
        UiImage(s, IconSprite(stickers[i], 140, colors[i]));
    }
    UiBackButton(canvas, {0, 0}, {t::kMargin, t::kMargin});
}
}  // namespace

void RegisterPhotoEditingScene() { engine::SceneManager::Register("PhotoEditingScene", Build); }

}  // namespace content
