#pragma once
// FilterCamera: looks at a picture (its source image) and shows it through one filter in its
// output image, the way a camera with an effect would. It draws once for every new picture
// it sees, at its own size; only one filter camera of the scene draws in a frame, so opening
// the photo-editing scene spreads the filters over a few frames instead of one long one.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "src/decor/PhotoFilter.h"

namespace engine {
class RawImage;
}

namespace hairsalon {

class FilterCamera : public engine::Component {
public:
    engine::Ref<engine::RawImage> source;
    engine::Ref<engine::RawImage> output;
    PhotoFilter::Kind filter = PhotoFilter::Kind::Warm;
    // Width of the filtered picture in pixels; its height keeps the source's aspect.
    int width = 1280;

    // Whether the present source picture has been drawn.
    bool drawn() const;

    void LateUpdate() override;

private:
    uint64_t drawnId_ = 0, drawnVersion_ = 0;
    static inline int64_t lastDrawFrame_ = -1;
};

}  // namespace hairsalon
