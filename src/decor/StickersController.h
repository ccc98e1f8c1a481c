#pragma once
// StickersController: the photo-editing scene's stickers. The player drags stickers from two
// scrolling bars onto the photo, moves them, pinches and turns the selected one with two
// fingers (DetectTouchMovement) and throws them off the picture to delete them. Stickers are
// sprites in the world over the photo (sorting layer "Sticker"); the pointer is taken through
// raycastCamera, and the bars' items are measured where they show on screen. Stickers are not
// saved.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"

namespace engine {
class AnimationClip;
class Camera;
class Node;
class ScrollRect;
}  // namespace engine

namespace hairsalon {

class TweenAnimator;

class StickersController : public engine::Component {
public:
    // The bars' items: each shows its picture with an engine::Image, and cannot be taken while
    // a child named "PurchaseLock" (not bought) or "AdLock" (closed by an advertisement) shows.
    // (The coin shop's Sticker item joins here when it lands.)
    std::vector<engine::Ref<engine::Node>> stickers;
    // Squared world distance within which the pointer takes an item or a sticker.
    float pickRadius = 0.5f;
    // The photo's area, world units; inside means strictly between the bounds.
    float pictureBoundsMinX = -5, pictureBoundsMaxX = 5, pictureBoundsMinY = -3, pictureBoundsMaxY = 3;
    engine::Ref<engine::ScrollRect> leftScrollRect;
    engine::Ref<engine::ScrollRect> rightScrollRect;
    // The pop of a picked sticker: the clip of its parent's "On_Click" state.
    std::shared_ptr<engine::AnimationClip> stickerAnimatorController;
    // Smoothing rate (1/s) of a moved sticker.
    float stickerMovementSpeed = 7.0f;
    // Texture pixels per world unit of a sticker made from an item's picture.
    float stickerPixelsPerUnit = 160.0f;
    engine::Ref<engine::Camera> raycastCamera;
    // The decorations buy panel (tween state 1 while open): presses do nothing then.
    engine::Ref<TweenAnimator> purchasePanel;

    // Stickers on the photo, oldest first.
    std::vector<engine::Ref<engine::Node>> chosenStickers;
    // The sticker being dragged from a bar, and its parent (which pops).
    engine::Ref<engine::Node> chosenSticker;
    engine::Ref<engine::Node> chosenStickerParent;
    // The sticker pinch and turn act on.
    engine::Ref<engine::Node> selectedSticker;
    bool stickerPicked = false;
    bool doubleTouch = false;
    bool selectedIsTouched = false;
    int numStickers = 0;
    int sortingOrder = 0;

    // The stickers' sorting layer (made when missing), over everything else in the world.
    static constexpr const char* STICKER_LAYER = "Sticker";
    // The stickers' z in the world (in front of the photo).
    static constexpr float STICKER_Z = 10.0f;
    // A bar scrolling faster than this (reference pixels per second) while a sticker is dragged
    // from it cancels the drag.
    static constexpr float MAX_SCROLL_SPEED = 1000.0f;
    static constexpr float MIN_SCALE = 0.1f, MAX_SCALE = 1.7f;
    static constexpr const char* PURCHASE_LOCK = "PurchaseLock";
    static constexpr const char* AD_LOCK = "AdLock";

    // Whether a world point lies strictly inside the picture.
    bool InsidePicture(engine::Vec2 p) const;

    void Start() override;
    void Update() override;

private:
    void Edit();
    void Pick();
    bool BuyPanelOpen() const;
    bool PointerOverBars() const;
    engine::Vec2 Pointer() const;
    // Where an item shows, in world units through raycastCamera.
    engine::Vec2 ItemPoint(const engine::Node& item) const;
    // Whether an item's purchase lock or ad lock shows.
    static bool ItemLocked(const engine::Node& item);
    void MoveTowardsPointer(engine::Node& sticker);
    void Select(engine::Node* sticker);
    // Removes the sticker from the photo and destroys it with its parent at once.
    void Delete(engine::Node* sticker);
    void Pop(engine::Node* parent);
    // Whether the bars scroll: off while a dragged sticker is over the photo.
    void SetBarsScrolling(bool on);
};

}  // namespace hairsalon
