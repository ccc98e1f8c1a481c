#pragma once
// AlbumPagesSwitcher: turns the album's seven theme pages, by a swipe of more than 150 pixels
// (to the right: the page before; to the left: the next) or with the arrow buttons. Pages do
// not turn while a slot is enlarged or while the new photo is being dragged.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"

namespace engine {
class Node;
}

namespace hairsalon {

class PhotoAlbumController;
class TweenAnimator;

class AlbumPagesSwitcher : public engine::Component {
public:
    engine::Ref<engine::Node> leftButton;
    engine::Ref<engine::Node> rightButton;
    // The page strip: entry k shows page k + 1.
    engine::Ref<TweenAnimator> albumPages;
    engine::Ref<PhotoAlbumController> pac;
    // The swipe of touch 0, screen pixels.
    engine::Vec2 startPos{};
    engine::Vec2 direction{};
    bool directionChosen = false;
    // The page shown, 1 to 7 (class-wide).
    static inline int currentPage = 1;

    static constexpr int PAGE_COUNT = 7;
    // A swipe must be longer than this (pixels) to turn a page.
    static constexpr float SWIPE_DISTANCE = 150.0f;
    // The theme words of pages 1 to 7, for their sounds.
    static constexpr const char* THEME_WORDS[PAGE_COUNT] = {"Urban", "Witch", "Royal", "Pirate",
                                                            "Mermaid", "Alien", "Unicorn"};

    void MovePageLeft();
    void MovePageRight();

    void Start() override;
    void Update() override;

private:
    void MovePage(int step, const engine::Ref<engine::Node>& button);
    void ShowArrows();
};

}  // namespace hairsalon
