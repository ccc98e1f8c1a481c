/*
 * Adds dress-up and the photo shoot to a salon that is already built. BuildSalonModes finds the
 * canvas and the main camera, creates an ActionsHandler and lets each builder hang its bars,
 * cameras and slide animators on it; the handler then opens and closes the modes through them. A
 * Salon struct carries the shared pointers from builder to builder, so their order matters: the
 * photo pop-up comes last because it needs the photo controller and the wall pictures. Button
 * callbacks hold Refs and check them at the tap.
 */
#include "content/scenes/SalonModes.h"

#include <algorithm>
#include <string>

#include "content/art/PhotoArt.h"
#include "content/characters/CharacterClothes.h"
#include "content/scenes/GameScenesTuning.h"
#include "content/scenes/SalonModesTuning.h"
#include "content/sounds/SoundBank.h"
#include "content/ui/SlideTweens.h"
#include "content/ui/UiKit.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Node.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "src/decor/ActionsHandler.h"
#include "src/decor/DressUpController.h"
#include "src/decor/DressUpLoader.h"
#include "src/decor/PhotoController.h"
#include "src/decor/PosingController.h"
#include "src/decor/SwipeWallpaper.h"
#include "src/decor/WallPicturesController.h"
#include "src/hair/ActionsController.h"
#include "src/hair/HairBehaviourController.h"
#include "src/hair/ToolsIndicationManager.h"
#include "src/presentation/AutoDestroy.h"
#include "src/presentation/CameraController.h"
#include "src/presentation/CameraStatsController.h"
#include "src/presentation/TweenAnimator.h"
#include "src/publisher/storage/SavedData.h"
#include "src/salon/state/GameManager.h"
#include "src/salon/state/SelectedPicture.h"

