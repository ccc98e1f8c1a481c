/*
 * Builds the salon's tool interface: three bars of tool buttons, the tabs that switch between
 * them, the colour palette, the refill panel and the tool shop. A table of tools drives the bars;
 * each row becomes a button with a HairTool, a glow, a marker, a price and, if it uses a supply, a
 * gauge. BuildToolBar runs the steps in order, because the bars fill a shared Built record that
 * the refill panel and the final wiring read. Taps go to the ActionsController found by node name,
 * while supplies and palette are linked to the hair controllers at the end.
 */
#include "content/ui/ToolBar.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "content/art/HairTextures.h"
#include "content/art/PaletteArt.h"
#include "content/art/ToolArt.h"
#include "content/art/ToolIcons.h"
#include "content/scenes/GameScenesTuning.h"
#include "content/scenes/SalonShop.h"
#include "content/scenes/ShopTuning.h"
#include "content/ui/GaugeWave.h"
#include "content/ui/SlideTweens.h"
#include "content/ui/ToolBarTuning.h"
#include "content/ui/UiKit.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Ease.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/decor/shop/ToolsPurchasesController.h"
#include "src/hair/ActionsController.h"
#include "src/hair/ColorPicker.h"
#include "src/hair/Consumable.h"
#include "src/hair/ConsumablesController.h"
#include "src/hair/HairBehaviourController.h"
#include "src/hair/HairTool.h"
#include "src/hair/PaletteSlider.h"
#include "src/hair/ToolsIndicationManager.h"
#include "src/presentation/TweenAnimator.h"

