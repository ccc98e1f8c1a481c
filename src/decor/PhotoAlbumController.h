#pragma once
// PhotoAlbumController: the gallery's album of seven theme pages. The newest photo waits in a
// frame beside the album; the player drags it onto a slot, or taps a slot, and it flies into
// place. A tap on a filled slot enlarges it for a closer look, a second tap puts it back.
// Slots of later themes stay covered until the theme is reached on the progress map, and a
// slot may be locked until an advertisement is watched.
//
// The album lies in the world (the slots, the frame and the covers are sprites, the pointer is
// taken through raycastCamera); distances are squared world units. Every slot's photo is a
// PhotoData record; the new photo's record is written when the scene is left
// (SaveNewlyPlacedTexture, through the game state's save point).
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"
#include "engine/core/Vec2.h"
#include "engine/core/Vec3.h"
#include "src/decor/StoredPhoto.h"

namespace engine {
class Animator;
class Camera;
class Node;
class SpriteRenderer;
class Texture;
}  // namespace engine

namespace hairsalon {

class PhotoAlbumController : public engine::Component {
public:
    // The photo slots of all pages, in slot order (slot k saves under "PhotoData" + k). A slot's
    // parent is its frame (with a SortingGroup: its draw order); the slot's child 1 is a glow
    // that fades in while it is viewed; a child named "AdLock" locks it while it is active.
    std::vector<engine::Ref<engine::SpriteRenderer>> images;
    // World width of a slot's photo.
    float slotPictureWidth = 3.2f;
    // Pixels across the slots' pictures are decoded at (they are shown enlarged too).
    int slotPictureResolution = 1024;
    // Shows the new photo inside its frame, which the player drags (its Animator is its idle sway).
    engine::Ref<engine::SpriteRenderer> currentPhoto;
    engine::Ref<engine::Node> currentPhotoFrame;
    float currentPhotoWidth = 3.2f / 1.3f;
    // Uniform scale of the frame when it lands in a slot, and of a viewed slot.
    float placementScale = 1.3f;
    float viewScale = 3.0f;
    // World position of a viewed slot.
    engine::Vec2 viewPlace{0, 0.2f};
    // Smoothing rate (1/s) of the dragged frame.
    float photoMovementSpeed = 3.0f;
    engine::Ref<engine::Camera> raycastCamera;
    // The covers of pages 2 to 7.
    std::vector<engine::Ref<engine::Node>> themeCovers;
    // Asks the slot's ad lock to open with an advertisement (the coin shop's AdLock).
    std::function<void(int slot)> unlockSlotWithAd;

    // Class-wide: no slot is viewed (a tap may view one) / a viewed slot may be closed.
    static inline bool canView = true;
    static inline bool canClose = false;

    engine::Vec2 initCurrentPhotoFramePos{};
    engine::Vec3 initCurrentPhotoFrameScale{1, 1, 1};
    engine::Vec2 initialPhotoPos{};
    engine::Vec3 initialPhotoScale{1, 1, 1};
    // A new photo may still be placed.
    bool letPlace = true;
    int viewedPhotoIndex = 0;
    // The slot that received the new photo, -1 for none.
    int placedPhotoIndex = -1;
    int totalPhotosPlaced = 0;
    // The new photo is held by the pointer / there is no new photo left to place.
    bool photoIsSelected = false;
    bool photoPlaced = false;

    static constexpr float PLACE_AFTER_TAP = 0.4f, PLACE_AFTER_DRAG = 0.35f, RETURN_TIME = 0.4f, VIEW_TIME = 0.2f;
    // Squared distances: of the finger from the frame to pick it up, of a drop from a slot.
    static constexpr float PICK_DISTANCE = 2.0f, DROP_DISTANCE = 1.0f;
    // The draw order of a viewed slot's frame.
    static constexpr int VIEWED_ORDER = 3;
    static constexpr const char* TOTAL_PHOTOS_PLACED_KEY = "total_photos_placed";

    void PlacePhoto(int slot);
    void ViewPhoto(int slot);
    // Writes the new photo into the slot that received it, when one did.
    void SaveNewlyPlacedTexture();

    // Whether the slot's ad lock shows.
    bool IsAdLocked(int slot) const;
    // Whether the page's (1 to 7) cover shows; page 1 has none.
    bool IsCovered(int page) const;
    // A slot's stored photo (its loading state; tests).
    const StoredPhoto& stored(int slot) const { return stored_[static_cast<size_t>(slot)]; }
    // Whether every slot's record has been read and decoded.
    bool slotsLoaded() const;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void UncoverPages();
    void ShowInSlot(int slot, std::shared_ptr<engine::Texture> picture);
    void Drag();
    engine::Vec2 Pointer() const;
    engine::Node* Frame(int slot) const;
    engine::Sequence LoadSlots();
    engine::Sequence Place(int slot, float duration);
    engine::Sequence Return();
    engine::Sequence View(int slot);
    engine::Sequence Close(int slot);
    engine::Sequence Fade(engine::SpriteRenderer* image, float alpha, float duration);
    void FinishPlacement(int slot);
    void SetFrameAnimator(bool on);

    std::vector<StoredPhoto> stored_;
    // Slots whose record has been read so far.
    size_t loadedRecords_ = 0;
    engine::SequenceHandle placeOrReturn_, viewOrClose_;
    // The new photo, shrunk for showing.
    std::shared_ptr<engine::Texture> newPhoto_;
};

}  // namespace hairsalon
