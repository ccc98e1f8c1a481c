/*
 * Runs two drags on one pointer every frame: Edit handles stickers already on the photo, then Pick
 * makes a new one from a bar item and drags it until release. Edit goes first, and while it holds
 * a sticker (selectedIsTouched) Pick is skipped, so one press does not start both. Pick adds its
 * stickers to chosenStickers, where Edit finds them on later presses. Both share selectedSticker,
 * the sticker that gestures act on and that Edit deletes when it is released outside the picture.
 */
#include "src/decor/StickersController.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "src/decor/DetectTouchMovement.h"
#include "src/presentation/SoundsController.h"
#include "src/presentation/TweenAnimator.h"

namespace hairsalon {

namespace {
using engine::Input;
using engine::Vec2;

void Play(const char* sound) {
    if (SoundsController* s = SoundsController::Instance()) s->PlayOnce(sound);
}

DetectTouchMovement* Gesture(engine::Node* sticker) {
    return sticker ? sticker->GetComponent<DetectTouchMovement>() : nullptr;
}
}  // namespace

void StickersController::Start() {
    Input::SetMultiTouchEnabled(true);
    engine::SortingLayers::Add(STICKER_LAYER);
}

void StickersController::Update() {
    Edit();
    if (!selectedIsTouched) Pick();
}

bool StickersController::BuyPanelOpen() const {
    const TweenAnimator* panel = purchasePanel.get();
    return panel && panel->GetCurrentTweenState() == 1;
}

Vec2 StickersController::Pointer() const {
    const engine::Camera* cam = raycastCamera ? raycastCamera.get() : engine::Camera::main();
    // Without a camera the pointer counts as being at the world origin.
    if (!cam) return {};
    const Vec2 s = Input::mousePosition();
    return cam->ScreenToWorldPoint({s.x, s.y, 0}).xy();
}

// Projects the item's screen centre through the same camera as Pointer, so that Pick can compare
// the two points as world distances. Without a camera or a rect it falls back to the node's own
// position.
Vec2 StickersController::ItemPoint(const engine::Node& item) const {
    const engine::Camera* cam = raycastCamera ? raycastCamera.get() : engine::Camera::main();
    const auto* rect = item.GetComponent<engine::RectTransform>();
    if (!cam || !rect) return item.transform().position().xy();
    const Vec2 s = rect->ScreenCenter();
    return cam->ScreenToWorldPoint({s.x, s.y, 0}).xy();
}

bool StickersController::ItemLocked(const engine::Node& item) {
    // A lock child that is absent or inactive does not lock the item.
    for (const char* lock : {PURCHASE_LOCK, AD_LOCK})
        if (const engine::Node* n = item.FindChild(lock); n && n->activeInHierarchy()) return true;
    return false;
}

bool StickersController::PointerOverBars() const {
    const Vec2 p = Input::mousePosition();
    for (const auto& bar : {leftScrollRect, rightScrollRect}) {
        const engine::ScrollRect* s = bar.get();
        const auto* rect = s ? s->node().GetComponent<engine::RectTransform>() : nullptr;
        if (rect && s->node().activeInHierarchy() && rect->Contains(p)) return true;
    }
    return false;
}

bool StickersController::InsidePicture(Vec2 p) const {
    return p.x > pictureBoundsMinX && p.x < pictureBoundsMaxX && p.y > pictureBoundsMinY && p.y < pictureBoundsMaxY;
}

void StickersController::MoveTowardsPointer(engine::Node& sticker) {
    const Vec2 p = Pointer();
    const engine::Vec3 at = sticker.transform().position();
    // Covers a share of the remaining distance: at speed 7 a 0.02 s frame moves the sticker 14
    // percent of the way. The clamp keeps a long frame from overshooting the pointer.
    const float t = std::clamp(engine::Time::deltaTime() * stickerMovementSpeed, 0.0f, 1.0f);
    sticker.transform().SetPosition({at.x + (p.x - at.x) * t, at.y + (p.y - at.y) * t, at.z + (STICKER_Z - at.z) * t});
}

void StickersController::Select(engine::Node* sticker) {
    // The old flag is cleared before the new one is set; the other way round, selecting the same
    // sticker again would leave it unselected.
    if (DetectTouchMovement* previous = Gesture(selectedSticker.get())) previous->isSelected = false;
    selectedSticker = sticker;
    if (DetectTouchMovement* g = Gesture(sticker)) g->isSelected = true;
}

void StickersController::Pop(engine::Node* parent) {
    if (auto* a = parent ? parent->GetComponent<engine::Animator>() : nullptr) a->Play("On_Click");
}

void StickersController::Delete(engine::Node* sticker) {
    if (!sticker) return;
    // The list and both fields let go of the sticker before it is destroyed. Edit relies on this
    // when it deletes a sticker that Pick is still dragging.
    std::erase_if(chosenStickers, [sticker](const engine::Ref<engine::Node>& s) { return s.get() == sticker; });
    if (selectedSticker.get() == sticker) selectedSticker = nullptr;
    if (chosenSticker.get() == sticker) chosenSticker = nullptr;
    engine::Node* parent = sticker->parent();
    engine::DestroyImmediate(parent ? parent : sticker);
}

void StickersController::SetBarsScrolling(bool on) {
    for (const auto& bar : {leftScrollRect, rightScrollRect})
        if (engine::ScrollRect* s = bar.get()) s->vertical = on;
}

void StickersController::Edit() {
    if (Input::GetMouseButtonDown(0) && !BuyPanelOpen()) {
        // Rises even when the press hits nothing, so a sticker raised below, or made by Pick in
        // this same frame, sorts above those touched earlier.
        ++sortingOrder;
        const Vec2 p = Pointer();
        // Goes from newest to oldest, so where several stickers are within reach the one made last
        // is taken.
        for (auto it = chosenStickers.rbegin(); it != chosenStickers.rend(); ++it) {
            engine::Node* s = it->get();
            // The length is squared and pickRadius is not, so the default 0.5 reaches about 0.71
            // world units.
            if (!s || (s->transform().position().xy() - p).SqrLength() >= pickRadius) continue;
            Select(s);
            if (auto* sr = s->GetComponent<engine::SpriteRenderer>()) sr->sortingOrder = sortingOrder;
            selectedIsTouched = true;
            Pop(s->parent());
            Play("StickerPickup");
            break;
        }
    }
    if (Input::GetMouseButton(0) && selectedSticker) {
        // With two fingers the selected sticker follows even if the press missed it. doubleTouch
        // then lasts until release, so lifting one finger does not send the sticker after the
        // finger that remains.
        if (Input::touchCount() >= 2) {
            MoveTowardsPointer(*selectedSticker);
            doubleTouch = true;
        } else if (Input::touchCount() == 1 && !doubleTouch && selectedIsTouched) {
            MoveTowardsPointer(*selectedSticker);
        }
    }
    if (Input::GetMouseButtonUp(0)) {
        if (selectedIsTouched) {
            selectedIsTouched = false;
            Play("StickerPlace");
        }
        doubleTouch = false;
        // This also covers a sticker being dragged from a bar, because Pick selected it. Delete
        // clears chosenSticker, so Pick, running next on the same release, finds nothing left to
        // place.
        if (engine::Node* s = selectedSticker.get(); s && !InsidePicture(s->transform().position().xy())) Delete(s);
    }
}

void StickersController::Pick() {
    if (Input::GetMouseButtonDown(0)) {
        if (BuyPanelOpen() || stickerPicked || !PointerOverBars()) return;
        const Vec2 p = Pointer();
        for (const auto& ref : stickers) {
            const engine::Node* item = ref.get();
            if (!item || ItemLocked(*item) || !item->activeInHierarchy()) continue;
            // The same squared reach as in Edit, but the first match in list order wins, not the
            // nearest.
            if ((ItemPoint(*item) - p).SqrLength() >= pickRadius) continue;
            const engine::Image* picture = item->GetComponent<engine::Image>();
            if (!picture || !picture->sprite) continue;
            // The two names differ by one: the first pick makes StickerParent1 holding Sticker0.
            const int n = numStickers++;
            engine::Node* parent = engine::Node::Create("StickerParent" + std::to_string(n + 1));
            engine::Node* sticker = engine::Node::Create("Sticker" + std::to_string(n), parent);
            chosenStickers.emplace_back(sticker);
            sticker->transform().SetPosition({p.x, p.y, STICKER_Z});
            auto* sr = sticker->AddComponent<engine::SpriteRenderer>();
            // Reuses the item's texture and rect, so no pixels are copied here. At 160 pixels per
            // unit, a rect 320 pixels wide shows 2 world units wide.
            sr->sprite = engine::Sprite::Create(picture->sprite->texture(), picture->sprite->rect(), {0.5f, 0.5f},
                                                stickerPixelsPerUnit);
            sr->SetSortingLayerName(STICKER_LAYER);
            sr->sortingOrder = sortingOrder;
            auto* gesture = sticker->AddComponent<DetectTouchMovement>();
            gesture->minScale = MIN_SCALE;
            gesture->maxScale = MAX_SCALE;
            Select(sticker);
            // The animator sits on the parent while dragging moves the child, so the pop and the
            // drag act on different nodes.
            auto* animator = parent->AddComponent<engine::Animator>();
            // Idle has no clip, so nothing plays until Pop asks for On_Click.
            animator->AddState("Idle");
            animator->AddState("On_Click", stickerAnimatorController);
            animator->SetDefaultState("Idle");
            Pop(parent);
            Play("StickerPickup");
            stickerPicked = true;
            chosenSticker = sticker;
            chosenStickerParent = parent;
            return;
        }
        return;
    }
    engine::Node* dragged = chosenSticker.get();
    if (Input::GetMouseButton(0) && dragged) {
        // Once the sticker has been over the photo the bars stay still until release, even if it
        // is dragged back out.
        if (InsidePicture(dragged->transform().position().xy())) SetBarsScrolling(false);
        auto speed = [](const engine::Ref<engine::ScrollRect>& bar) {
            const engine::ScrollRect* s = bar.get();
            return s ? std::abs(s->velocity.y) : 0.0f;
        };
        // Either bar can cancel the drag, not just the one the sticker came from. At exactly
        // MAX_SCROLL_SPEED the sticker is already dropped.
        if (speed(leftScrollRect) < MAX_SCROLL_SPEED && speed(rightScrollRect) < MAX_SCROLL_SPEED) {
            MoveTowardsPointer(*dragged);
        } else {
            Delete(dragged);
            stickerPicked = false;
        }
    }
    // Edit has cleared selectedIsTouched by now, so this also runs when a sticker on the photo is
    // let go.
    if (Input::GetMouseButtonUp(0)) {
        SetBarsScrolling(true);
        if (engine::Node* s = chosenSticker.get()) {
            if (InsidePicture(s->transform().position().xy())) Play("StickerPlace");
            else Delete(s);
        }
        chosenSticker = nullptr;
        stickerPicked = false;
    }
}

}  // namespace hairsalon
