/*
 * Makes a filtered copy of the source picture and swaps it into the output image. A picture is
 * recognised by its texture id and version together, so a changed texture is drawn again and an
 * unchanged one is not.
 */
#include "src/decor/FilterCamera.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/render/Texture.h"
#include "engine/ui/RawImage.h"

namespace hairsalon {

bool FilterCamera::drawn() const {
    const engine::RawImage* s = source.get();
    const engine::Texture* t = s ? s->texture.get() : nullptr;
    // No picture counts as drawn, so nobody waits for an empty source.
    return !t || (t->id() == drawnId_ && t->version() == drawnVersion_);
}

void FilterCamera::LateUpdate() {
    engine::RawImage* out = output.get();
    const engine::RawImage* s = source.get();
    const engine::Texture* picture = s ? s->texture.get() : nullptr;
    if (!out || !picture || drawn() || lastDrawFrame_ == engine::Time::frameCount()) return;
    lastDrawFrame_ = engine::Time::frameCount();
    const int w = std::clamp(width, 1, picture->width());
    // A 1920 by 1080 picture at width 1280 gives 1080 * 1280 / 1920 = 720; the floor of 1 covers
    // very flat pictures.
    const int h = std::max(1, picture->height() * w / picture->width());
    std::shared_ptr<engine::Texture> filtered = picture->Resized(w, h);
    PhotoFilter::Apply(filter, filtered->mutablePixels(), w, h);
    filtered->Apply();
    filtered->name = "Filtered photo";
    out->texture = std::move(filtered);
    drawnId_ = picture->id();
    drawnVersion_ = picture->version();
}

}  // namespace hairsalon
