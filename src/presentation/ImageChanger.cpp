/*
 * Copies sprite, scale and rotation from changedImage onto imageToChange, and does nothing unless
 * both are set.
 */
#include "src/presentation/ImageChanger.h"

#include "engine/core/Node.h"
#include "engine/ui/Image.h"

namespace hairsalon {

void ImageChanger::ChangeImage() {
    engine::Image* to = imageToChange.get();
    engine::Image* from = changedImage.get();
    if (!to || !from) return;
    to->sprite = from->sprite;
    // Comes after the sprite, whose size it takes.
    to->SetNativeSize();
    to->transform().SetLocalScale(from->transform().localScale());
    to->transform().SetLocalEulerAngles(from->transform().localEulerAngles());
}

}  // namespace hairsalon
