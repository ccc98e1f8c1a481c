#pragma once
// PhotoController: on the photo camera. The camera button takes a photo: the photo camera's
// frame (its own render target, without the interface) is copied into a picture, a white
// flash fades out at flashSpeed, and half a second later the photo shoot closes and a pop-up
// offers the photo. The picture goes to SelectedPicture, which starts its PNG encoding.
#include <memory>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"

namespace engine {
class Animator;
class Camera;
class Image;
class RawImage;
class Texture;
}  // namespace engine

namespace hairsalon {

class ActionsHandler;

class PhotoController : public engine::Component {
public:
    // White, over the whole screen; its alpha is the flash.
    engine::Ref<engine::Image> flashPanel;
    // Shows the new photo (in the pop-up).
    engine::Ref<engine::RawImage> currentPhoto;
    // Alpha per second the flash fades by.
    float flashSpeed = 1.5f;
    engine::Ref<ActionsHandler> actionsHandler;
    // The pop-up that follows a photo (trigger "Show").
    engine::Ref<engine::Animator> photoshootPopUp;
    // The photo camera, with its render target; the camera on this node when left empty.
    engine::Ref<engine::Camera> cam;
    // The flash colour being faded.
    engine::Color col{1, 1, 1, 0};
    // The last captured picture.
    std::shared_ptr<engine::Texture> texture;
    // The flash is fading.
    bool flash = false;

    // A flash at or above this alpha refuses a new photo.
    static constexpr float FLASH_VISIBLE = 0.01f;
    // Seconds from the photo to the pop-up.
    static constexpr float POP_UP_DELAY = 0.5f;

    // The camera button: takes a photo (refused outside the photo shoot and during a flash).
    void CreateTexture();
    // Captures the render target into `texture` and SelectedPicture, with no flash and nothing closed.
    void CreateFinalTexture();

    void Awake() override;
    void Update() override;

private:
    // The render target drawn now, as an opaque picture; null when it cannot be drawn.
    std::shared_ptr<engine::Texture> Capture();
    float FlashAlpha() const;
};

}  // namespace hairsalon
