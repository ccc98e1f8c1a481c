/*
 * Builds a small test salon: a painted wall, a chair and one seated character whose hair can be
 * edited. The Salon node carries the hair statistics and the edit keys, and the character loader
 * is given those statistics, so they have to be created first. Registering only stores Build under
 * the scene's name.
 */
#include "content/scenes/SalonLab.h"

#include <memory>

#include "content/art/Canvas.h"
#include "content/art/SalonChair.h"
#include "content/art/SceneArt.h"
#include "content/dev/DevCharacterLoader.h"
#include "content/dev/HairEditKeys.h"
#include "content/scenes/SalonLabTuning.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "src/hair/HairStats.h"

namespace content {
namespace {
namespace t = salonlab_tuning;
using engine::Color32;
using engine::Node;

// A salon wall with a mirror and a floor, 19.2 x 10.8 units.
std::shared_ptr<engine::Texture> BackgroundTexture() {
    // Painted on the first call and then shared, so building the scene again does not draw it
    // anew.
    static std::shared_ptr<engine::Texture> tex = [] {
        Canvas cv(384, 216);
        cv.VerticalGradient(t::kWallBottom, t::kWallTop);
        cv.RoundedRect(0, 0, 384, 46, 0, t::kFloor);
        cv.RoundedRect(0, 44, 384, 48, 0, Shade(t::kFloor, 0.85f));
        cv.OutlinedEllipse(192, 130, 70, 80, t::kMirrorGlass, t::kMirrorFrame, 9);
        cv.Ellipse(165, 160, 14, 24, {255, 255, 255, 150});
        return cv.ToTexture();
    }();
    return tex;
}

void Build(engine::Scene& scene) {
    AddMainCamera(scene, t::kWallTop);

    Node* bg = scene.CreateNode("Background");
    // Five times the size spreads the 384 x 216 pixels over 19.2 x 10.8 units, a little more than
    // the 10 units of view height.
    bg->transform().SetLocalScale({5, 5, 1});
    AddSprite(*bg, BackgroundTexture(), "Background", 0);

    Node* chair = scene.CreateNode("Chair");
    chair->transform().SetLocalPosition({t::kCharacterPosition.x, t::kCharacterPosition.y - 1.5f, 0});
    AddSprite(*chair, SalonChairTexture(t::kChair), "Background", 1);

    Node* salon = scene.CreateNode("Salon");
    auto* stats = salon->AddComponent<hairsalon::HairStats>();
    auto* keys = salon->AddComponent<HairEditKeys>();
    keys->radius = t::kEditRadius;

    auto* loader = DevCharacterLoader::CreateCharactersParent(scene, t::kCharacterPosition, "Abby", stats);
    loader->pullStrength = t::kPullStrength;
    loader->pullRadius = t::kPullRadius;
}

}  // namespace

void RegisterSalonLab() { engine::SceneManager::Register("SalonLab", Build); }

}  // namespace content
