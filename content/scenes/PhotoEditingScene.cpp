// "PhotoEditingScene": the newest photo on a mat, to decorate. Stickers come from two bars (left
// pictures, right words): drag one onto the photo, move it, pinch and turn it with two fingers,
// throw it off the photo to delete it. The strip below shows the photo through eight filters
// ("Filter0" ... "Filter7"); a tap puts that look on the photo. "AddToAlbumButton" keeps the
// decorated photo and goes on to the album; "BackButton" goes back the way the player came.
#include <string>

#include "content/art/PhotoArt.h"
#include "content/art/SceneArt.h"
#include "content/scenes/GameScenes.h"
#include "content/scenes/GameScenesTuning.h"
#include "content/scenes/PhotoEditingTuning.h"
#include "content/sounds/SoundLayout.h"
#include "content/ui/UiKit.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "src/decor/FilterCamera.h"
#include "src/decor/FiltersController.h"
#include "src/decor/PhotoController.h"
#include "src/decor/PhotoFilter.h"
#include "src/decor/StickersController.h"

namespace content {
namespace {
namespace e = photo_editing_tuning;
namespace t = scenes_tuning;
using engine::Node;
using engine::Vec2;
using engine::Vec3;

// A scrolling column of sticker items.
Node* StickerBar(Node* canvas, const std::string& name, Vec2 anchor, float x, int items) {
    // The view is a fixed window and the items live in a taller child node. That child is what the
    // function returns, so a caller reaches the ScrollRect through its parent().
    Node* view = UiElement(canvas, name, anchor, {x, e::kBarY}, e::kBarSize);
    UiImage(view, CardSprite(static_cast<int>(e::kBarSize.x), static_cast<int>(e::kBarSize.y), {255, 255, 255, 190}, 60))
        ->raycastTarget = true;
    view->AddComponent<engine::RectMask2D>();
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->horizontal = false;
    scroll->movementType = engine::ScrollRect::MovementType::Clamped;
    // There is one gap more than there are items, since the column also starts with a gap as top
    // padding. Eight items would need 8 * (190 + 20) + 20 = 1700 reference pixels behind a window
    // 650 high.
    const float height = items * (e::kBarItem + e::kBarGap) + e::kBarGap;
    Node* content = UiElement(view, name + "Items", {0.5f, 1}, {0, 0}, {e::kBarSize.x, height});
    // Anchor and pivot both lie on the top edge, so the column hangs from the top of the window
    // and extra items lengthen it downwards. With a centred pivot half of the extra height would
    // stick out above.
    content->GetComponent<engine::RectTransform>()->pivot = {0.5f, 1};
    scroll->content = content->GetComponent<engine::RectTransform>();
    auto* column = content->AddComponent<engine::VerticalLayoutGroup>();
    column->spacing = e::kBarGap;
    column->padding.top = e::kBarGap;
    column->childAlignment = engine::TextAnchor::UpperCenter;
    return content;
}

Node* StickerItem(Node* bar, const std::string& name, std::shared_ptr<engine::Sprite> picture) {
    // The position is only a start value, as the bar's VerticalLayoutGroup places its children.
    Node* n = UiElement(bar, name, {0.5f, 0.5f}, {0, 0}, {e::kBarItem, e::kBarItem});
    UiImage(n, std::move(picture));
    return n;
}

void BuildStickers(engine::Scene& scene, Node* canvas, engine::Camera* camera) {
    auto* stickers = scene.CreateNode("StickersController")->AddComponent<hairsalon::StickersController>();
    // The x offset is counted from each bar's own screen edge, so the right bar takes the negative
    // one to lie as far inside as the left.
    Node* left = StickerBar(canvas, "PictureStickers", {0, 0.5f}, e::kBarX, kObjectStickerCount);
    Node* right = StickerBar(canvas, "WordStickers", {1, 0.5f}, -e::kBarX, kTextStickerCount);
    for (int i = 0; i < kObjectStickerCount; ++i)
        stickers->stickers.emplace_back(StickerItem(left, "PictureSticker" + std::to_string(i), ObjectStickerSprite(i, e::kStickerPixels)));
    // Words are appended after all the pictures, so in the shared list word i has the index
    // kObjectStickerCount + i.
    for (int i = 0; i < kTextStickerCount; ++i)
        stickers->stickers.emplace_back(
            StickerItem(right, "Sticker" + TextStickerWord(i), TextStickerSprite(i, e::kStickerPixels)));
    // left and right are the item columns, and their ScrollRects sit one node higher.
    stickers->leftScrollRect = left->parent()->GetComponent<engine::ScrollRect>();
    stickers->rightScrollRect = right->parent()->GetComponent<engine::ScrollRect>();
    // Half of a 16:9 height is width * 9 / 32. For a width of 10 the halves are 5 and 2.8125, so
    // around the centre (0, 0.55) the photo reaches from -5 to 5 across and from -2.2625 to 3.3625
    // upwards. The bounds must match the photo built in Build, or stickers would be judged against
    // the wrong edges.
    const float halfW = e::kPhotoWidth / 2, halfH = e::kPhotoWidth * 9 / 32;
    stickers->pictureBoundsMinX = e::kPhotoCentre.x - halfW;
    stickers->pictureBoundsMaxX = e::kPhotoCentre.x + halfW;
    stickers->pictureBoundsMinY = e::kPhotoCentre.y - halfH;
    stickers->pictureBoundsMaxY = e::kPhotoCentre.y + halfH;
    stickers->pickRadius = e::kPickRadius;
    stickers->stickerMovementSpeed = e::kStickerMovementSpeed;
    stickers->stickerPixelsPerUnit = e::kStickerPixelsPerUnit;
    stickers->raycastCamera = camera;
    // The pop of a picked sticker.
    auto pop = engine::AnimationClip::Create("On_Click", 0.3f);
    // The last key falls on the clip's end at 0.3 s and returns to scale 1, so a picked sticker is
    // not left enlarged.
    pop->AddTrack(engine::AnimatedProperty::LocalScale).keys = {{0, {1, 1, 1}}, {0.12f, {1.25f, 1.25f, 1}}, {0.3f, {1, 1, 1}}};
    stickers->stickerAnimatorController = pop;
}

void BuildFilters(engine::Scene& scene, Node* canvas, engine::SpriteRenderer* photo) {
    auto* filters = scene.CreateNode("FiltersController")->AddComponent<hairsalon::FiltersController>();
    filters->originalPicture = photo;
    filters->originalPictureWidth = e::kPhotoWidth;
    // The picture the filter cameras see; hidden once they have drawn.
    Node* source = UiElement(canvas, "RenderPicture", {0.5f, 0.5f}, {0, 0}, {16, 9});
    auto* sourceImage = source->AddComponent<engine::RawImage>();
    sourceImage->raycastTarget = false;
    sourceImage->color = {1, 1, 1, 0};
    filters->renderPicture = sourceImage;
    Node* cameras = scene.CreateNode("FilterCameras");
    filters->filterCameras = cameras;
    // The buttons hold a Ref and ask it at the tap, so a tap after the controller has gone does
    // nothing.
    engine::Ref<hairsalon::FiltersController> ref(filters);
    for (int i = 0; i < hairsalon::PhotoFilter::COUNT; ++i) {
        // This centres the strip on the middle of the screen. With eight filters i - 3.5 runs from
        // -3.5 to 3.5, which puts the buttons at -700, -500 and so on up to 700. The division is
        // by a float because 7 / 2 in integers would shift the row by half a gap.
        const float x = (i - (hairsalon::PhotoFilter::COUNT - 1) / 2.0f) * e::kFilterGap;
        Node* b = UiButton(canvas, "Filter" + std::to_string(i), {0.5f, 0}, {x, e::kFilterY}, 190, {255, 255, 255, 255},
                           Icon::None, [ref, i] {
                               if (auto* f = ref.get()) f->SetFilter(i);
                           });
        Node* thumb = UiElement(b, "Thumbnail", {0.5f, 0.5f}, {0, 4}, e::kFilterThumb);
        auto* raw = thumb->AddComponent<engine::RawImage>();
        raw->raycastTarget = false;
        // Thumbnail, camera and button share the index i: camera i draws into thumbnail i, and a
        // tap on button i asks for filter i. Keep the three in the same order.
        filters->filteredImages.emplace_back(raw);
        auto* cam = Node::Create("FilterCamera" + std::to_string(i), cameras)->AddComponent<hairsalon::FilterCamera>();
        cam->source = sourceImage;
        cam->output = raw;
        // The cast relies on the filter kinds being numbered from 0 to COUNT - 1 without a gap.
        cam->filter = static_cast<hairsalon::PhotoFilter::Kind>(i);
        cam->width = e::kFilterCameraWidth;
    }
}

void Build(engine::Scene& scene) {
    AddGameSingletons(scene);
    AddSceneSounds(scene, SoundLayout::Gallery());
    engine::Camera* camera = AddMainCamera(scene, e::kBackground);
    AddBackNavigation(scene);
    const float photoHeight = e::kPhotoWidth * 9 / 16;
    Node* mat = scene.CreateNode("PhotoMat");
    mat->transform().SetPosition(e::kPhotoCentre);
    auto* matSprite = mat->AddComponent<engine::SpriteRenderer>();
    // The texture is 4 pixels wide, so 4 / 10.5 pixels per unit stretches it over the photo's 10
    // units and a margin of 0.25 on both sides.
    matSprite->sprite = engine::Sprite::Create(engine::Texture::Solid(4, 4, {255, 255, 255, 255}), {}, {0.5f, 0.5f},
                                               4.0f / (e::kPhotoWidth + 2 * e::kMatMargin));
    // The square sprite is squeezed to the mat's height: (5.625 + 0.5) / 10.5 is about 0.583,
    // which leaves 6.125 units. The margin is then the same on all four sides.
    mat->transform().SetLocalScale({1, (photoHeight + 2 * e::kMatMargin) / (e::kPhotoWidth + 2 * e::kMatMargin), 1});
    matSprite->sortingOrder = -2;
    Node* picture = scene.CreateNode("EditedPhoto");
    picture->transform().SetPosition(e::kPhotoCentre);
    auto* photo = picture->AddComponent<engine::SpriteRenderer>();
    // One above the mat at -2. The renderer gets no sprite here; it is handed to the
    // FiltersController as the original picture.
    photo->sortingOrder = -1;

    // The final photo: a camera framing the photo exactly, stickers and all.
    Node* finalCamera = scene.CreateNode("FinalPhotoCamera");
    finalCamera->transform().SetPosition({e::kPhotoCentre.x, e::kPhotoCentre.y, -10});
    auto* cam = finalCamera->AddComponent<engine::Camera>();
    // An orthographic size is half the height seen, here 2.8125. The width follows from the 1920 x
    // 1080 target: 5.625 * 16 / 9 = 10, exactly the photo, so neither the mat nor the bars get
    // into the picture.
    cam->orthographicSize = photoHeight / 2;
    cam->backgroundColor = engine::Color::From32(e::kBackground);
    cam->targetTexture = std::make_shared<engine::RenderTexture>(e::kFinalWidth, e::kFinalHeight);
    auto* finalPhoto = finalCamera->AddComponent<hairsalon::PhotoController>();

    Node* canvas = UiCanvas(scene, "PhotoCanvas", 0);
    BuildFilters(scene, canvas, photo);
    BuildStickers(scene, canvas, camera);
    engine::Ref<hairsalon::PhotoController> keep(finalPhoto);
    const auto toGallery = GoTo("GalleryScene");
    UiButton(canvas, "AddToAlbumButton", {1, 1}, {-t::kMargin, -t::kMargin}, t::kButton, t::kMint, Icon::Gallery,
             [keep, toGallery] {
                 // The final picture is made before the scene change is asked for, while the photo
                 // and its stickers are still there to be drawn. If the controller is gone, the
                 // player still moves on to the gallery.
                 if (auto* p = keep.get()) p->CreateFinalTexture();
                 toGallery();
             });
    UiBackButton(canvas, {0, 1}, {t::kMargin, -t::kMargin});
}

}  // namespace

void RegisterPhotoEditingScene() { engine::SceneManager::Register("PhotoEditingScene", Build); }

}  // namespace content
