/*
 * Update follows touch 0 from frame to frame and, once a finger that moved has lifted, hands a
 * step of -1 or +1 to MovePage, which the two arrow methods call as well. MovePage holds the
 * checks for both ways in, then moves currentPage, the sounds, the page strip and the arrows
 * together. Since currentPage is static and outlives an instance, Start puts it back to 1.
 */
#include "src/decor/AlbumPagesSwitcher.h"

#include <string>

#include "engine/core/Node.h"
#include "engine/input/Input.h"
#include "src/decor/PhotoAlbumController.h"
#include "src/presentation/SoundsController.h"
#include "src/presentation/TweenAnimator.h"

namespace hairsalon {

void AlbumPagesSwitcher::Start() {
    currentPage = 1;
    ShowArrows();
}

void AlbumPagesSwitcher::ShowArrows() {
    // Hiding an arrow at either end also blocks the swipe that way, because MovePage refuses a
    // button that is not active.
    if (engine::Node* l = leftButton.get()) l->SetActive(currentPage != 1);
    if (engine::Node* r = rightButton.get()) r->SetActive(currentPage != PAGE_COUNT);
}

void AlbumPagesSwitcher::Update() {
    const PhotoAlbumController* album = pac.get();
    if (album && album->photoIsSelected && !album->photoPlaced) return;
    if (engine::Input::touchCount() > 0) {
        const engine::Touch& touch = engine::Input::GetTouch(0);
        switch (touch.phase) {
            case engine::TouchPhase::Began:
                direction = {};
                startPos = touch.position;
                directionChosen = false;
                break;
            case engine::TouchPhase::Moved: direction = touch.position - startPos; break;
            case engine::TouchPhase::Ended:
                // A touch that never moved leaves direction at zero, so a plain tap decides
                // nothing.
                if (direction.x != 0 || direction.y != 0) directionChosen = true;
                break;
            default: break;
        }
    }
    if (!directionChosen) return;
    // A drag from x 100 to x 300 gives 200, above 150, and goes one page back; exactly 150 turns
    // nothing.
    if (direction.x > SWIPE_DISTANCE) MovePage(-1, leftButton);
    else if (direction.x < -SWIPE_DISTANCE) MovePage(+1, rightButton);
    directionChosen = false;
}

void AlbumPagesSwitcher::MovePageLeft() { MovePage(-1, leftButton); }
void AlbumPagesSwitcher::MovePageRight() { MovePage(+1, rightButton); }

void AlbumPagesSwitcher::MovePage(int step, const engine::Ref<engine::Node>& button) {
    directionChosen = false;
    TweenAnimator* pages = albumPages.get();
    const engine::Node* b = button.get();
    if (!pages || pages->IsObjectTweening() || !b || !b->activeInHierarchy() || !PhotoAlbumController::canView) return;
    const int next = currentPage + step;
    if (next < 1 || next > PAGE_COUNT) return;
    currentPage = next;
    if (SoundsController* s = SoundsController::Instance()) {
        // Pages count from 1 but tables from 0: page 4 takes entry 3, "Pirate", and plays
        // "GalleryPirateSwipe".
        const std::string word = THEME_WORDS[currentPage - 1];
        s->StopCurrentPlayingSoundtrackWithFadeOut();
        s->PlayOnce("Gallery" + word + "Swipe");
        s->PlayWithFadeIn("Gallery" + word + "SoundTrack");
    }
    pages->PerformTween(currentPage - 1);
    ShowArrows();
}

}  // namespace hairsalon
