/*
 * Builds the salon's backdrop as nodes that hold one record per theme, and paints their pictures
 * only when a theme is about to show. BuildSalonDecor creates the nodes from the table first, and
 * they are registered with a shared DecorPictures. From then on the controller's onThemeChanging
 * callback drives everything: Prepare empties the old sprites and paints those of the new theme.
 * Visibility and position are therefore fixed at build time, while sprites stay unset until the
 * first theme change. One integer index stands for a theme in the table, the loops and the casts
 * to ThemeController::Theme, so their order must agree.
 */
#include "content/scenes/SalonThemes.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "content/dev/ThemeAuthoringKeys.h"
#include "content/scenes/SalonThemesTuning.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "src/salon/ScrollingBackground.h"
#include "src/salon/ThemeController.h"
#include "src/salon/ThemeProperties.h"
#include "src/salon/ThemeSelectionController.h"

namespace content {
namespace {
namespace t = salon_themes_tuning;
using engine::Node;
using hairsalon::ThemeController;
using hairsalon::ThemeData;
using hairsalon::ThemeProperties;

constexpr int kThemes = ThemeController::THEME_COUNT;

// An output 1080 pixels high gives 108 pixels per unit; 300 would give 30 and is raised to 40, and
// 2400 would give 240 and is lowered to 216. BuildSalonDecor reads it once, and the paint
// functions keep that value, so a later change of output size does not alter it.
float PixelsPerUnit() {
    int w = 0, h = 0;
    engine::Camera::ScreenSize(w, h);
    return std::clamp(static_cast<float>(h) / 10.0f, t::kMinPixelsPerUnit, t::kMaxPixelsPerUnit);
}

// Pictures are painted for the theme being shown only; the others' are let go.
class DecorPictures {
public:
    using Paint = std::function<std::shared_ptr<engine::Sprite>(int theme)>;

    void Add(ThemeProperties* themed, Paint paint) { entries_.push_back({themed, std::move(paint)}); }
    void AddStarfield(engine::SpriteRenderer* r) { starfield_.emplace_back(r); }

    // Works in three passes whose order matters: empty the fields, release the cached decor, then
    // paint. Painting inside the first loop would mix new pictures with old ones still held by
    // later entries.
    void Prepare(ThemeController::Theme theme) {
        const int shown = static_cast<int>(theme);
        for (Entry& e : entries_) {
            ThemeProperties* p = e.themed.get();
            if (!p) continue;
            // Every theme's field is emptied, not just the last one shown, because sprites are
            // shared pointers and one left set would keep its picture in memory.
            for (int i = 0; i < kThemes; ++i) p->Field(static_cast<ThemeController::Theme>(i)).sprite = nullptr;
        }
        ReleaseDecorExcept(shown);
        for (Entry& e : entries_) {
            ThemeProperties* p = e.themed.get();
            if (!p) continue;
            ThemeData& d = p->Field(theme);
            // A piece hidden in this theme is not painted, so its sprite stays null. In the witch
            // theme, for example, the plant costs no texture.
            if (!d.hide) d.sprite = e.paint(shown);
        }
        // The starfield sprites go straight to the renderers, since ThemeProperties sits on their
        // parent and not on the images. Outside a starfield theme they are set to null, which lets
        // the picture go.
        const bool space = SalonThemes()[static_cast<size_t>(shown)].starfield;
        for (auto& ref : starfield_)
            if (auto* r = ref.get()) r->sprite = space ? PropSprite(SalonProp::Starfield, shown, starfieldPpu) : nullptr;
    }

