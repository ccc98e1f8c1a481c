#pragma once
// ActionsHandler: the salon's three modes, styling (the default), dress-up and photo shoot.
// It switches them by sliding bars and panels (numbered tweens), changing the camera framing
// and the touch settings. The photo shoot turns the wall into a backdrop of wallpapers; the
// camera button then takes the photo (PhotoController).
//
// Entry 1 of a bar's or panel's tweens moves it to where the opened mode wants it (the tool
// bar and the table's contents out of the way, the dress bars and the backdrop in); entry 0
// moves it back.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"

namespace engine {
class Node;
class RectTransform;
class VerticalLayoutGroup;
}  // namespace engine

namespace hairsalon {

class ActionsController;
class CameraController;
class CameraStatsController;
class PaletteSlider;
class ToolsIndicationManager;
class TweenAnimator;

class ActionsHandler : public engine::Component {
public:
    // The salon's ActionsHandler, or null.
    static ActionsHandler* Instance() { return instance_.get(); }

    engine::Ref<TweenAnimator> toolsbarAnimator;
    engine::Ref<TweenAnimator> dressbarAnimator;
    engine::Ref<TweenAnimator> tableContentAnimator;
    engine::Ref<TweenAnimator> showerAnimator;
    engine::Ref<TweenAnimator> coinsAnimator;
    engine::Ref<TweenAnimator> finishHairstyleIndicator;
    // The photo shoot's backdrop; its tween state is 1 while the photo shoot is shown.
    engine::Ref<TweenAnimator> wallpapersAnimator;
    // The photo camera's node (with its PhotoController): active from opening the photo shoot
    // until a photo's flash has faded.
    engine::Ref<engine::Node> photoCamera;
    // A pointing hand over the camera button, shown once while the tutorial is not finished.
    engine::Ref<engine::Node> tapIndicator;
    engine::Ref<ActionsController> actionsController;
    engine::Ref<ToolsIndicationManager> toolsIndicationManager;
    engine::Ref<CameraStatsController> cameraStatsController;
    engine::Ref<CameraController> cameraController;
    engine::Ref<PaletteSlider> paletteSlider;
    engine::Ref<engine::Node> exitDressupButton;
    engine::Ref<engine::Node> doneHairstyleButton;
    engine::Ref<engine::Node> notDonePanelDoneHairstyleButton;
    engine::Ref<engine::Node> doneDressUpButton;
    // The dress bars' masks and grids, laid out when the scene starts straight in dress-up.
    std::vector<engine::Ref<engine::RectTransform>> decorationMasksTransforms;
    std::vector<engine::Ref<engine::VerticalLayoutGroup>> decorationToolbarsGrids;

    bool indicatorShown = false;
    bool dressUpOpened = false;
    bool photoshootOpened = false;

    // Seconds before the tap hint shows, and how long it stays.
    static constexpr float TAP_HINT_DELAY = 0.5f;
    static constexpr float TAP_HINT_TIME = 3.0f;
    // The straight-into-dress-up layout of the bars (reference pixels).
    static constexpr float DRESS_UP_MASK_X = 34.8f, DRESS_UP_MASK_Y = 152.7f, DRESS_UP_MASK_HEIGHT = 1591.3f;

    void OpenDressUp();
    void CloseDressUp();
    void OpenPhotoshoot();
    void ClosePhotoshoot();
    // Hides the backdrop only: the pop-up after a photo decides what follows.
    void OnlyClosePhotoshoot();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    static void Perform(const engine::Ref<TweenAnimator>& animator, int index);
    void ShowTapHint();
    void LayOutDressUpBars();
    engine::Sequence TapHint();

    engine::SequenceHandle tapHint_;
    static inline engine::Ref<ActionsHandler> instance_;
};

}  // namespace hairsalon
