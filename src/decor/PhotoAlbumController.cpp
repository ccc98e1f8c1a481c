/*
 * Drives an album of photo slots, through drag, flight, close-up and save. Start records the
 * waiting frame's resting pose, blanks the slots and begins reading their stored photos; Update
 * then shows each photo as its decoding ends and follows the pointer. A drop or a tap starts
 * Place, which ends in FinishPlacement, and a missed drop starts Return; those two flights share
 * one sequence handle. View and Close share another and are gated by canView and canClose, which
 * are both false while a slot is moving. The placed photo lives in memory until
 * SaveNewlyPlacedTexture writes its record.
 */
#include "src/decor/PhotoAlbumController.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "src/decor/AlbumPagesSwitcher.h"
#include "src/decor/PhotoData.h"
#include "src/decor/PictureSprite.h"
#include "src/presentation/SoundsController.h"
#include "src/publisher/storage/SavedData.h"
#include "src/salon/player/PlayerController.h"
#include "src/salon/state/GameEventsManager.h"
#include "src/salon/state/GameManager.h"
#include "src/salon/state/SelectedPicture.h"

namespace hairsalon {

namespace {

using engine::Vec2;
using engine::Vec3;

float Clamp01(float t) { return std::clamp(t, 0.0f, 1.0f); }

// Does nothing when no SoundsController exists, so the album works without sound.
void Play(const char* sound) {
    if (SoundsController* s = SoundsController::Instance()) s->PlayOnce(sound);
}

// An empty slot: white, so faint it cannot be seen, and still there to be tapped.
constexpr float EMPTY_SLOT_ALPHA = 1.0f / 255.0f;

// The covers of pages 2 to 7 and the reached tile past which each lifts: the last tile of the
// theme before, with a star on the tile after it.
constexpr int kCoverTiles[6] = {2, 5, 8, 11, 14, 17};

}  // namespace

void PhotoAlbumController::Awake() {
    // The save point the scene switch and quitting ask (the game state knows no album).
    GameManager::FillSavePoint(GameManager::SavePoint::NewPhoto, *this,
                               [this](GameManager::SaveOccasion) { SaveNewlyPlacedTexture(); });
}

// The registered callback captures this, so it has to be withdrawn before the component goes away.
void PhotoAlbumController::OnDestroy() { GameManager::ClearSavePoint(GameManager::SavePoint::NewPhoto, *this); }

void PhotoAlbumController::Start() {
    // These two flags are static and keep their values from an earlier album, so each Start has to
    // reset them.
    canView = true;
    canClose = false;
    // The resting position and scale are read before anything moves the frame; Return flies back
    // to them.
    if (engine::Node* frame = currentPhotoFrame.get()) {
        initCurrentPhotoFramePos = frame->transform().position().xy();
        initCurrentPhotoFrameScale = frame->transform().localScale();
    }
    totalPhotosPlaced = SavedData::GetInt(TOTAL_PHOTOS_PLACED_KEY, 0);
    // With no new photo the album behaves as if placement were already done. Setting photoPlaced
    // is what lets ViewPhoto answer taps at once, since it refuses to enlarge anything while a
    // photo is waiting.
    if (!SelectedPicture::texture) {
        letPlace = false;
        photoPlaced = true;
        if (engine::Node* frame = currentPhotoFrame.get()) frame->SetActive(false);
    }
    UncoverPages();
    if (const auto& photo = SelectedPicture::texture) {
        // A photo wider than the slot resolution is shrunk with its proportions kept: at 1024, a
        // 2048 x 1152 photo becomes 1024 x 576. A narrower one is shared as it is.
        newPhoto_ = photo->width() > slotPictureResolution
                        ? photo->Resized(slotPictureResolution, photo->height() * slotPictureResolution / photo->width())
                        : photo;
        if (engine::SpriteRenderer* c = currentPhoto.get()) PictureSprite::Show(*c, newPhoto_, currentPhotoWidth);
    }
    // stored_ gets one entry per slot before LoadSlots starts, because LoadSlots, Update and
    // slotsLoaded treat its indices as slot numbers.
    stored_.assign(images.size(), StoredPhoto{});
    for (size_t k = 0; k < images.size(); ++k) ShowInSlot(static_cast<int>(k), nullptr);
    StartSequence(LoadSlots());
}

// Hides covers and does not show any, so a cover has to be active in the scene to begin with.
// Without a PlayerController they all stay as they are.
void PhotoAlbumController::UncoverPages() {
    const PlayerController* pc = PlayerController::Instance();
    if (!pc) return;
    const int reached = pc->player.tileReached;
    const std::vector<int32_t>& stars = pc->player.tilesStars;
    for (size_t c = 0; c < themeCovers.size() && c < std::size(kCoverTiles); ++c) {
        const int r = kCoverTiles[c];
        // Cover 0 has r = 2, so it lifts when tileReached is 3 or more and tilesStars[3] is above
        // zero. A star list too short to hold that tile counts as no star.
        const bool starred = static_cast<size_t>(r + 1) < stars.size() && stars[static_cast<size_t>(r + 1)] > 0;
        if (reached > r && starred)
            if (engine::Node* cover = themeCovers[c].get()) cover->SetActive(false);
    }
}

// Page 2 maps to themeCovers[0]. Page numbers without a cover entry, and entries whose node is
// gone, count as uncovered.
bool PhotoAlbumController::IsCovered(int page) const {
    if (page < 2 || static_cast<size_t>(page - 2) >= themeCovers.size()) return false;
    const engine::Node* cover = themeCovers[static_cast<size_t>(page - 2)].get();
    return cover && cover->activeInHierarchy();
}

// The lock is found by its child name, so renaming that node in the scene would unlock the slot.
// An invalid slot, a missing image or a missing child all give false.
bool PhotoAlbumController::IsAdLocked(int slot) const {
    if (slot < 0 || static_cast<size_t>(slot) >= images.size()) return false;
    const engine::SpriteRenderer* image = images[static_cast<size_t>(slot)].get();
    const engine::Node* lock = image ? image->node().FindChild("AdLock") : nullptr;
    return lock && lock->activeInHierarchy();
}

// Checking for the Loading state is not enough by itself, since LoadSlots reaches one record per
// frame. The count makes this wait until the last slot has had its turn.
bool PhotoAlbumController::slotsLoaded() const {
    return std::none_of(stored_.begin(), stored_.end(),
                        [](const StoredPhoto& s) { return s.state() == StoredPhoto::State::Loading; }) &&
           loadedRecords_ >= images.size();
}

// One record read a frame (each is a large text), decoded in the background; a slot shows its
// photo on the frame its decoding ends.
engine::Sequence PhotoAlbumController::LoadSlots() {
    for (size_t k = 0; k < images.size(); ++k) {
        // The new photo may already have landed in this slot.
        if (static_cast<int>(k) != placedPhotoIndex) stored_[k].Load<PhotoData>(PhotoData::Key(static_cast<int>(k)), slotPictureResolution);
        // Counted for a skipped slot too; otherwise slotsLoaded could not become true after an
        // early placement.
        ++loadedRecords_;
        co_await engine::NextFrame{};
    }
}

// Does no range check, so callers must pass a valid slot. Gives null when the image is gone or has
// no parent.
engine::Node* PhotoAlbumController::Frame(int slot) const {
    const engine::SpriteRenderer* image = images[static_cast<size_t>(slot)].get();
    return image ? image->node().parent() : nullptr;
}

// A null picture means an empty slot. Both branches set picture and colour together, because a
// slot that was empty still carries the faint alpha and a photo shown with it would be invisible.
void PhotoAlbumController::ShowInSlot(int slot, std::shared_ptr<engine::Texture> picture) {
    engine::SpriteRenderer* image = images[static_cast<size_t>(slot)].get();
    if (!image) return;
    if (picture) {
        PictureSprite::Show(*image, std::move(picture), slotPictureWidth);
        image->color = {1, 1, 1, 1};
    } else {
        // An invisible white card of the slot's size keeps the slot answering taps.
        static const std::shared_ptr<engine::Texture> white = engine::Texture::Solid(16, 9, {255, 255, 255, 255});
        PictureSprite::Show(*image, white, slotPictureWidth);
        image->color = {1, 1, 1, EMPTY_SLOT_ALPHA};
    }
}

// Falls back to the main camera when raycastCamera is not set, and to the world's zero point when
// there is no camera at all.
Vec2 PhotoAlbumController::Pointer() const {
    const engine::Camera* cam = raycastCamera ? raycastCamera.get() : engine::Camera::main();
    if (!cam) return {};
    const Vec2 s = engine::Input::mousePosition();
    return cam->ScreenToWorldPoint({s.x, s.y, 0}).xy();
}

void PhotoAlbumController::Update() {
    // The slot that took the new photo is passed over, so an older photo whose decoding ends late
    // cannot replace it on screen.
    for (size_t k = 0; k < stored_.size(); ++k)
        if (stored_[k].Poll() && stored_[k].ready() && static_cast<int>(k) != placedPhotoIndex)
            ShowInSlot(static_cast<int>(k), stored_[k].picture());
    Drag();
}

// One step of dragging per frame: a press near the frame picks it up, holding moves it, and a
// release either starts Place or sends it home with Return. Nothing happens while the current page
// is covered.
void PhotoAlbumController::Drag() {
    if (IsCovered(AlbumPagesSwitcher::currentPage)) return;
    engine::Node* frame = currentPhotoFrame.get();
    if (!frame) return;
    const Vec2 p = Pointer();
    if (engine::Input::GetMouseButtonDown(0) && !photoIsSelected) {
        // A flight still running would go on writing the frame's position and fight the pointer,
        // so it is stopped before the frame can be picked up.
        StopSequence(placeOrReturn_);
        placeOrReturn_ = {};
        // Both sides are squared, so the limit of 2.0 means about 1.41 world units from the
        // frame's centre.
        if ((frame->transform().position().xy() - p).SqrLength() < PICK_DISTANCE) photoIsSelected = true;
    }
    if (photoPlaced || !photoIsSelected) return;
    if (engine::Input::GetMouseButton(0)) {
        const Vec3 at = frame->transform().position();
        // Moves a share of the remaining gap rather than a fixed distance. At rate 3 and a frame
        // of 1/60 s the share is 0.05, so the frame trails softly behind the pointer. The clamp
        // stops it from overshooting when a frame lasts longer than a third of a second.
        const float t = Clamp01(engine::Time::deltaTime() * photoMovementSpeed);
        frame->transform().SetPosition({at.x + (p.x - at.x) * t, at.y + (p.y - at.y) * t, 0});
        // SetPosition wrote a world z of 0; the local z is then cleared as well, so the frame ends
        // up on its parent's plane even if that parent is not at depth 0.
        Vec3 local = frame->transform().localPosition();
        local.z = 0;
        frame->transform().SetLocalPosition(local);
    }
    if (!engine::Input::GetMouseButtonUp(0)) return;
    // The drop is measured from the pointer, not from the trailing frame. Slots that are inactive
    // in the hierarchy are skipped, and the first slot in order within 1 world unit wins.
    for (size_t k = 0; k < images.size(); ++k) {
        const engine::SpriteRenderer* image = images[k].get();
        if (!image || !image->node().activeInHierarchy()) continue;
        if ((image->transform().position().xy() - p).SqrLength() >= DROP_DISTANCE) continue;
        // Leaving the loop here, instead of returning, lets a drop on a locked slot fall through
        // to Return below.
        if (IsAdLocked(static_cast<int>(k))) break;
        placeOrReturn_ = StartSequence(Place(static_cast<int>(k), PLACE_AFTER_DRAG));
        return;
    }
    placeOrReturn_ = StartSequence(Return());
    photoIsSelected = false;
}

// The lock is tested before anything about the new photo, so tapping a locked slot asks for the
// advertisement even when there is nothing to place.
void PhotoAlbumController::PlacePhoto(int slot) {
    if (slot < 0 || static_cast<size_t>(slot) >= images.size()) return;
    if (IsAdLocked(slot)) {
        if (unlockSlotWithAd) unlockSlotWithAd(slot);
        return;
    }
    if (!letPlace || photoPlaced || !currentPhotoFrame) return;
    StopSequence(placeOrReturn_);
    placeOrReturn_ = StartSequence(Place(slot, PLACE_AFTER_TAP));
}

// Place turns the frame's Animator off so that the idle sway does not disturb the flight; Return
// turns it on again.
void PhotoAlbumController::SetFrameAnimator(bool on) {
    if (engine::Node* frame = currentPhotoFrame.get())
        if (auto* a = frame->GetComponent<engine::Animator>()) a->SetEnabled(on);
}

// Flies the frame to the slot and then commits the placement. The frame must be present when this
// begins, as it is used before the first check; both callers test it beforehand.
engine::Sequence PhotoAlbumController::Place(int slot, float duration) {
    engine::Node* frame = currentPhotoFrame.get();
    SetFrameAnimator(false);
    const Vec2 startPos = frame->transform().position().xy();
    const Vec3 startScale = frame->transform().localScale();
    const Vec3 startAngles = frame->transform().eulerAngles();
    Play("PhotoPlacement");
    // The first step runs with elapsed at 0, so the frame starts from where it stands. With a
    // duration of 0.4, an elapsed time of 0.1 gives t = 0.25.
    for (float elapsed = 0;; elapsed += engine::Time::deltaTime()) {
        // Everything is looked up again after each wait, since nodes may be gone by then. Leaving
        // early skips FinishPlacement, so nothing is counted or marked as placed. Reading the
        // target afresh also keeps the flight aimed at a slot that moves.
        frame = currentPhotoFrame.get();
        engine::Node* target = Frame(slot);
        const engine::SpriteRenderer* image = images[static_cast<size_t>(slot)].get();
        if (!frame || !target || !image) co_return;
        const float t = Clamp01(elapsed / duration);
        const Vec2 to = target->transform().position().xy();
        frame->transform().SetPosition({startPos.x + (to.x - startPos.x) * t, startPos.y + (to.y - startPos.y) * t, 0});
        Vec3 local = frame->transform().localPosition();
        local.z = 0;
        frame->transform().SetLocalPosition(local);
        frame->transform().SetLocalScale(startScale + (Vec3{placementScale, placementScale, placementScale} - startScale) * t);
        // Each angle straight, without wrapping.
        frame->transform().SetEulerAngles(startAngles + (image->transform().eulerAngles() - startAngles) * t);
        // Tested after the pose is written, so the frame reaches exactly the slot's pose at t = 1
        // before the loop ends.
        if (t >= 1.0f) break;
        co_await engine::NextFrame{};
    }
    FinishPlacement(slot);
}

// The running total is saved at once, but the picture's own record waits for
// SaveNewlyPlacedTexture.
void PhotoAlbumController::FinishPlacement(int slot) {
    ++totalPhotosPlaced;
    if (GameEventsManager* e = GameEventsManager::Instance()) e->SetPhotosPlaceAmount(totalPhotosPlaced);
    SavedData::SetInt(TOTAL_PHOTOS_PLACED_KEY, totalPhotosPlaced);
    SavedData::Save();
    // From here on LoadSlots and Update leave this slot alone, and SaveNewlyPlacedTexture knows
    // where to write.
    placedPhotoIndex = slot;
    ShowInSlot(slot, newPhoto_);
    if (engine::Node* frame = currentPhotoFrame.get()) frame->SetActive(false);
    // Together these close the album to further placements and open it to ViewPhoto.
    photoPlaced = true;
    letPlace = false;
}

// Starts from the frame's present pose, so it works from wherever the photo was dropped.
engine::Sequence PhotoAlbumController::Return() {
    SetFrameAnimator(true);
    engine::Node* frame = currentPhotoFrame.get();
    if (!frame) co_return;
    const Vec2 startPos = frame->transform().position().xy();
    const Vec3 startScale = frame->transform().localScale();
    for (float elapsed = 0;; elapsed += engine::Time::deltaTime()) {
        frame = currentPhotoFrame.get();
        if (!frame) co_return;
        const float t = Clamp01(elapsed / RETURN_TIME);
        const Vec2 to = initCurrentPhotoFramePos;
        frame->transform().SetPosition({startPos.x + (to.x - startPos.x) * t, startPos.y + (to.y - startPos.y) * t, 0});
        frame->transform().SetLocalScale(startScale + (initCurrentPhotoFrameScale - startScale) * t);
        if (t >= 1.0f) co_return;
        co_await engine::NextFrame{};
    }
}

// One tap handler with two meanings. When nothing is enlarged the tapped slot is opened; when one
// is, a tap on any unlocked slot closes the enlarged one, not the one tapped. While either
// movement runs both flags are false and taps are ignored.
void PhotoAlbumController::ViewPhoto(int slot) {
    if (slot < 0 || static_cast<size_t>(slot) >= images.size() || IsAdLocked(slot)) return;
    if (canView && photoPlaced) {
        canView = false;
        StopSequence(viewOrClose_);
        // The slot viewed before keeps its raised draw order while it shrinks back, and drops to 0
        // only when the next view begins.
        if (engine::Node* previous = Frame(viewedPhotoIndex))
            if (auto* g = previous->GetComponent<engine::SortingGroup>()) g->sortingOrder = 0;
        viewedPhotoIndex = slot;
        if (engine::Node* frame = Frame(slot)) {
            // canView means the slots are at rest, so this is the true resting pose that Close
            // later restores.
            initialPhotoPos = frame->transform().position().xy();
            initialPhotoScale = frame->transform().localScale();
        }
        viewOrClose_ = StartSequence(View(slot));
    } else if (canClose) {
        canClose = false;
        StopSequence(viewOrClose_);
        viewOrClose_ = StartSequence(Close(viewedPhotoIndex));
    }
}

// Changes alpha alone and keeps the red, green and blue found at the start. The image is held
// through a Ref because it may disappear between frames.
engine::Sequence PhotoAlbumController::Fade(engine::SpriteRenderer* image, float alpha, float duration) {
    engine::Ref<engine::SpriteRenderer> ref(image);
    if (!image) co_return;
    const engine::Color32 from = image->color.To32();
    const engine::Color32 to{from.r, from.g, from.b, static_cast<uint8_t>(std::lround(Clamp01(alpha) * 255))};
    for (float elapsed = 0;; elapsed += engine::Time::deltaTime()) {
        engine::SpriteRenderer* r = ref.get();
        if (!r) co_return;
        const float t = elapsed / duration;
        // The last step writes the target colour itself, so the fade ends exactly on the requested
        // alpha.
        if (t >= 1.0f) {
            r->color = engine::Color::From32(to);
            co_return;
        }
        r->color = engine::Color::From32(engine::Color32::Lerp(from, to, t));
        co_await engine::NextFrame{};
    }
}

namespace {
// Index 1 needs at least two children. A null result makes View and Close skip the fade and carry
// on.
engine::SpriteRenderer* Glow(const engine::SpriteRenderer* image) {
    engine::Node* child = image && image->node().childCount() > 1 ? image->node().GetChild(1) : nullptr;
    return child ? child->GetComponent<engine::SpriteRenderer>() : nullptr;
}
}  // namespace

engine::Sequence PhotoAlbumController::View(int slot) {
    engine::SpriteRenderer* image = images[static_cast<size_t>(slot)].get();
    // Runs as a sequence of its own, so the glow changes alongside the movement over the same 0.2
    // seconds.
    if (engine::SpriteRenderer* glow = Glow(image)) StartSequence(Fade(glow, 1.0f, VIEW_TIME));
    Play("CheckExistingPhoto");
    engine::Ref<engine::Node> frame(Frame(slot));
    if (engine::Node* f = frame.get())
        if (auto* g = f->GetComponent<engine::SortingGroup>()) g->sortingOrder = VIEWED_ORDER;
    const Vec2 start = initialPhotoPos;
    // Only x is read, as the scale is treated as uniform. From 1 to a viewScale of 3, halfway
    // through gives 2.
    const float startScale = initialPhotoScale.x;
    for (float elapsed = 0;; elapsed += engine::Time::deltaTime()) {
        engine::Node* f = frame.get();
        if (!f) co_return;
        const float t = Clamp01(elapsed / VIEW_TIME);
        f->transform().SetPosition({start.x + (viewPlace.x - start.x) * t, start.y + (viewPlace.y - start.y) * t, 0});
        const float s = startScale + (viewScale - startScale) * t;
        f->transform().SetLocalScale({s, s, s});
        if (t >= 1.0f) break;
        co_await engine::NextFrame{};
    }
    // Set after the slot has arrived, so a closing tap cannot interrupt the enlargement.
    canClose = true;
}

// Mirrors View, but begins at the frame's present pose and ends at the one ViewPhoto recorded.
engine::Sequence PhotoAlbumController::Close(int slot) {
    engine::SpriteRenderer* image = images[static_cast<size_t>(slot)].get();
    if (engine::SpriteRenderer* glow = Glow(image)) StartSequence(Fade(glow, 0.0f, VIEW_TIME));
    Play("CloseCheckedPhoto");
    engine::Ref<engine::Node> frame(Frame(slot));
    engine::Node* f = frame.get();
    if (!f) co_return;
    const Vec2 start = f->transform().position().xy();
    const Vec3 startScale = f->transform().localScale();
    for (float elapsed = 0;; elapsed += engine::Time::deltaTime()) {
        f = frame.get();
        if (!f) co_return;
        const float t = Clamp01(elapsed / VIEW_TIME);
        f->transform().SetPosition({start.x + (initialPhotoPos.x - start.x) * t, start.y + (initialPhotoPos.y - start.y) * t, 0});
        f->transform().SetLocalScale(startScale + (initialPhotoScale - startScale) * t);
        if (t >= 1.0f) break;
        co_await engine::NextFrame{};
    }
    // Opening is allowed again only with the slot back in place; sooner, ViewPhoto would record a
    // half-shrunk pose as the resting one.
    canView = true;
}

// Does nothing when no slot received a photo. Resetting the index at the end makes a second call
// harmless, for instance when more than one occasion triggers the save point.
void PhotoAlbumController::SaveNewlyPlacedTexture() {
    if (placedPhotoIndex < 0 || static_cast<size_t>(placedPhotoIndex) >= images.size()) return;
    const int slot = placedPhotoIndex;
    // The PNG comes from SelectedPicture, not from the shrunken newPhoto_. An empty result writes
    // no record, leaving the slot's stored one untouched.
    std::vector<uint8_t> png = SelectedPicture::EncodeToPng();
    if (!png.empty()) StoredPhoto::Save<PhotoData>(PhotoData::Key(slot), std::move(png));
    SelectedPicture::Clear();
    letPlace = false;
    placedPhotoIndex = -1;
}

}  // namespace hairsalon