namespace content {
namespace {
namespace t = toolbar_tuning;
using engine::Color32;
using engine::Node;
using engine::Vec2;
using hairsalon::ActionsController;
using hairsalon::Consumable;
using hairsalon::ConsumablesController;
using hairsalon::HairTool;
using hairsalon::ToolsIndicationManager;
using Action = ActionsController::Action;

// The values are used as indexes into the bar names, sizes, nodes and slot counters. The tabs pass
// the same numbers to EnableCategory, so the order here and in those arrays must agree.
enum class Bar { Standard = 0, Texture = 1, Shampoo = 2 };

// One row per tool: the button's name (which also names its pick-up sound), its bar, its
// action, its picture, the supply it uses (-1: none) and its pick radius.
struct ToolRow {
    // Also the node's name, the stem of its "Icon" child's name, and the key for its price.
    std::string name;
    Bar bar;
    int action;
    // When set, UiButton draws this icon. When empty, ToolButton adds a picture of its own: the
    // hair texture on the texture bar, toolIcon elsewhere.
    std::optional<Icon> icon;
    // Ignored for rows with an icon and for the texture bar, so the Scissors value in the Brush,
    // HairDryer and Shower rows is just a filler.
    ToolIcon toolIcon;
    Color32 color;
    // Used twice: as the accent of the tool's picture and as the colour of the liquid in its
    // gauge.
    Color32 accent;
    // Index into Built::supplies, and also cast to the refillable type, so it must stay within
    // TYPE_COUNT.
    int supply;
    float radius;
};

// The order of rows within a bar decides the buttons' places from top to bottom. Rows of different
// bars may be mixed, as slots are counted per bar.
std::vector<ToolRow> ToolTable() {
    const Color32 pink{255, 170, 200, 255}, blue{140, 200, 255, 255}, yellow{255, 205, 110, 255},
        mint{150, 225, 190, 255}, lilac{205, 175, 255, 255}, peach{255, 190, 150, 255};
    std::vector<ToolRow> rows = {
        {"Brush", Bar::Standard, int(Action::brush), Icon::Brush, ToolIcon::Scissors, pink, {}, -1, t::kBrushRadius},
        {"HairDryer", Bar::Standard, int(Action::dry), Icon::HairDryer, ToolIcon::Scissors, yellow, {}, -1, t::kDryerRadius},
        {"HairGrower", Bar::Standard, int(Action::grow), std::nullopt, ToolIcon::HairGrower, mint, {}, -1, t::kGrowerRadius},
        {"Shower", Bar::Standard, int(Action::wash), Icon::Shower, ToolIcon::Scissors, blue, {}, -1, t::kShowerRadius},
        {"Scissors", Bar::Standard, int(Action::cut), std::nullopt, ToolIcon::Scissors, lilac, {}, -1, t::kScissorsRadius},
        {"Coloring", Bar::Standard, int(Action::color), std::nullopt, ToolIcon::Coloring, peach, {255, 110, 160, 255}, 0,
         t::kColoringRadius},
    };
    // Adding i to texture1 relies on the texture actions being consecutive in the Action enum; the
    // shampoo and particle rows below rely on the same for theirs.
    for (int i = 0; i < HairTextures::kTypeCount; ++i)
        rows.push_back({"Texture" + std::to_string(i), Bar::Texture, int(Action::texture1) + i, std::nullopt,
                        ToolIcon::TextureTab, i % 2 ? blue : pink, {}, -1, t::kTextureRadius});
    const Color32 liquids[3] = {{255, 140, 190, 255}, {120, 190, 255, 255}, {150, 220, 120, 255}};
    // Supply 0 belongs to Coloring, so shampoos take 1 to 3 and particles 4 to 6. For i = 2 this
    // gives Shampoo3 with supply 3. BuildToolBar hands the supplies to the hair controller by
    // these same numbers.
    for (int i = 0; i < 3; ++i)
        rows.push_back({"Shampoo" + std::to_string(i + 1), Bar::Shampoo, int(Action::shampoo1) + i, std::nullopt,
                        ToolIcon::Shampoo, blue, liquids[i], 1 + i, t::kShampooRadius});
    const Color32 sparkles[3] = {{255, 215, 80, 255}, {255, 150, 220, 255}, {140, 230, 255, 255}};
    for (int i = 0; i < 3; ++i)
        rows.push_back({"Particles" + std::to_string(i + 1), Bar::Shampoo, int(Action::particles1) + i, std::nullopt,
                        ToolIcon::Sparkles, lilac, sparkles[i], 4 + i, t::kShampooRadius});
    return rows;
}

// A rounded card; big ones are drawn at half size and stretched (the corners stay soft).
std::shared_ptr<engine::Sprite> Card(Vec2 size, Color32 color, float radius) {
    // The radius shrinks with the picture, so it comes out right after stretching: a 600 x 400
    // card with radius 40 is drawn as 300 x 200 with radius 20. A longer side of exactly 200 is
    // still drawn at full size.
    const float k = std::max(size.x, size.y) > 200 ? 0.5f : 1.0f;
    return CardSprite(static_cast<int>(size.x * k), static_cast<int>(size.y * k), color, radius * k);
}

// Looks the controller up by name on each call instead of keeping a pointer. The result is null
// when the node or the component is missing, so callers must test it.
ActionsController* Actions() {
    Node* n = Node::Find("HairBehaviourController");
    return n ? n->GetComponent<ActionsController>() : nullptr;
}

// A centred picture that ignores touches, so a tap on it reaches the button or panel beneath.
Node* Picture(Node* parent, const std::string& name, Vec2 position, Vec2 size, std::shared_ptr<engine::Sprite> sprite) {
    Node* n = UiElement(parent, name, {0.5f, 0.5f}, position, size);
    UiImage(n, std::move(sprite))->raycastTarget = false;
    return n;
}

// Where a tool's button sits on its bar.
Vec2 ButtonPlace(Bar bar, int slot) {
    // Slots fill row by row, and the 3.5 centres eight rows on the bar. Subtracting 1 from the
    // column centres the grid when there are three columns.
    if (bar == Bar::Texture) {
        const int col = slot % t::kTextureColumns, row = slot / t::kTextureColumns;
        return {(static_cast<float>(col) - 1) * t::kTextureSpacing, (3.5f - static_cast<float>(row)) * t::kTextureSpacing};
    }
    // One column of six places: slot 0 sits 2.5 spacings above the centre and slot 5 the same
    // distance below.
    return {0, (2.5f - static_cast<float>(slot)) * t::kToolSpacing};
}

// What the build steps pass to one another. The pointers own nothing, and a supply that no tool
// uses stays null in both arrays. BuildBars fills the nodes and supplies; refills is null until
// BuildRefillPanel has run.
struct Built {
    ToolsIndicationManager* bars = nullptr;
    ConsumablesController* refills = nullptr;
    std::array<Node*, 3> barNodes{};
    std::array<Consumable*, hairsalon::Refillable::TYPE_COUNT> supplies{};
    std::array<Node*, hairsalon::Refillable::TYPE_COUNT> supplyButtons{};
};

// The glow behind a chosen tool and the marker beside it.
void AddIndicators(Node* button, float size, HairTool& tool, ToolsIndicationManager& bars, Bar bar) {
    // Behind the button, so the button's own picture stays on top.
    auto* place = button->GetComponent<engine::RectTransform>();
    // The glow is a sibling of the button and copies its position, so the button must already be
    // in place.
    Node* glow = UiElement(button->parent(), button->name + "Indicator", {0.5f, 0.5f}, place->anchoredPosition(),
                           {size * t::kIndicatorScale, size * t::kIndicatorScale});
    UiImage(glow, CardSprite(static_cast<int>(size * 1.2f), static_cast<int>(size * 1.2f), t::kGlow, size * 0.4f))
        ->raycastTarget = false;
    // Taking the button's own index puts the glow just before it in the drawing order.
    glow->SetSiblingIndex(button->GetSiblingIndex());
    glow->SetActive(false);
    // A child of the button, unlike the glow, with its centre 14 pixels beyond the right edge.
    Node* marker = UiElement(button, "Marker", {0.5f, 0.5f}, {size * 0.5f + 14, 0}, {22, 22});
    UiImage(marker, IconSprite(Icon::Play, 22, t::kMarker))->raycastTarget = false;
    marker->SetActive(false);
    tool.indicator = glow;
    tool.selectionMarker = marker;
    // The tool keeps its own pair, and the manager gets the same nodes in the list of the tool's
    // bar. Both lists grow in table order, so an entry's position equals the button's slot.
    auto& indicators = bar == Bar::Standard ? bars.standardToolsIndicators
                       : bar == Bar::Texture ? bars.textureToolsIndicators : bars.shampooToolsIndicators;
    auto& markers = bar == Bar::Standard ? bars.standardToolsSelectionMarkers
                    : bar == Bar::Texture ? bars.textureToolsSelectionMarkers : bars.shampooToolsSelectionMarkers;
    indicators.emplace_back(glow);
    markers.emplace_back(marker);
}

// A sine crest in the liquid's colour over clear, two waves across, repeating along u.
std::shared_ptr<engine::Texture> WaveCrestTexture(Color32 color) {
    constexpr int w = 32, h = 8;
    std::vector<uint8_t> rgba(static_cast<size_t>(w * h * 4));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The angle runs through 4 pi over the 32 columns, which is two whole periods, so the
            // right edge continues into the left one when the picture repeats. The crest height
            // swings between 1.5 and 6.5 of the 8 rows.
            const float crest = 4.0f + 2.5f * std::sin(static_cast<float>(x) / w * 4 * 3.14159265f);
            // Row 0 is the top; below the crest the liquid, with a soft edge.
            const float depth = static_cast<float>(h - y) - 0.5f;
            // Alpha is how far the row's middle lies below the crest, clamped to one row of
            // softness. At x = 4 the crest is 6.5: row 0 (depth 7.5) is clear, row 1 (6.5) gets
            // 0.5 and row 2 (5.5) is opaque.
            const float a = std::clamp(crest - depth + 0.5f, 0.0f, 1.0f);
            uint8_t* p = &rgba[(static_cast<size_t>(y) * w + static_cast<size_t>(x)) * 4];
            p[0] = color.r, p[1] = color.g, p[2] = color.b, p[3] = static_cast<uint8_t>(a * color.a);
        }
    return engine::Texture::Create(w, h, std::move(rgba));
}

// A vertical gauge at the button's right edge with its "empty" badge.
Consumable* AddGauge(Node* button, float size, int supply, Color32 color) {
    // The tube is 24 wide and centred 6 inside the button's right edge, so half of that again
    // sticks out. The fill is 16 wide, which leaves a rim of 4 on both sides.
    Node* back = UiElement(button, "Gauge", {0.5f, 0.5f}, {size * 0.5f - 6, -size * 0.1f}, {24, size * 0.72f});
    UiImage(back, CardSprite(24, static_cast<int>(size * 0.72f), t::kGaugeBack, 12))->raycastTarget = false;
    Node* fill = UiElement(back, "Fill", {0.5f, 0.5f}, {0, 0}, {16, size * 0.66f});
    engine::Image* image = UiImage(fill, CardSprite(16, static_cast<int>(size * 0.66f), color, 8));
    image->raycastTarget = false;
    // A filled image is cut off at the level instead of being squeezed, so the liquid keeps its
    // width and its rounded end.
    image->type = engine::Image::Type::Filled;
    image->fillMethod = engine::Image::FillMethod::Vertical;
    image->fillOrigin = 0;
    // The crest of the liquid: a wave picture that slides along at the level.
    Node* crestNode = UiElement(fill, "Wave", {0.5f, 0.5f}, {0, 0}, {16, 8});
    auto* crest = crestNode->AddComponent<engine::RawImage>();
    crest->texture = WaveCrestTexture(color);
    crest->raycastTarget = false;
    // The wave and the Consumable below both work with this one fill image, so the crest can
    // follow the level.
    auto* wave = back->AddComponent<GaugeWave>();
    wave->fill = image;
    wave->crest = crest;
    Node* badge = UiElement(button, "Empty", {0.5f, 0.5f}, {size * 0.36f, size * 0.36f}, {44, 44});
    UiImage(badge, CardSprite(44, 44, t::kEmptyBadge, 22))->raycastTarget = false;
    UiLabel(badge, "EmptyMark", "!", {0.5f, 0.5f}, {0, 0}, {44, 44}, 34, {255, 255, 255, 255});
    badge->SetActive(false);
    // Stays open until the function returns, so it spans both adding the Consumable and setting
    // its fields. Keep the field assignments inside its scope.
    engine::World::Batch batch;
    auto* c = back->AddComponent<Consumable>();
    // The supply number is cast straight to the enum, so the table's numbers must follow the order
    // of RefillableType.
    c->refillableType = static_cast<hairsalon::Refillable::RefillableType>(supply);
    c->index = supply;
    c->fillImage = image;
    c->fillSpeed = t::kFillSpeed;
    c->waveVelocity = t::kWaveVelocity;
    c->notificationForEmpty = badge;
    return c;
}

// The controller is looked up at the moment of the tap, and without one the tap does nothing. The
// action number is shared by all bars; the bar just picks which setter receives it.
void OnToolClick(const ToolRow& row) {
    ActionsController* a = Actions();
    if (!a) return;
    if (row.bar == Bar::Standard)
        a->SetStandardAction(row.action);
    else if (row.bar == Bar::Texture)
        a->SetTextureAction(row.action);
    else
        a->SetShampooAction(row.action);
}

Node* ToolButton(Node* barNode, const ToolRow& row, int slot) {
    const float size = row.bar == Bar::Texture ? t::kTextureButton : t::kToolButton;
    // The handler copies the row. The table is a temporary that dies when BuildBars finishes its
    // loop, so a captured reference would dangle by the first tap.
    Node* b = UiButton(barNode, row.name, {0.5f, 0.5f}, ButtonPlace(row.bar, slot), size, row.color, row.icon.value_or(Icon::None),
                       [row] { OnToolClick(row); });
    if (row.bar == Bar::Texture) {
        // The texture itself, in a hair colour: what the tool gives is what the button shows.
        const int type = row.action - int(Action::texture1);
        Node* pic = UiElement(b, row.name + "Icon", {0.5f, 0.5f}, {0, 0}, {size * 0.42f, size * 0.84f});
        engine::Image* image = UiImage(pic, engine::Sprite::Create(HairTextures::Get(type, HairLength::Short)));
        image->color = engine::Color::From32(t::kTexturedHair);
        image->raycastTarget = false;
    } else if (!row.icon) {
        // The name ending in "Icon" matters: ToolPicture and the refill panel find the picture by
        // it.
        Picture(b, row.name + "Icon", {0, 0}, {size * 0.74f, size * 0.74f}, ToolIconSprite(row.toolIcon, static_cast<int>(size * 0.74f), row.accent));
    }
    return b;
}

// What the buy panel shows of a tool: its picture, else the button.
engine::Image* ToolPicture(Node* button) {
    // The child may be absent or carry no Image, in which case the button's own Image stands in.
    Node* icon = button->FindChild(button->name + "Icon");
    auto* picture = icon ? icon->GetComponent<engine::Image>() : nullptr;
    return picture ? picture : button->GetComponent<engine::Image>();
}

void BuildBars(Node* root, Built& built, hairsalon::ToolsPurchasesController& shop) {
    // Heights match ButtonPlace: six tool places on the outer two bars and eight rows of textures,
    // plus a margin of 30. A seventh tool on an outer bar would fall outside its card.
    const Vec2 sizes[3] = {{t::kToolButton + 70, 6 * t::kToolSpacing + 30},
                           {t::kTextureColumns * t::kTextureSpacing + 40, 8 * t::kTextureSpacing + 30},
                           {t::kToolButton + 70, 6 * t::kToolSpacing + 30}};
    const char* names[3] = {"StandardBar", "TextureBar", "ShampooBar"};
    for (int i = 0; i < 3; ++i) {
        const Vec2 at{t::kBarCentre.x + (i == 1 ? 20.0f : 0.0f), t::kBarCentre.y};
        // The card and the bar are separate nodes of the same size and place, and the manager gets
        // them in parallel lists. The card is created first, so it lies behind its bar's buttons.
        Node* glass = UiElement(root, std::string(names[i]) + "Glass", {0, 0.5f}, at, sizes[i]);
        UiImage(glass, Card(sizes[i], t::kBarCard, 56))
            ->raycastTarget = false;
        Node* bar = UiElement(root, names[i], {0, 0.5f}, at, sizes[i]);
        built.barNodes[static_cast<size_t>(i)] = bar;
        built.bars->glass.emplace_back(glass);
        built.bars->toolbars.emplace_back(bar);
    }
    // Indexed by action number, not by button order, so the list needs its full size before the
    // loop writes to it. Actions without a button keep an empty entry.
    built.bars->tools.resize(hairsalon::HairBehaviourController::ACTION_COUNT);
    int slots[3] = {0, 0, 0};
    for (const ToolRow& row : ToolTable()) {
        const size_t bar = static_cast<size_t>(row.bar);
        // The counter goes up after use, so the first tool of each bar gets slot 0.
        Node* b = ToolButton(built.barNodes[bar], row, slots[bar]++);
        auto* tool = b->AddComponent<HairTool>();
        tool->actionRadius = row.radius;
        AddIndicators(b, row.bar == Bar::Texture ? t::kTextureButton : t::kToolButton, *tool, *built.bars, row.bar);
        built.bars->tools[static_cast<size_t>(row.action)] = tool;
        // The test also guards the arrays: -1 cast to size_t would be a huge index.
        if (row.supply >= 0) {
            built.supplies[static_cast<size_t>(row.supply)] =
                AddGauge(b, t::kToolButton, row.supply, row.accent);
            built.supplyButtons[static_cast<size_t>(row.supply)] = b;
        }
        // Last, so a locked tool's price lies over all of its button.
        AddToolPrice(b, ToolPicture(b), shop_tuning::ToolPrice(row.name),
                     row.bar == Bar::Texture ? t::kTextureButton : t::kToolButton, shop);
    }
}

void BuildTabs(Node* canvas, ToolsIndicationManager* bars) {
    const ToolIcon icons[3] = {ToolIcon::StandardTab, ToolIcon::TextureTab, ToolIcon::ShampooTab};
    const char* names[3] = {"StandardTools", "TextureTools", "ShampooTools"};
    // The tab handlers hold this reference and test it on each tap, since the manager may be gone
    // by then.
    engine::Ref<ToolsIndicationManager> ref(bars);
    for (int i = 0; i < 3; ++i) {
        Node* tab = UiButton(canvas, names[i], {0, 0}, {t::kTabX + i * t::kTabSpacing, t::kTabY}, t::kTabButton,
                             {255, 255, 255, 255}, Icon::None, [ref, i] {
                                 if (auto* b = ref.get()) b->EnableCategory(i);
                             });
        // The highlight is 12 percent larger than the tab, so a rim shows around it. Index 0 below
        // keeps it behind the tab's other children.
        Node* toggle = UiElement(tab, "Active", {0.5f, 0.5f}, {0, 0}, {t::kTabButton * 1.12f, t::kTabButton * 1.12f});
        UiImage(toggle, CardSprite(static_cast<int>(t::kTabButton * 1.12f), static_cast<int>(t::kTabButton * 1.12f), t::kGlow,
                                   t::kTabButton * 0.35f))
            ->raycastTarget = false;
        toggle->SetSiblingIndex(0);
        Picture(tab, std::string(names[i]) + "Icon", {0, 0}, {t::kTabButton * 0.72f, t::kTabButton * 0.72f},
                ToolIconSprite(icons[i], static_cast<int>(t::kTabButton * 0.72f), {}));
        // Added in tab order, so entry i is the highlight of category i.
        bars->activeCategoryToggles.emplace_back(toggle);
    }
}

// The palette slides in from the right edge; the end of each slide lets it slide again.
hairsalon::PaletteSlider* BuildPalette(Node* canvas) {
    Node* panel = UiElement(canvas, "Palette", {1, 0.5f}, {t::kPaletteOutX, 0}, t::kPaletteSize);
    UiImage(panel, Card(t::kPaletteSize, t::kPanelCard, 40));
    // Leaves a border of 20 pixels of the card on each side of the colours.
    Node* picture = UiElement(panel, "PaletteImage", {0.5f, 0.5f}, {0, 0}, t::kPaletteSize - Vec2{40, 40});
    auto* raw = picture->AddComponent<engine::RawImage>();
    raw->texture = PaletteTexture();
    // A white disc of 56 under a swatch of 40 leaves a ring 8 wide, which keeps the marker visible
    // on any colour. Neither takes touches, so drags over them still reach the palette.
    Node* marker = UiElement(picture, "ColorMarker", {0.5f, 0.5f}, {0, 40}, {56, 56});
    UiImage(marker, CardSprite(56, 56, {255, 255, 255, 255}, 28))->raycastTarget = false;
    Node* swatch = UiElement(marker, "PickedColor", {0.5f, 0.5f}, {0, 0}, {40, 40});
    engine::Image* picked = UiImage(swatch, CardSprite(40, 40, {255, 255, 255, 255}, 20));
    picked->raycastTarget = false;
    auto* picker = picture->AddComponent<hairsalon::ColorPicker>();
    picker->palette = raw;
    picker->colorPickerToMove = marker;
    picker->colorPicker = picked;
    picker->mainCamera = engine::Camera::main();

    auto* slider = panel->AddComponent<hairsalon::PaletteSlider>();
    engine::Ref<hairsalon::PaletteSlider> ref(slider);
    // Makes one slide clip with two tracks: the first moves the panel, the second reports the end.
    auto slide = [&](const char* name, float from, float to) {
        auto clip = engine::AnimationClip::Create(name, t::kPaletteSlideTime);
        clip->AddTrack(engine::AnimatedProperty::LocalPosition).keys = {{0, {from, 0, 0}}, {t::kPaletteSlideTime, {to, 0, 0}}};
        auto& done = clip->AddTrack(engine::AnimatedProperty::Custom);
        // This value climbs from 0 to 1 over the slide and reaches 1 at the last key, which is
        // when the setter calls ResetSlide. Without that call the slider would not be released for
        // the next slide.
        done.keys = {{0, {0, 0, 0}}, {t::kPaletteSlideTime, {1, 0, 0}}};
        done.setter = [ref](Node&, engine::Vec3 v) {
            if (v.x >= 1)
                if (auto* s = ref.get()) s->ResetSlide();
        };
        return clip;
    };
    // Local x of the panel's centre from the right edge of the canvas (reference pixels).
    const float right = t::kCanvasSize.x * 0.5f;
    auto* anim = panel->AddComponent<engine::Animator>();
    const bool startIn = hairsalon::PaletteSlider::currentState == hairsalon::PaletteSlider::SliderState::In;
    // The resting state that matches the shared slider state is added first. The other one is
    // still needed, as a slide ends in it.
    anim->AddState(startIn ? "In" : "Out");
    anim->AddState(startIn ? "Out" : "In");
    anim->AddState("SlideIn", slide("SlideIn", right + t::kPaletteOutX, right + t::kPaletteInX));
    anim->AddState("SlideOut", slide("SlideOut", right + t::kPaletteInX, right + t::kPaletteOutX));
    anim->AddTransition({"", "SlideIn", {{engine::AnimatorCondition::Kind::Trigger, "SlideIn"}}});
    anim->AddTransition({"", "SlideOut", {{engine::AnimatorCondition::Kind::Trigger, "SlideOut"}}});
    // Slides start on a trigger but end by themselves, moving to the resting state when the clip
    // has played through.
    anim->AddTransition({"SlideIn", "In", {}, true, 1.0f});
    anim->AddTransition({"SlideOut", "Out", {}, true, 1.0f});
    // The shared state survives scenes: a palette that was in comes back in.
    if (startIn) panel->GetComponent<engine::RectTransform>()->SetAnchoredPosition({t::kPaletteInX, 0});
    return slider;
}

// Needs the supplies and buttons that BuildBars stored. One sliding panel serves all supplies:
// each has its own group of picture and buttons, and the groups lie on top of one another, so they
// start inactive and one should show at a time.
void BuildRefillPanel(Node* canvas, Built& built) {
    Node* panel = UiElement(canvas, "RefillPanel", {0.5f, 0.5f}, {0, t::kRefillHiddenY}, t::kRefillPanelSize);
    UiImage(panel, Card(t::kRefillPanelSize, t::kPanelCard, 70));
    auto* tweens = AddSlideTweens(*panel, {.hidden = {0, t::kRefillHiddenY, 0},
                                           .shown = {0, 0, 0},
                                           .duration = t::kRefillSlideTime,
                                           .hideEase = engine::Ease::InBack,
                                           .showEase = engine::Ease::OutBack,
                                           .raiseWhenShown = true});
    built.refills = panel->AddComponent<ConsumablesController>();
    built.refills->refillAnimator = tweens;
    engine::Ref<ConsumablesController> refills(built.refills);
    for (size_t s = 0; s < built.supplies.size(); ++s) {
        Consumable* c = built.supplies[s];
        // A supply without a tool gets no group.
        if (!c) continue;
        const int index = static_cast<int>(s);
        Node* group = UiElement(panel, "Refill" + std::to_string(index), {0.5f, 0.5f}, {0, 0}, t::kRefillPanelSize);
        // The tool's own picture, big.
        if (Node* icon = built.supplyButtons[s] ? built.supplyButtons[s]->FindChild(built.supplyButtons[s]->name + "Icon") : nullptr)
            if (auto* image = icon->GetComponent<engine::Image>()) Picture(group, "RefillTool", {0, 125}, {170, 170}, image->sprite);
        // The handlers copy the index, so each button keeps the number of its own supply after the
        // loop has moved on.
        Node* coins = UiButton(group, "RefillForCoins", {0.5f, 0.5f}, {-150, -60}, 150, scenes_tuning::kYellow, Icon::Coin,
                               [refills, index] {
                                   if (auto* r = refills.get()) r->RefillForInGameCash(index);
                               });
        c->priceText = UiLabel(coins, "RefillPrice", "", {0.5f, 0}, {0, -30}, {200, 60}, 44, scenes_tuning::kInk);
        Node* ad = UiButton(group, "RefillForAd", {0.5f, 0.5f}, {150, -60}, 150, scenes_tuning::kMint, Icon::None,
                            [refills, index] {
                                if (auto* r = refills.get()) r->RefillForAd(index);
                            });
        Picture(ad, "RefillForAdIcon", {0, 0}, {110, 110}, ToolIconSprite(ToolIcon::Ad, 110, {}));
        group->SetActive(false);
        // Gives the supply its group and, below, the panel's controller, so it can reach its own
        // refill buttons.
        c->refillButtons = group;
        c->consumablesController = built.refills;
    }
    UiButton(panel, "CloseRefillPanel", {1, 1}, {-40, -40}, 100, scenes_tuning::kPink, Icon::Back, [refills] {
        if (auto* r = refills.get()) r->CloseRefillPanel();
    });
    // Null supplies are added too, so that an entry's position stays equal to its supply number,
    // the index the refill buttons pass.
    for (Consumable* c : built.supplies) built.refills->consumables.emplace_back(c);
}

// The spray's particles, tinted with the picked colour by the tool.
engine::ParticleSystem* BuildSpray(engine::Scene& scene) {
    // Created in the scene rather than under the canvas.
    Node* node = scene.CreateNode("ColoringParticles");
    auto* ps = node->AddComponent<engine::ParticleSystem>();
    ps->SetSortingLayerName("Default");
    ps->sortingOrder = 124;
    ps->texture = SoftDotTexture();
    ps->main.playOnAwake = true;
    // Particles already in the air stay where they are when the spray moves on.
    ps->main.simulationSpace = engine::ParticleSimulationSpace::World;
    ps->main.maxParticles = t::kSprayParticles;
    ps->main.startLifetime = {0.35f, 0.6f};
    ps->main.startSpeed = {0.4f, 1.2f};
    ps->main.startSize = {0.12f, 0.24f};
    ps->shape.spread = 360;
    ps->shape.size = {0.3f, 0.3f};
    ps->overLifetime.endColor = {1, 1, 1, 0};
    ps->overLifetime.endSize = 1.8f;
    // The system plays from the start but gives off nothing until something raises this rate.
    ps->emission.rateOverTime = 0;
    return ps;
}
}  // namespace