namespace content {
namespace {
namespace t = salon_modes_tuning;
namespace ui = scenes_tuning;
using engine::Color32;
using engine::Node;
using engine::Ref;
using engine::Vec2;
using engine::Vec3;
using hairsalon::ActionsHandler;
using hairsalon::TweenAnimator;

// Texture pixels per world unit: at least the photo's, so photos are as crisp as the screen.
float PicturePpu() {
    // Both start at 0, so the photo's height is the least that counts.
    int w = 0, h = 0;
    engine::Camera::ScreenSize(w, h);
    // A world 10 units high on a screen of 1440 rows needs 144 pixels per unit, provided the photo
    // is not taller still. The clamp stops at 216, reached at 2160 rows, which bounds the texture
    // size on very large screens.
    return std::clamp(static_cast<float>(std::max(h, t::kPhotoHeight)) / 10.0f, 40.0f, 216.0f);
}

// Entry 0 puts the node at `home`, entry 1 at `away`.
TweenAnimator* Slides(Node& node, Vec3 home, Vec3 away, float time = t::kSlideTime) {
    // The helper's "hidden" and "shown" only stand for entries 0 and 1 here. A bar that belongs on
    // the screen passes its visible place as home, while a panel that waits outside passes its
    // outside place. Check which one a caller uses before playing an entry.
    return AddSlideTweens(node, {.hidden = home,
                                 .shown = away,
                                 .duration = time,
                                 .hideEase = engine::Ease::OutBack,
                                 .showEase = engine::Ease::InOutQuad,
                                 .doNotWaitForComplete = true});
}

// Makes `follower` perform whatever entry `leader` begins.
void Follow(TweenAnimator& leader, Ref<TweenAnimator> follower) {
    // One event list for each entry the leader has now. Entries added to the leader later are not
    // followed, so its tweens must be complete before this call.
    leader.customBeginEvents.resize(leader.data.size());
    for (size_t i = 0; i < leader.data.size(); ++i) {
        leader.data[i].performBeginEvent = true;
        leader.customBeginEvents[i].push_back([follower, i] {
            // The same index is played on both, so the follower needs as many entries as the
            // leader, with matching meanings.
            if (TweenAnimator* f = follower.get()) f->PerformTween(static_cast<int>(i));
        });
    }
}

// For canvas elements only: the RectTransform is used without a check.
Vec3 Anchored(Node* n) { return n->GetComponent<engine::RectTransform>()->anchoredPosition3D(); }

// Everything the modes are wired to, gathered as the salon was built.
struct Salon {
    // The struct is a local of BuildSalonModes and is gone once the scene is built. Callbacks must
    // therefore capture Refs to the components, never the struct itself.
    engine::Scene* scene = nullptr;
    Node* canvas = nullptr;
    ActionsHandler* modes = nullptr;
    engine::Camera* camera = nullptr;
    // Null until BuildPhotoShoot has run; the flash and the pop-up are attached to it afterwards.
    hairsalon::PhotoController* photo = nullptr;
    // Set by BuildWallPictures, before the pop-up button takes a Ref to it.
    hairsalon::WallPicturesController* wall = nullptr;
};

// ---- styling bars slide away ----

void SlideStylingBars(Salon& s) {
    ActionsHandler& m = *s.modes;
    Node* bars = s.canvas->FindChild("ToolBars");
    // The tool bars are optional. Without them the handler keeps no tool bar animator, and the
    // mode buttons further down have no leader to follow.
    if (bars) {
        m.toolsbarAnimator = Slides(*bars, Anchored(bars), Anchored(bars) + Vec3{t::kToolBarOut, 0, 0});
        m.toolsIndicationManager = bars->GetComponent<hairsalon::ToolsIndicationManager>();
    }
    // A row beside the map button, clear of the palette that slides in on the right.
    Node* modeButtons = UiElement(s.canvas, "ModeButtons", {1, 0}, t::kModeButtonsPlace, {420, ui::kButton});
    Ref<ActionsHandler> modes(&m);
    UiButton(modeButtons, "DressUpButton", {0.5f, 0.5f}, {-105, 0}, ui::kButton, ui::kPink, Icon::None, [modes] {
        // Both buttons test both flags, so neither mode is opened on top of the other.
        if (ActionsHandler* a = modes.get(); a && !a->photoshootOpened && !a->dressUpOpened) a->OpenDressUp();
    });
    Node* dressIcon = UiElement(modeButtons->FindChild("DressUpButton"), "Icon", {0.5f, 0.5f}, {0, 0}, {110, 110});
    // The second outfit serves as the icon, so the table needs at least two entries. The icon
    // ignores raycasts and leaves the tap to the button beneath it.
    UiImage(dressIcon, CostumeIconSprite(Outfits()[1], 110))->raycastTarget = false;
    Node* shootButton = UiButton(modeButtons, "PhotoShootButton", {0.5f, 0.5f}, {105, 0}, ui::kButton, ui::kBlue, Icon::None, [modes] {
        if (ActionsHandler* a = modes.get(); a && !a->photoshootOpened && !a->dressUpOpened) a->OpenPhotoshoot();
    });
    UiImage(UiElement(shootButton, "Icon", {0.5f, 0.5f}, {0, 0}, {110, 110}), CameraIconSprite(110))->raycastTarget = false;
    auto* buttons = Slides(*modeButtons, Anchored(modeButtons), Anchored(modeButtons) + Vec3{0, t::kModeButtonsOut, 0});
    // The row leaves and returns with the tool bars: entry 0 is the built place for both, entry 1
    // the place outside.
    if (m.toolsbarAnimator) Follow(*m.toolsbarAnimator, buttons);

    if (Node* coins = s.canvas->FindChild("CoinsBox")) {
        // The plus button becomes a child of the coin box before the box gets its slide, so that
        // one animator moves both.
        if (Node* plus = s.canvas->FindChild("AddCoinsButton")) plus->SetParent(coins, true);
        m.coinsAnimator = Slides(*coins, Anchored(coins), Anchored(coins) + Vec3{0, t::kCoinsOut, 0});
    }
    // The styling controller must already be in the scene. Its shower and palette animators are
    // borrowed, not created, so the modes move the same objects as the styling tools do.
    if (Node* styling = s.scene->FindRoot("HairBehaviourController")) {
        auto* actions = styling->GetComponent<hairsalon::ActionsController>();
        m.actionsController = actions;
        if (actions) {
            m.showerAnimator = actions->showerHeadAnimator;
            m.paletteSlider = actions->paletteSlider;
        }
    }
}

// ---- dress-up bars ----

Node* DressBar(Node* panel, const std::string& name, float x, ActionsHandler& m) {
    Node* view = UiElement(panel, name, {0.5f, 0.5f}, {x, t::kDressBarY}, t::kDressBarSize);
    view->AddComponent<engine::RectMask2D>();
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->horizontal = false;
    scroll->movementType = engine::ScrollRect::MovementType::Clamped;
    // The height is a placeholder until SetContentHeight is called with the number of items.
    Node* content = UiElement(view, name + "Items", {0.5f, 1}, {0, 0}, {t::kDressBarSize.x, t::kDressBarSize.y});
    content->GetComponent<engine::RectTransform>()->pivot = {0.5f, 1};
    scroll->content = content->GetComponent<engine::RectTransform>();
    auto* column = content->AddComponent<engine::VerticalLayoutGroup>();
    column->spacing = t::kDressItemGap;
    column->childAlignment = engine::TextAnchor::UpperCenter;
    // Mask and column are appended together, so one index means the same bar in both lists: 0 for
    // the costumes and 1 for the holdables, after the order of the calls in BuildDressBars.
    m.decorationMasksTransforms.emplace_back(view->GetComponent<engine::RectTransform>());
    m.decorationToolbarsGrids.emplace_back(column);
    return content;
}

void SetContentHeight(Node* content, int items) {
    auto* r = content->GetComponent<engine::RectTransform>();
    // Three items take three item heights and four gaps. The column has no top padding, so the
    // spare gap ends up below the last item. The width stays as it was.
    r->sizeDelta = {r->sizeDelta.x, items * (t::kDressItem + t::kDressItemGap) + t::kDressItemGap};
}

void BuildDressBars(Salon& s) {
    ActionsHandler& m = *s.modes;
    Node* panel = UiElement(s.canvas, "DressUpBars", {0, 0.5f}, {t::kDressPanelOutX, 0}, t::kDressPanelSize);
    UiImage(panel, CardSprite(static_cast<int>(t::kDressPanelSize.x), static_cast<int>(t::kDressPanelSize.y),
                              {255, 255, 255, 200}, 60))
        ->raycastTarget = false;
    // This panel starts outside, so entry 0 is the outside place and entry 1 brings it in, the
    // reverse of the styling bars.
    m.dressbarAnimator = Slides(*panel, {t::kDressPanelOutX, 0, 0}, {t::kDressPanelX, 0, 0});
    Node* costumes = DressBar(panel, "CostumeBar", -100, m);
    Node* holdables = DressBar(panel, "HoldableBar", 100, m);

    const auto& outfits = Outfits();
    for (size_t i = 0; i < outfits.size(); ++i) {
        // The position in the outfit table is also the number passed to ChangeCostume and the
        // number saved. Reordering the table would change what a saved number means.
        const int n = static_cast<int>(i);
        Node* b = UiButton(costumes, "Costume" + std::to_string(n), {0.5f, 0.5f}, {0, 0}, t::kDressItem,
                           {255, 240, 246, 255}, Icon::None, [n] {
                               auto* c = hairsalon::DressUpController::Instance();
                               // Without a controller nothing is saved either, so a costume that
                               // was not put on is not recorded. The character's name is read at
                               // the tap, not when the button is built.
                               if (!c) return;
                               c->ChangeCostume(n);
                               // The costume stays on for the next visit.
                               hairsalon::SavedData::SetInt(
                                   hairsalon::DressUpLoader::CostumeKey(hairsalon::GameManager::selectedCharacterName), n);
                           });
        UiImage(UiElement(b, "Icon", {0.5f, 0.5f}, {0, 0}, {t::kDressItem * 0.8f, t::kDressItem * 0.8f}),
                CostumeIconSprite(outfits[i], static_cast<int>(t::kDressItem * 0.8f)))
            ->raycastTarget = false;
    }
    SetContentHeight(costumes, static_cast<int>(outfits.size()));
    const int holdableCount = static_cast<int>(HoldableTable().size());
    for (int n = 0; n < holdableCount; ++n) {
        Node* b = UiButton(holdables, "Holdable" + std::to_string(n), {0.5f, 0.5f}, {0, 0}, t::kDressItem,
                           {236, 250, 244, 255}, Icon::None, [n] {
                               // Unlike the costume, the chosen holdable is not written to the
                               // saved data here.
                               if (auto* c = hairsalon::DressUpController::Instance()) c->ChangeHoldable(n);
                           });
        UiImage(UiElement(b, "Icon", {0.5f, 0.5f}, {0, 0}, {t::kDressItem * 0.8f, t::kDressItem * 0.8f}),
                HoldableIconSprite(n, static_cast<int>(t::kDressItem * 0.8f)))
            ->raycastTarget = false;
    }
    SetContentHeight(holdables, holdableCount);
    Ref<ActionsHandler> modes(&m);
    // This button and the done button below occupy the same spot, so only one of them should be
    // active at a time.
    m.exitDressupButton = UiButton(panel, "ExitDressUpButton", {0.5f, 1}, {0, -80}, 130, ui::kPink, Icon::Brush, [modes] {
        if (ActionsHandler* a = modes.get(); a && a->dressUpOpened) a->CloseDressUp();
    });
    // Entering straight into dress-up: done leads on to the photo shoot.
    Node* done = UiButton(panel, "DoneDressUpButton", {0.5f, 1}, {0, -80}, 130, ui::kMint, Icon::Photo, [modes] {
        if (ActionsHandler* a = modes.get(); a && a->dressUpOpened) {
            // Dress-up is closed before the shoot opens, so the two modes do not overlap.
            a->CloseDressUp();
            a->OpenPhotoshoot();
        }
    });
    // Starts inactive, leaving the exit button as the usual way out; the handler gets both and can
    // swap them.
    done->SetActive(false);
    m.doneDressUpButton = done;
}

// ---- the photo shoot ----

void RegisterWallpaperTemplateOnce() {
    // The salon can be built more than once in a run, and a template that is already there is
    // kept.
    if (engine::Resources::LoadTemplate("Wallpaper")) return;
    RegisterWallpaperTemplate();
}

// Returns the node holding the hanging wallpapers and fills the caller's list with the sprites of
// all of them, since only three hang at first and the swiping needs the rest.
Node* BuildBackdrop(Salon& s, float ppu, std::vector<std::shared_ptr<engine::Sprite>>& wallpapers) {
    ActionsHandler& m = *s.modes;
    Node* backdrop = s.scene->CreateNode("PhotoBackdrop");
    const Vec3 shown = t::kBackdropPosition, hidden{shown.x, t::kBackdropHiddenY, 0};
    // The start position equals entry 0 of the slide below, so the first opening does not begin
    // with a jump.
    backdrop->transform().SetLocalPosition(hidden);
    // The group sorts the backdrop as one object in the Background layer. The orders of rail and
    // wallpapers then count only among themselves.
    auto* group = backdrop->AddComponent<engine::SortingGroup>();
    group->SetSortingLayerName("Background");
    group->sortingOrder = t::kBackdropOrder;
    m.wallpapersAnimator = AddSlideTweens(*backdrop, {.hidden = hidden,
                                                       .shown = shown,
                                                       .duration = t::kBackdropTime,
                                                       .hideEase = engine::Ease::InBack,
                                                       .showEase = engine::Ease::OutBounce,
                                                       .doNotWaitForComplete = true});
    Node* rail = Node::Create("Rail", backdrop);
    rail->transform().SetLocalPosition({0, t::kBackdropSize.y / 2 + 0.1f, 0});
    auto* railSprite = rail->AddComponent<engine::SpriteRenderer>();
    railSprite->sprite = BackdropRailSprite(t::kBackdropSize.x + 0.4f, ppu);
    // One above the top wallpaper, so the rail covers the upper edge of the whole stack.
    railSprite->sortingOrder = hairsalon::SwipeWallpaper::MAX_SORTING_ORDER + 1;
    for (int i = 0; i < kWallpaperCount; ++i) wallpapers.push_back(WallpaperSprite(i, t::kBackdropSize, ppu));
    Node* stack = Node::Create("Wallpapers", backdrop);
    // The first three stacked, the first on top.
    for (int i = 0; i < 3; ++i) {
        Node* w = engine::Resources::Instantiate("Wallpaper", stack);
        w->transform().SetLocalPosition({0, 0, 0});
        auto* sr = w->GetComponent<engine::SpriteRenderer>();
        // Takes the first three sprites, so kWallpaperCount must be at least 3.
        sr->sprite = wallpapers[static_cast<size_t>(i)];
        // The orders fall from the maximum: MAX, MAX - 1 and MAX - 2, so wallpaper 0 is in front.
        sr->sortingOrder = hairsalon::SwipeWallpaper::MAX_SORTING_ORDER - i;
    }
    return stack;
}

void BuildPhotoShoot(Salon& s) {
    ActionsHandler& m = *s.modes;
    const float ppu = PicturePpu();
    std::vector<std::shared_ptr<engine::Sprite>> wallpapers;
    // Must come first: it creates the PhotoBackdrop root looked up next and the wallpapers
    // animator used further down.
    Node* stack = BuildBackdrop(s, ppu, wallpapers);

    auto* swipe = s.scene->FindRoot("PhotoBackdrop")->AddComponent<hairsalon::SwipeWallpaper>();
    swipe->wallpapersParent = stack;
    // The local list is empty after the move; use swipe->wallpapers from here on.
    swipe->wallpapers = std::move(wallpapers);
    swipe->actionsHandler = &m;
    swipe->mainCamera = s.camera;
    Node* sound = Node::Create("WallpaperSwitchSound", s.scene->FindRoot("PhotoBackdrop"));
    auto* source = sound->AddComponent<engine::AudioSource>();
    source->SetClip(SoundBank::Get("GalleryUnicornSwipe"));
    swipe->switchSound = source;

    // The controls of the shoot slide up with the backdrop.
    Node* panel = UiElement(s.canvas, "PhotoShootPanel", {0.5f, 0.5f}, {0, t::kPhotoPanelOutY}, {1920, 1080});
    auto* panelSlides = Slides(*panel, {0, t::kPhotoPanelOutY, 0}, {0, 0, 0});
    // Both animators have the hidden place as entry 0 and the shown place as entry 1, so passing
    // the index on keeps them together.
    Follow(*m.wallpapersAnimator, panelSlides);
    Ref<ActionsHandler> modes(&m);
    // The press does nothing yet because the photo controller does not exist at this point. Its
    // listener is added once the photo camera has been built.
    Node* cameraButton = UiButton(panel, "CameraButton", {0.5f, 0}, {0, 170}, t::kCameraButton, ui::kYellow,
                                  Icon::None, [] {});
    UiImage(UiElement(cameraButton, "Icon", {0.5f, 0.5f}, {0, 0}, {150, 150}), CameraIconSprite(150))->raycastTarget = false;
    // Back to the styling tools: the brush, unlike the salon's own back button beside it.
    UiButton(panel, "ExitPhotoShootButton", {0, 1}, {ui::kMargin, -ui::kMargin}, ui::kButton, ui::kPink, Icon::Brush,
             [modes] {
                 if (ActionsHandler* a = modes.get(); a && a->photoshootOpened) a->ClosePhotoshoot();
             });
    Ref<hairsalon::SwipeWallpaper> swipeRef(swipe);
    UiButton(panel, "NextWallpaperButton", {0.5f, 0}, {330, 150}, 150, ui::kLilac, Icon::Star, [swipeRef] {
        if (auto* w = swipeRef.get()) w->SwitchWallpaper(true);
    });
    // The zoom: bottom the whole scene, top the face.
    Node* track = UiElement(panel, "ZoomSlider", {1, 0.5f}, {-ui::kMargin - 30, t::kZoomSliderY}, t::kZoomSliderSize);
    UiImage(track, CardSprite(static_cast<int>(t::kZoomSliderSize.x), static_cast<int>(t::kZoomSliderSize.y),
                              {255, 255, 255, 210}, 34));
    auto* slider = track->AddComponent<engine::Slider>();
    slider->direction = engine::Slider::Direction::BottomToTop;
    Node* handle = UiElement(track, "Handle", {0.5f, 0}, {0, 0}, {110, 110});
    UiImage(handle, CardSprite(110, 110, ui::kBlue, 55))->raycastTarget = false;
    slider->handleRect = handle->GetComponent<engine::RectTransform>();

    // The tap hint: a pointing hand over the camera button.
    Node* hint = UiElement(panel, "TapIndicator", {0.5f, 0}, {70, 280}, {150, 150});
    UiImage(hint, PointingHandSprite(150))->raycastTarget = false;
    // Only prepared here; the handler receives the node and can switch it on.
    hint->SetActive(false);
    m.tapIndicator = hint;

    // The photo camera sees what the main camera sees, without the interface, at the photo's size.
    Node* camNode = s.scene->CreateNode("PhotoCamera");
    // Position, size and background are copied once, from the main camera as it stands now. The
    // CameraController below is given this camera as well, for the zoom.
    camNode->transform().SetPosition(s.camera->transform().position());
    auto* photoCam = camNode->AddComponent<engine::Camera>();
    photoCam->orthographic = true;
    photoCam->orthographicSize = s.camera->orthographicSize;
    photoCam->backgroundColor = s.camera->backgroundColor;
    // Drawing into a texture of fixed size makes the photo's resolution independent of the
    // screen's.
    photoCam->targetTexture = std::make_shared<engine::RenderTexture>(t::kPhotoWidth, t::kPhotoHeight);
    auto* photo = camNode->AddComponent<hairsalon::PhotoController>();
    photo->flashSpeed = t::kFlashSpeed;
    photo->actionsHandler = &m;
    m.photoCamera = camNode;
    s.photo = photo;
    Ref<hairsalon::PhotoController> photoRef(photo);
    cameraButton->GetComponent<engine::Button>()->AddListener([photoRef] {
        if (auto* p = photoRef.get()) p->CreateTexture();
    });

    auto* zoom = s.camera->node().AddComponent<hairsalon::CameraController>();
    zoom->photoCamera = photoCam;
    // The zoom starts from the main camera's present framing. Despite its name, initialFieldOfView
    // holds an orthographic size, half the visible height in world units.
    zoom->initialPos = s.camera->transform().position();
    zoom->initialFieldOfView = s.camera->orthographicSize;
    zoom->zoomInAmount = t::kZoomIn;
    zoom->zoomOutAmount = t::kZoomOut;
    zoom->minY = t::kZoomMinY;
    zoom->zoomSlider = slider;
    m.cameraController = zoom;
    // The second component on the main camera keeps one framing for styling and one for dressing
    // up, and the handler gets both components.
    auto* framings = s.camera->node().AddComponent<hairsalon::CameraStatsController>();
    framings->hairstylingPosition = t::kStylingCamera;
    framings->hairstylingSize = t::kStylingSize;
    framings->dressUpPosition = t::kDressUpCamera;
    framings->dressUpSize = t::kDressUpSize;
    m.cameraStatsController = framings;

    auto* posing = s.scene->CreateNode("PosingController")->AddComponent<hairsalon::PosingController>();
    // Posing is tied to the backdrop's animator, the same one that leads the control panel.
    posing->photoshootAnimator = m.wallpapersAnimator;
    // Switched off last, when everything is wired, so the second camera does not draw outside the
    // shoot. The handler holds the node, not just the camera, to turn it on.
    camNode->SetActive(false);
}

// The white flash over everything, and the pop-up that offers the photo.
void BuildFlashAndPopUp(Salon& s) {
    // Order 60 against 50 for the pop-up canvas puts the flash in front of the pop-up too.
    Node* flashCanvas = UiCanvas(*s.scene, "FlashCanvas", 60);
    Node* flash = UiElement(flashCanvas, "FlashPanel", {0.5f, 0.5f}, {0, 0}, {1920, 1080});
    auto* flashImage = flash->AddComponent<engine::Image>();
    // Anchors at opposite corners with a sizeDelta of 0 stretch the panel over the whole canvas
    // whatever the screen's shape; the 1920 x 1080 given above no longer counts.
    flash->GetComponent<engine::RectTransform>()->anchorMin = {0, 0};
    flash->GetComponent<engine::RectTransform>()->anchorMax = {1, 1};
    flash->GetComponent<engine::RectTransform>()->sizeDelta = {0, 0};
    flashImage->color = {1, 1, 1, 0};
    // The panel covers everything even while it is transparent. As a raycast target it would
    // swallow every tap.
    flashImage->raycastTarget = false;
    s.photo->flashPanel = flashImage;

    Node* popCanvas = UiCanvas(*s.scene, "PhotoPopUpCanvas", 50);
    Node* pop = UiElement(popCanvas, "PhotoPopUp", {0.5f, 0.5f}, {0, 20}, t::kPopUpSize);
    UiImage(pop, CardSprite(static_cast<int>(t::kPopUpSize.x), static_cast<int>(t::kPopUpSize.y), {255, 250, 240, 255}, 70));
    Node* picture = UiElement(pop, "CurrentPhoto", {0.5f, 0.5f}, {0, 110}, t::kPopUpPhoto);
    auto* raw = picture->AddComponent<engine::RawImage>();
    raw->raycastTarget = false;
    s.photo->currentPhoto = raw;
    // Hidden at scale 0; "Show" pops it up, "Hide" puts it away.
    auto popIn = engine::AnimationClip::Create("PopIn", 0.35f);
    // The scale overshoots to 1.08 at 0.22 s and settles at 1 by 0.35 s. The Away clip starts from
    // that same 1, so closing begins without a jump.
    popIn->AddTrack(engine::AnimatedProperty::LocalScale).keys = {{0, {0, 0, 1}}, {0.22f, {1.08f, 1.08f, 1}}, {0.35f, {1, 1, 1}}};
    auto away = engine::AnimationClip::Create("Away", 0.2f);
    away->AddTrack(engine::AnimatedProperty::LocalScale).keys = {{0, {1, 1, 1}}, {0.2f, {0, 0, 1}}};
    auto hidden = engine::AnimationClip::Create("Hidden", 0.1f);
    hidden->AddTrack(engine::AnimatedProperty::LocalScale).keys = {{0, {0, 0, 1}}};
    auto* animator = pop->AddComponent<engine::Animator>();
    animator->AddState("Hidden", hidden);
    animator->AddState("Shown", popIn);
    animator->AddState("Closing", away);
    animator->SetDefaultState("Hidden");
    animator->AddTransition({"", "Shown", {{engine::AnimatorCondition::Kind::Trigger, "Show"}}});
    animator->AddTransition({"Shown", "Closing", {{engine::AnimatorCondition::Kind::Trigger, "Hide"}}});
    // No trigger is needed here: Closing passes to Hidden by itself when its clip has played to
    // the end, after 0.2 s.
    animator->AddTransition({"Closing", "Hidden", {}, true, 1.0f});
    // Matches the Hidden state from the beginning, so the pop-up does not show at full size before
    // the animator first runs.
    pop->transform().SetLocalScale({0, 0, 1});
    s.photo->photoshootPopUp = animator;

    Ref<engine::Animator> popRef(animator);
    Ref<ActionsHandler> modes(s.modes);
    Ref<hairsalon::WallPicturesController> wall(s.wall);
    const std::function<void()> toGallery = GoTo("GalleryScene"), toEditing = GoTo("PhotoEditingScene");
    // The photo goes on the wall as the newest picture, and on to the album.
    UiButton(pop, "AddToAlbumButton", {0.5f, 0}, {-230, 120}, 180, ui::kMint, Icon::Gallery, [wall, toGallery] {
        // The selected texture is read at the tap, because no photo has been taken when the button
        // is built. It is stored before the scene changes.
        if (auto* w = wall.get()) w->UpdatePictures(hairsalon::SelectedPicture::texture);
        toGallery();
    });
    // This way leaves for the editing scene without putting the photo on the wall.
    UiButton(pop, "EditPhotoButton", {0.5f, 0}, {0, 120}, 180, ui::kLilac, Icon::Brush, toEditing);
    UiButton(pop, "RetakePhotoButton", {0.5f, 0}, {230, 120}, 180, ui::kPink, Icon::Back, [popRef, modes] {
        // The pop-up is sent away first, then the shoot opens again for another try.
        if (auto* p = popRef.get()) p->SetTrigger("Hide");
        if (auto* a = modes.get()) a->OpenPhotoshoot();
    });
}

void BuildWallPictures(Salon& s) {
    const float ppu = PicturePpu();
    auto* wall = s.scene->CreateNode("WallPictures")->AddComponent<hairsalon::WallPicturesController>();
    wall->pictureWidth = t::kWallPictureWidth;
    for (int i = 0; i < 3; ++i) {
        Node* frame = s.scene->CreateNode("WallFrame" + std::to_string(i));
        // kWallPictures must supply at least three positions, one for each frame.
        frame->transform().SetPosition(t::kWallPictures[i]);
        auto* fs = frame->AddComponent<engine::SpriteRenderer>();
        fs->sprite = WallFrameSprite(t::kWallFrameSize, ppu);
        fs->SetSortingLayerName("Background");
        fs->sortingOrder = t::kWallFrameOrder;
        Node* picture = Node::Create("WallPhoto" + std::to_string(i), frame);
        auto* ps = picture->AddComponent<engine::SpriteRenderer>();
        // The height follows from the width at 16:9: a picture 1.6 units wide would be 0.9 high.
        // The placeholder fills the frame until a photo replaces it.
        ps->sprite = WallPlaceholderSprite(i, {t::kWallPictureWidth, t::kWallPictureWidth * 9 / 16}, ppu);
        ps->SetSortingLayerName("Background");
        // One above its frame in the same layer, so the frame does not hide the photo.
        ps->sortingOrder = t::kWallFrameOrder + 1;
        wall->pictures.emplace_back(ps);
    }
    s.wall = wall;
}

}  // namespace

// The lambda runs for each wallpaper that is instantiated, not at registration, so every one gets
// its own body and timer. Sprite and sorting order are left to whoever instantiates it.
void RegisterWallpaperTemplate() {
    // A wallpaper of the stack: kinematic while it hangs (it moves with the backdrop), thrown as a
    // falling board that removes itself once it has moved for a while.
    engine::Resources::RegisterTemplate("Wallpaper", [](Node& w) {
        auto* sr = w.AddComponent<engine::SpriteRenderer>();
        sr->SetSortingLayerName("Background");
        engine::RigidBody2D::Settings body;
        body.type = engine::RigidBody2D::BodyType::Kinematic;
        // Without gravity the board stays on the rail until it is thrown; whoever throws it has to
        // change the body type and the gravity.
        body.gravityScale = 0;
        body.inertia = t::kWallpaperInertia;
        w.AddComponent<engine::RigidBody2D>(body);
        auto* bye = w.AddComponent<hairsalon::AutoDestroy>();
        bye->destroyAfterMovement = true;
        bye->destroyIn = t::kWallpaperLifetime;
    });
}

void BuildSalonModes(engine::Scene& scene) {
    // Comes first because BuildBackdrop instantiates the template.
    RegisterWallpaperTemplateOnce();
    Salon s;
    s.scene = &scene;
    s.canvas = scene.FindRoot("SalonCanvas");
    Node* camera = scene.FindRoot("Main Camera");
    s.camera = camera ? camera->GetComponent<engine::Camera>() : nullptr;
    // Without the salon canvas or the main camera no mode is built and no ActionsHandler exists,
    // so call this after the salon itself has been set up.
    if (!s.canvas || !s.camera) return;
    s.modes = scene.CreateNode("ActionsHandler")->AddComponent<ActionsHandler>();
    SlideStylingBars(s);
    BuildDressBars(s);
    BuildWallPictures(s);
    BuildPhotoShoot(s);
    BuildFlashAndPopUp(s);
}

}  // namespace content
