/*
 * Moves the salon between styling, dress-up and photo shoot by running numbered tweens on the bars
 * and setting two flags, dressUpOpened and photoshootOpened. Start hands other controllers small
 * functions that read these flags, so styling and zoom follow the mode without being told of each
 * change. It may also open a mode at once, as GameManager's selection asks. The photo shoot can
 * start a timed tap hint, which Update cuts short on a press.
 */
#include "src/decor/ActionsHandler.h"

#include "engine/core/Node.h"
#include "engine/core/SequenceScheduler.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "src/hair/ActionsController.h"
#include "src/hair/HairBehaviourController.h"
#include "src/hair/HairStats.h"
#include "src/hair/PaletteSlider.h"
#include "src/hair/ToolsIndicationManager.h"
#include "src/presentation/CameraController.h"
#include "src/presentation/CameraStatsController.h"
#include "src/presentation/SoundsController.h"
#include "src/presentation/TweenAnimator.h"
#include "src/publisher/storage/SavedData.h"
#include "src/salon/state/GameManager.h"

namespace hairsalon {

namespace {
void Play(const char* sound) {
    if (SoundsController* s = SoundsController::Instance()) s->PlayOnce(sound);
}
void SetActive(const engine::Ref<engine::Node>& node, bool active) {
    if (engine::Node* n = node.get()) n->SetActive(active);
}
}  // namespace

void ActionsHandler::Awake() { instance_ = this; }

void ActionsHandler::OnDestroy() {
    // Clears the instance only if it is still this one, so a handler that woke later is not lost
    // when an older one goes.
    if (instance_.get() == this) instance_.Reset();
}

void ActionsHandler::Start() {
    // The modes hold styling still and tell the zoom when it may run.
    engine::Ref<ActionsHandler> self(this);
    // The function is stored in another component, so it captures a Ref and tests it before
    // reading the flags; without a handler it answers false.
    if (ActionsController* a = actionsController.get())
        if (HairBehaviourController* h = a->hairBehaviourController.get())
            h->stylingHeld = [self] { return self && (self->dressUpOpened || self->photoshootOpened); };
    if (CameraController* c = cameraController.get())
        c->photoshootOpened = [self] { return self && self->photoshootOpened; };
    // Fills in the head only where none was set, so one assigned beforehand stays.
    if (CameraController* c = cameraController.get(); c && !c->head) c->head = HairStats::head;
    // The photo shoot wins when both selections are set.
    if (GameManager::photoshootSelected) {
        OpenPhotoshoot();
    } else if (GameManager::dressupSelected) {
        // Starting straight in dress-up swaps the exit and hairstyle buttons for the dress-up done
        // button, and lays out the bars before they slide in.
        SetActive(exitDressupButton, false);
        SetActive(doneHairstyleButton, false);
        SetActive(notDonePanelDoneHairstyleButton, false);
        SetActive(doneDressUpButton, true);
        LayOutDressUpBars();
        OpenDressUp();
    }
}

// A missing animator is skipped, so the mode still switches when a bar is absent.
void ActionsHandler::Perform(const engine::Ref<TweenAnimator>& animator, int index) {
    if (TweenAnimator* a = animator.get()) a->PerformTween(index);
}

void ActionsHandler::OpenDressUp() {
    Play("DressUpRollIn");
    Perform(toolsbarAnimator, 1);
    Perform(dressbarAnimator, 1);
    Perform(tableContentAnimator, 1);
    if (ActionsController* a = actionsController.get()) a->SetStandardAction(0);
    if (CameraStatsController* c = cameraStatsController.get()) c->SetDressUpStats();
    // Decorations are pinched and turned with two fingers, which needs multi-touch; CloseDressUp
    // turns it off again.
    engine::Input::SetMultiTouchEnabled(true);
    if (PaletteSlider* p = paletteSlider.get()) p->SlidePaletteOut(true);
    dressUpOpened = true;
}

void ActionsHandler::CloseDressUp() {
    Perform(toolsbarAnimator, 0);
    Perform(dressbarAnimator, 0);
    Perform(tableContentAnimator, 0);
    if (CameraStatsController* c = cameraStatsController.get()) c->SetHairstylingStats();
    engine::Input::SetMultiTouchEnabled(false);
    dressUpOpened = false;
}

void ActionsHandler::OpenPhotoshoot() {
    SetActive(photoCamera, true);
    Play("PhotoshootShow");
    Perform(wallpapersAnimator, 1);
    Perform(tableContentAnimator, 1);
    // The shower goes to entry 0 while the other bars go to entry 1, and ClosePhotoshoot does not
    // move it.
    Perform(showerAnimator, 0);
    Perform(toolsbarAnimator, 1);
    Perform(finishHairstyleIndicator, 1);
    ShowTapHint();
    Perform(coinsAnimator, 1);
    if (ActionsController* a = actionsController.get()) a->SetNoAction();
    photoshootOpened = true;
}

void ActionsHandler::ClosePhotoshoot() {
    Perform(tableContentAnimator, 0);
    Perform(wallpapersAnimator, 0);
    Perform(toolsbarAnimator, 0);
    if (ToolsIndicationManager* t = toolsIndicationManager.get()) t->EnableCategory(0);
    Perform(coinsAnimator, 0);
    Perform(finishHairstyleIndicator, 0);
    if (CameraController* c = cameraController.get()) c->ResetCameraStats();
    photoshootOpened = false;
}

// The tool bar, table contents, coins and camera framing stay as the photo shoot left them.
// Clearing the flag still ends the hold on styling, unless dress-up is open.
void ActionsHandler::OnlyClosePhotoshoot() {
    Perform(wallpapersAnimator, 0);
    photoshootOpened = false;
}

void ActionsHandler::ShowTapHint() {
    if (SavedData::GetInt("finished_tutorial", 0) > 0 || indicatorShown || !tapIndicator) return;
    // Set before the sequence starts and not cleared here, so reopening the photo shoot does not
    // show the hint again.
    indicatorShown = true;
    tapHint_ = StartSequence(TapHint());
}

// The hand appears 0.5 s after the start and disappears at 3.5 s.
engine::Sequence ActionsHandler::TapHint() {
    co_await engine::Seconds{TAP_HINT_DELAY};
    SetActive(tapIndicator, true);
    co_await engine::Seconds{TAP_HINT_TIME};
    SetActive(tapIndicator, false);
}

void ActionsHandler::Update() {
    // Any press while the hint is pending ends it.
    if (tapHint_ && engine::Input::GetMouseButtonDown(0) && engine::SequenceScheduler::IsRunning(tapHint_)) {
        StopSequence(tapHint_);
        tapHint_ = {};
        // A stopped sequence does not reach its own last step, so the hand is hidden here. A press
        // within the first 0.5 s keeps it from appearing at all.
        SetActive(tapIndicator, false);
    }
}

void ActionsHandler::LayOutDressUpBars() {
    for (const auto& mask : decorationMasksTransforms) {
        engine::RectTransform* r = mask.get();
        if (!r) continue;
        r->transform().SetLocalPosition({DRESS_UP_MASK_X, DRESS_UP_MASK_Y, 0});
        // Only the height is set; the width stays as the scene has it.
        r->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, DRESS_UP_MASK_HEIGHT);
    }
    // Top and bottom paddings of the first three grids.
    constexpr float kPaddings[3][2] = {{-200, 150}, {0, 200}, {-100, 250}};
    // Stops at the shorter of the list and the table: with two grids only the first two rows are
    // used, and a fourth grid keeps its own padding. The first grid gets top -200 and bottom 150.
    for (size_t i = 0; i < decorationToolbarsGrids.size() && i < 3; ++i) {
        engine::VerticalLayoutGroup* g = decorationToolbarsGrids[i].get();
        if (!g) continue;
        g->padding.top = kPaddings[i][0];
        g->padding.bottom = kPaddings[i][1];
    }
}

}  // namespace hairsalon