    // Must be set before the first Prepare that shows a starfield; BuildSpaceView does it.
    float starfieldPpu = 0;

private:
    // The node is held through a Ref, and Prepare skips the entry when that yields null.
    struct Entry {
        engine::Ref<ThemeProperties> themed;
        Paint paint;
    };
    std::vector<Entry> entries_;
    std::vector<engine::Ref<engine::SpriteRenderer>> starfield_;
};

// A sprite node carrying ThemeProperties, hidden in every theme until Show.
ThemeProperties* ThemedSprite(Node* parent, const std::string& name, int order) {
    Node* node = Node::Create(name, parent);
    auto* r = node->AddComponent<engine::SpriteRenderer>();
    r->SetSortingLayerName("Background");
    r->sortingOrder = order;
    auto* themed = node->AddComponent<ThemeProperties>();
    // Starting hidden means that a theme which never gets a Show call leaves the piece out, with
    // no list of absences to maintain.
    for (int i = 0; i < kThemes; ++i) themed->Field(static_cast<ThemeController::Theme>(i)).hide = true;
    return themed;
}

// Touches one theme's record only. A second call for the same theme overwrites the position, so a
// prop listed twice in one theme would stand only at the last place given.
void Show(ThemeProperties* themed, int theme, engine::Vec3 position) {
    ThemeData& d = themed->Field(static_cast<ThemeController::Theme>(theme));
    d.hide = false;
    d.position = position;
}

void BuildPieces(Node* room, DecorPictures& pictures, float ppu) {
    struct Spot {
        const char* name;
        DecorPiece piece;
        engine::Vec3 position;
        int order;
    };
    // The orders layer the room from back to front: wall -7, floor -6, then the rest at -5.
    const Spot spots[] = {{"Wall", DecorPiece::Wall, t::kWallPosition, t::kWallOrder},
                          {"Floor", DecorPiece::Floor, t::kFloorPosition, t::kFloorOrder},
                          {"Window", DecorPiece::Window, t::kWindowPosition, t::kRoomOrder},
                          {"MirrorFrame", DecorPiece::MirrorFrame, t::kMirrorPosition, t::kRoomOrder},
                          {"Shelf", DecorPiece::Shelf, t::kShelfPosition, t::kRoomOrder},
                          {"Lamp", DecorPiece::Lamp, t::kLampPosition, t::kRoomOrder}};
    for (const Spot& s : spots) {
        ThemeProperties* themed = ThemedSprite(room, s.name, s.order);
        for (int i = 0; i < kThemes; ++i)
            if (s.piece != DecorPiece::Window || SalonThemes()[static_cast<size_t>(i)].window) Show(themed, i, s.position);
        // The piece is captured by value because the lambda runs long after the local spots array
        // is gone.
        pictures.Add(themed, [piece = s.piece, ppu](int theme) {
            return DecorSprite(piece, theme, SalonThemes()[static_cast<size_t>(theme)].palette, ppu);
        });
    }
}

// One node per kind of prop, shown in the themes that list it.
void BuildProps(Node* room, DecorPictures& pictures, float ppu) {
    // Maps a prop to its node so that themes sharing a prop would share the node too. The table
    // now lists 19 props with no repeats, which makes 19 nodes.
    std::vector<std::pair<SalonProp, ThemeProperties*>> made;
    for (int i = 0; i < kThemes; ++i) {
        for (const PropPlacement& p : SalonThemes()[static_cast<size_t>(i)].props) {
            auto it = std::find_if(made.begin(), made.end(), [&](auto& m) { return m.first == p.prop; });
            if (it == made.end()) {
                // The throne's back gets order 0, in front of the other props at -4 yet still
                // behind the chair at 1.
                const int order = p.prop == SalonProp::ThroneBack ? t::kThroneOrder : t::kPropOrder;
                ThemeProperties* themed = ThemedSprite(room, "Prop" + std::to_string(static_cast<int>(p.prop)), order);
                pictures.Add(themed, [prop = p.prop, ppu](int theme) { return PropSprite(prop, theme, ppu); });
                made.emplace_back(p.prop, themed);
                // Appending may move the vector's storage, which leaves the old iterator unusable,
                // so it is taken again.
                it = made.end() - 1;
            }
            Show(it->second, i, p.position);
        }
    }
}

// The space view: two images a scroll step apart under a scaled parent, shown and
// drifting only in the alien theme.
void BuildSpaceView(engine::Scene& scene, ThemeController* controller, DecorPictures& pictures, float ppu) {
    Node* view = scene.CreateNode("SpaceView");
    auto* themed = view->AddComponent<ThemeProperties>();
    for (int i = 0; i < kThemes; ++i) {
        ThemeData& d = themed->Field(static_cast<ThemeController::Theme>(i));
        d.hide = !SalonThemes()[static_cast<size_t>(i)].starfield;
        d.scale = {t::kStarfieldScale, t::kStarfieldScale, 1};
    }
    auto* scroll = view->AddComponent<hairsalon::ScrollingBackground>();
    scroll->scrollSpeed = t::kStarfieldScrollSpeed;
    scroll->themeController = controller;
    // The parent shrinks the images to 0.4, so they need fewer pixels per local unit. At 108 this
    // gives 43.2, and 43.2 / 0.4 is again 108 pixels per world unit on screen.
    pictures.starfieldPpu = ppu * t::kStarfieldScale;
    // The step of 50.3 local units becomes about 20.1 world units at scale 0.4, wider than the
    // 17.8 units in view.
    for (float x : {-hairsalon::ScrollingBackground::STEP, 0.0f}) {
        Node* image = Node::Create("SpaceImage", view);
        image->transform().SetLocalPosition({x, 0, 0});
        auto* r = image->AddComponent<engine::SpriteRenderer>();
        r->SetSortingLayerName("Background");
        r->sortingOrder = t::kStarfieldOrder;
        pictures.AddStarfield(r);
    }
}

}  // namespace

const std::array<SalonTheme, kThemes>& SalonThemes() {
    using P = SalonProp;
    // Built on the first call and kept for the rest of the program, so references to it stay
    // valid. A row holds the palette, the props, then window and starfield; only the alien row
    // spells out the last two, and the others take the defaults of a window and no starfield.
    static const std::array<SalonTheme, kThemes> themes = {{
        // urban
        {{{236, 226, 255, 255}, {255, 214, 230, 255}, {255, 255, 255, 70}, {196, 170, 216, 255}, {170, 140, 196, 255},
          {236, 190, 110, 255}, {255, 140, 180, 255}, {206, 236, 250, 255}},
         {{P::Plant, t::kFloorLeft}, {P::Stool, t::kFloorRight}, {P::Poster, t::kWallHigh}}},
        // witch
        {{{70, 40, 100, 255}, {110, 70, 140, 255}, {140, 100, 170, 255}, {90, 80, 100, 255}, {70, 60, 84, 255},
          {120, 200, 90, 255}, {150, 240, 110, 255}, {40, 30, 70, 255}},
         {{P::Cauldron, t::kFloorLeft}, {P::Bats, t::kBats}, {P::Pumpkin, t::kFloorRight}}},
        // royal
        {{{200, 60, 80, 255}, {160, 36, 60, 255}, {246, 196, 72, 140}, {240, 232, 236, 255}, {210, 200, 210, 255},
          {230, 180, 70, 255}, {190, 40, 70, 255}, {220, 236, 255, 255}},
         {{P::ThroneBack, t::kBehindChair}, {P::Banner, t::kWallHigh}}},
        // pirate
        {{{170, 120, 80, 255}, {150, 100, 64, 255}, {120, 80, 50, 255}, {190, 140, 90, 255}, {160, 110, 70, 255},
          {110, 76, 48, 255}, {255, 210, 110, 255}, {150, 210, 240, 255}},
         {{P::Barrels, t::kFloorLeft}, {P::ShipWheel, t::kWallHigh}, {P::Chest, t::kFloorRight}}},
        // mermaid
        {{{90, 200, 210, 255}, {40, 150, 170, 255}, {255, 170, 200, 255}, {250, 226, 180, 255}, {236, 206, 160, 255},
          {255, 150, 180, 255}, {255, 160, 200, 255}, {60, 150, 200, 255}},
         {{P::Shells, t::kFloorLeft}, {P::Bubbles, t::kBesideMirror}, {P::Coral, t::kFloorRight}}},
        // alien
        {{{20, 20, 60, 255}, {34, 40, 90, 255}, {90, 255, 140, 255}, {50, 60, 110, 255}, {30, 34, 80, 255},
          {100, 110, 160, 255}, {100, 255, 150, 255}, {20, 30, 80, 255}},
         {{P::Robot, t::kFloorLeft}, {P::Rocket, t::kFloorRight}},
         false, true},
        // unicorn
        {{{255, 236, 250, 255}, {240, 220, 255, 255}, {255, 150, 200, 255}, {255, 214, 236, 255}, {250, 190, 224, 255},
          {190, 160, 240, 255}, {255, 190, 230, 255}, {200, 235, 255, 255}},
         {{P::Rainbow, t::kRainbow}, {P::Clouds, t::kHighClouds}, {P::Cupcake, t::kFloorRight}}},
    }};
    return themes;
}

void BuildSalonDecor(engine::Scene& scene) {
    const float ppu = PixelsPerUnit();
    // Shared ownership keeps the registry alive after this function returns, because the callback
    // below holds a copy of the pointer.
    auto pictures = std::make_shared<DecorPictures>();
    Node* room = scene.CreateNode("Room");
    BuildPieces(room, *pictures, ppu);
    BuildProps(room, *pictures, ppu);
    auto* controller = scene.CreateNode("ThemeController")->AddComponent<ThemeController>();
    BuildSpaceView(scene, controller, *pictures, ppu);
    // Hooked up after the pieces, props and space view are registered, so the first call already
    // finds them all.
    controller->onThemeChanging = [pictures](ThemeController::Theme theme) { pictures->Prepare(theme); };
    Node* selection = scene.CreateNode("ThemeSelection");
    selection->AddComponent<hairsalon::ThemeSelectionController>();
    selection->AddComponent<ThemeAuthoringKeys>();
}

}  // namespace content
