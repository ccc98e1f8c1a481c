/*
 * Turns the photo camera's render target into a picture and runs the flash around it. Both public
 * captures go through Capture and hand the result to SelectedPicture. CreateTexture also raises
 * the flash, which Update fades until it switches this node off, and starts a delayed pop-up on
 * another component.
 */
#include "src/decor/PhotoController.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Rect.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "src/decor/ActionsHandler.h"
#include "src/presentation/TweenAnimator.h"
#include "src/salon/state/SelectedPicture.h"

namespace hairsalon {

namespace {
// The pop-up follows the photo even though the photo camera switches itself off when the
// flash ends: the wait runs on the salon's modes, which stay.
engine::Sequence ShowPopUpAfter(float seconds, engine::Ref<ActionsHandler> modes, engine::Ref<engine::Animator> popUp) {
    // Both objects are held as Refs and looked up after the wait, since either may have gone in
    // the meantime.
    co_await engine::Seconds{seconds};
    if (ActionsHandler* m = modes.get()) m->OnlyClosePhotoshoot();
    if (engine::Animator* p = popUp.get()) p->SetTrigger("Show");
}
}  // namespace

// A camera assigned beforehand wins over the one on this node.
void PhotoController::Awake() {
    if (!cam) cam = GetComponent<engine::Camera>();
}

// A missing panel reads as 0, so it does not block taking photos.
float PhotoController::FlashAlpha() const {
    const engine::Image* f = flashPanel.get();
    return f ? f->color.a : 0.0f;
}

void PhotoController::CreateTexture() {
    ActionsHandler* modes = actionsHandler.get();
    TweenAnimator* backdrop = modes ? modes->wallpapersAnimator.get() : nullptr;
    // A photo needs the backdrop's tween to be in state 1. Passing this test also proves modes is
    // not null, which the StartSequence call below relies on.
    if (!backdrop || backdrop->GetCurrentTweenState() != 1) return;
    // At the default speed of 1.5 per second, a full flash keeps the button refused for about 0.66
    // seconds.
    if (FlashAlpha() >= FLASH_VISIBLE) return;
    if (engine::Image* f = flashPanel.get()) {
        f->color.a = 1.0f;
        col = f->color;
    }
    texture = Capture();
    if (texture) {
        if (engine::RawImage* shown = currentPhoto.get()) {
            shown->node().SetActive(true);
            shown->texture = texture;
        }
        SelectedPicture::Set(texture);
    }
    modes->StartSequence(ShowPopUpAfter(POP_UP_DELAY, modes, photoshootPopUp));
    flash = true;
}

// A failed capture leaves the previous texture and selection in place.
void PhotoController::CreateFinalTexture() {
    if (auto picture = Capture()) {
        texture = picture;
        SelectedPicture::Set(texture);
    }
}

std::shared_ptr<engine::Texture> PhotoController::Capture() {
    engine::Camera* c = cam.get();
    engine::RenderTexture* target = c ? c->targetTexture.get() : nullptr;
    if (!target) {
        engine::Log::Error("PhotoController: the photo camera has no render target; no photo");
        return nullptr;
    }
    // Draws the camera now, so the copy shows the present scene and not whatever an earlier frame
    // left in the target.
    if (!c->Render()) return nullptr;
    auto picture = std::make_shared<engine::Texture>(target->width(), target->height());
    picture->ReadPixels(*target, {0, 0, static_cast<float>(target->width()), static_cast<float>(target->height())}, 0, 0);
    // A photo is opaque RGB, whatever the camera's background alpha.
    std::vector<uint8_t>& px = picture->mutablePixels();
    // Pixels are four bytes each with alpha last, so this touches bytes 3, 7, 11 and so on. It
    // comes before Apply so that the change is included.
    for (size_t i = 3; i < px.size(); i += 4) px[i] = 255;
    picture->Apply();
    picture->name = "Photo";
    return picture;
}

// Idle until CreateTexture sets flash.
void PhotoController::Update() {
    if (!flash) return;
    engine::Image* f = flashPanel.get();
    if (!f) return;
    if (f->color.a > 0) {
        // Stopping at 0 keeps alpha from going negative: from 0.02, a step of 0.025 gives 0. The
        // next frame then takes the other branch and switches the node off.
        f->color.a = std::max(0.0f, f->color.a - engine::Time::deltaTime() * flashSpeed);
        col = f->color;
    } else {
        flash = false;
        node().SetActive(false);
    }
}

}  // namespace hairsalon
