// "GalleryScene": the photo album of seven theme pages, four photo slots each ("AlbumSlot0" ...
// "AlbumSlot27"). The newest photo waits in a frame beside the album; drag it onto a slot or tap
// a slot. Pages turn with a swipe or "PreviousPageButton" / "NextPageButton"; later themes stay
// covered until they are reached on the map. "BackButton" goes back the way the player came
// (leaving saves the photo placed), "EditButton" to the photo editing.
#include <algorithm>
#include <string>

#include "content/art/PhotoArt.h"
#include "content/art/SceneArt.h"
#include "content/scenes/GalleryTuning.h"
#include "content/scenes/GameScenes.h"
#include "content/scenes/GameScenesTuning.h"
#include "content/sounds/SoundLayout.h"
#include "content/ui/UiKit.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "src/decor/AlbumPagesSwitcher.h"
#include "src/decor/AlbumSlotButton.h"
#include "src/decor/PhotoAlbumController.h"
#include "src/presentation/TweenAnimator.h"

namespace content {
namespace {
namespace g = gallery_tuning;
namespace t = scenes_tuning;
using engine::Node;
using engine::Vec2;
using engine::Vec3;

// Pixels per world unit for the generated pictures. The view is 10 units tall, so a screen 1080
// high gives 108. The limits take over below a height of 400 and above 2160, and a height of zero
// gives 40.
float Ppu() {
    int w = 0, h = 0;
    engine::Camera::ScreenSize(w, h);
    return std::clamp(static_cast<float>(h) / 10.0f, 40.0f, 216.0f);
}

// The sprite may be null: the album slots and the new photo get their renderer here before they
// have a picture.
engine::SpriteRenderer* Picture(Node& n, std::shared_ptr<engine::Sprite> sprite, int order) {
    auto* sr = n.AddComponent<engine::SpriteRenderer>();
    sr->sprite = std::move(sprite);
    sr->sortingOrder = order;
    return sr;
}

// One page's four slots; the slot's children: 0 a white border, 1 the glow of a closer look.
void BuildSlots(Node* page, int pageIndex, float ppu, hairsalon::PhotoAlbumController& album) {
    // The mat, border and glow are made once per page and shared by its four slots.
    const auto mat = SlotMatSprite(g::kMatSize, ppu);
    // A 4 pixel texture at 4 / 3.32 pixels per unit comes out 3.32 units square, which is the
    // photo's width plus 0.06 on either side. The height is corrected below by a scale.
    const auto border = engine::Sprite::Create(engine::Texture::Solid(4, 4, {255, 255, 255, 255}), {}, {0.5f, 0.5f},
                                               4.0f / (g::kSlotPhotoWidth + 0.12f));
    const auto glow = SlotGlowSprite({g::kMatSize.x + 0.5f, g::kMatSize.y + 0.5f}, ppu);
    for (int i = 0; i < g::kSlotsPerPage; ++i) {
        // Slots are numbered through the whole album: slot 3 of page index 2 is 2 * 4 + 3 = 11.
        // The pictures are appended to album.images in the same order, so images[k] belongs to
        // slot k only as long as the pages are built in ascending order.
        const int k = pageIndex * g::kSlotsPerPage + i;
        Node* frame = Node::Create("AlbumFrame" + std::to_string(k), page);
        frame->transform().SetLocalPosition(g::kSlotPlaces[i]);
        frame->transform().SetLocalEulerAngles({0, 0, g::kSlotTilts[i]});
        // The group makes the frame sort as one object, so the orders inside it count only among
        // its own parts: glow -1, mat 0, border 1, photo 2.
        frame->AddComponent<engine::SortingGroup>()->sortingOrder = 0;
        Picture(*frame, mat, 0);
        frame->AddComponent<engine::BoxCollider2D>(g::kMatSize);
        auto* button = frame->AddComponent<hairsalon::AlbumSlotButton>();
        button->pac = &album;
        button->slot = k;
        Node* slot = Node::Create("AlbumSlot" + std::to_string(k), frame);
        slot->transform().SetLocalPosition({0, 0.04f, 0});
        album.images.emplace_back(Picture(*slot, nullptr, 2));
        Node* edge = Node::Create("Border", slot);
        auto* e = Picture(*edge, border, 1);
        // Squeezes the square border to 16:9 plus its rim: (3.2 * 9 / 16 + 0.12) / 3.32 = 1.92 /
        // 3.32, so it becomes 3.32 by 1.92 around a photo of 3.2 by 1.8.
        e->transform().SetLocalScale({1, (g::kSlotPhotoWidth * 9 / 16 + 0.12f) / (g::kSlotPhotoWidth + 0.12f), 1});
        // This must be created after the border to be child 1. It starts with alpha 0 and so
        // cannot be seen at first.
        Node* shine = Node::Create("ViewGlow", slot);
        Picture(*shine, glow, -1)->color = {1, 1, 1, 0};
    }
}

// Tween k brings page k into view by moving the whole strip left. Page index 2 sits 40 units along
// the strip, so the target is -0.8 - 40 = -40.8 and the page ends up at x = -0.8, where the first
// page started.
hairsalon::TweenAnimator* BuildPageStrip(Node* strip) {
    auto* pages = strip->AddComponent<hairsalon::TweenAnimator>();
    pages->data.resize(g::kPages);
    for (int k = 0; k < g::kPages; ++k) {
        hairsalon::TweenData& d = pages->data[static_cast<size_t>(k)];
        d.move = true;
        d.position = {g::kFirstPage.x - k * g::kPageStep, g::kFirstPage.y, 0};
        d.duration = g::kPageTurnTime;
        d.easeType = engine::Ease::InOutCubic;
    }
    return pages;
}

Node* BuildNewPhotoFrame(engine::Scene& scene, float ppu, hairsalon::PhotoAlbumController& album) {
    Node* frame = scene.CreateNode("CurrentPhotoFrame");
    frame->transform().SetPosition(g::kNewPhotoPlace);
    frame->transform().SetLocalEulerAngles({0, 0, g::kNewPhotoTilt});
    frame->AddComponent<engine::SortingGroup>()->sortingOrder = g::kNewPhotoOrder;
    // The width must already be set on the album when this is called, because the frame is sized
    // from it.
    const float w = album.currentPhotoWidth;
    // The frame is 0.55 taller than the photo, and the photo sits 0.12 above its centre. That
    // leaves 0.155 above and 0.395 below, the wide lower edge of an instant print.
    Picture(*frame, PhotoFrameSprite({w + 0.3f, w * 9 / 16 + 0.55f}, ppu), 0);
    Node* photo = Node::Create("CurrentPhoto", frame);
    photo->transform().SetLocalPosition({0, 0.12f, 0});
    album.currentPhoto = Picture(*photo, nullptr, 1);
    // A gentle idle sway.
    auto sway = engine::AnimationClip::Create("Sway", 2.4f, true);
    // Swings from 6 degrees to 3.5 and back in 2.4 s. The first and last keys are equal, so the
    // loop closes without a jump.
    sway->AddTrack(engine::AnimatedProperty::LocalEuler).keys = {
        {0, {0, 0, g::kNewPhotoTilt}}, {1.2f, {0, 0, g::kNewPhotoTilt - g::kNewPhotoSway}}, {2.4f, {0, 0, g::kNewPhotoTilt}}};
    auto* animator = frame->AddComponent<engine::Animator>();
    animator->AddState("Sway", sway);
    animator->SetDefaultState("Sway");
    album.currentPhotoFrame = frame;
    return frame;
}

// The album component is created and given its widths first, since the slots and the new photo's
// frame are registered in it as they are built.
void Build(engine::Scene& scene) {
    AddGameSingletons(scene);
    AddSceneSounds(scene, SoundLayout::Gallery());
    engine::Camera* camera = AddMainCamera(scene, g::kBackground);
    AddBackNavigation(scene);
    const float ppu = Ppu();

    auto* album = scene.CreateNode("PhotoAlbum")->AddComponent<hairsalon::PhotoAlbumController>();
    album->raycastCamera = camera;
    album->slotPictureWidth = g::kSlotPhotoWidth;
    // Chosen so that the photo, scaled by placementScale, is exactly as wide as a slot's: with a
    // scale of 0.5 it would wait at 6.4 and land at 3.2.
    album->currentPhotoWidth = g::kSlotPhotoWidth / album->placementScale;

    Node* strip = scene.CreateNode("AlbumPages");
    strip->transform().SetLocalPosition(g::kFirstPage);
    for (int p = 0; p < g::kPages; ++p) {
        Node* page = Node::Create("Page" + std::to_string(p + 1), strip);
        page->transform().SetLocalPosition({p * g::kPageStep, 0, 0});
        Picture(*page, AlbumSpreadSprite(p, g::kSpreadSize, ppu), g::kBookOrder);
        BuildSlots(page, p, ppu, *album);
        // The first page is open from the start and has no cover. The covers are therefore one
        // behind the pages: themeCovers[0] hides page index 1, and seven pages give six covers.
        if (p == 0) continue;
        Node* cover = Node::Create("Cover" + std::to_string(p + 1), page);
        cover->transform().SetLocalPosition({0, 0, 0});
        Picture(*cover, PageCoverSprite(p, g::kSpreadSize, ppu), g::kCoverOrder);
        album->themeCovers.emplace_back(cover);
    }
    // The strip already stands at the target of tween 0, so the album opens on the first page
    // without moving.
    auto* pageTweens = BuildPageStrip(strip);
    BuildNewPhotoFrame(scene, ppu, *album);

    Node* canvas = UiCanvas(scene, "GalleryCanvas", 0);
    // The switcher gets both the strip's tweens and the album, and the two arrow buttons are
    // handed to it as well as calling it.
    auto* pages = scene.CreateNode("AlbumPagesSwitcher")->AddComponent<hairsalon::AlbumPagesSwitcher>();
    pages->albumPages = pageTweens;
    pages->pac = album;
    // The arrows' handlers check this Ref at each press, so they do nothing once the switcher is
    // gone.
    engine::Ref<hairsalon::AlbumPagesSwitcher> pagesRef(pages);
    pages->leftButton = UiButton(canvas, "PreviousPageButton", {0, 0.5f}, {t::kMargin - 30, 0}, 150, t::kLilac,
                                 Icon::Back, [pagesRef] {
                                     if (auto* s = pagesRef.get()) s->MovePageLeft();
                                 });
    Node* next = UiButton(canvas, "NextPageButton", {1, 0.5f}, {-t::kMargin + 30, 170}, 150, t::kLilac, Icon::Play,
                          [pagesRef] {
                              if (auto* s = pagesRef.get()) s->MovePageRight();
                          });
    pages->rightButton = next;
    UiBackButton(canvas, {0, 0}, {t::kMargin, t::kMargin});
    // The photo still waiting can be decorated first.
    UiButton(canvas, "EditButton", {1, 1}, {-t::kMargin, -t::kMargin}, t::kButton, t::kLilac, Icon::Brush,
             GoTo("PhotoEditingScene"));
}

}  // namespace

void RegisterGalleryScene() { engine::SceneManager::Register("GalleryScene", Build); }

}  // namespace content