// Entry point. The bars must come first, since the later steps use what they store in built. If
// the scene has no HairBehaviourController the interface is still built, with null links, and tool
// taps do nothing.
void BuildToolBar(engine::Scene& scene, Node* canvas) {
    Node* controller = scene.FindRoot("HairBehaviourController");
    auto* hbc = controller ? controller->GetComponent<hairsalon::HairBehaviourController>() : nullptr;
    ActionsController* actions = controller ? controller->GetComponent<ActionsController>() : nullptr;
    Node* root = UiElement(canvas, "ToolBars", {0.5f, 0.5f}, {0, 0},
                           t::kCanvasSize);
    Built built;
    built.bars = root->AddComponent<ToolsIndicationManager>();
    auto* shop = root->AddComponent<hairsalon::ToolsPurchasesController>();
    BuildBars(root, built, *shop);
    // The tabs sit on the bars' layer, so whatever moves the bars moves them too.
    BuildTabs(root, built.bars);
    // The palette and refill panel hang from the canvas itself, so moving the bars' layer leaves
    // them in place.
    hairsalon::PaletteSlider* palette = BuildPalette(canvas);
    BuildRefillPanel(canvas, built);
    BuildToolShop(canvas, *shop);
    built.bars->paletteSlider = palette;
    built.bars->hairBehaviourController = hbc;
    built.bars->actionsController = actions;
    // Valid here because BuildRefillPanel has already set refills.
    built.refills->actionsController = actions;
    if (actions) {
        actions->paletteSlider = palette;
        actions->toolsIndicationManager = built.bars;
        // Copied once, so the shower head's animator must be set on the actions before this runs.
        built.bars->showerHeadAnimator = actions->showerHeadAnimator;
    }
    if (hbc) {
        hbc->paletteSlider = palette;
        // The indexes are the supply numbers of the tool table: 0 for colouring, 1 to 3 for
        // shampoos, 4 to 6 for particles. Change them together.
        hbc->coloringConsumable = built.supplies[0];
        hbc->shampoo1Consumable = built.supplies[1];
        hbc->shampoo2Consumable = built.supplies[2];
        hbc->shampoo3Consumable = built.supplies[3];
        hbc->particles1Consumable = built.supplies[4];
        hbc->particles2Consumable = built.supplies[5];
        hbc->particles3Consumable = built.supplies[6];
        // Built just when there is a controller to drive it.
        hbc->coloringParticles = BuildSpray(scene);
    }
}

}  // namespace content
