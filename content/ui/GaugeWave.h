#pragma once
// GaugeWave: the moving crest on a supply gauge's liquid. It rides at the level the
// gauge's fill image shows ("_FillAmount") and slides its picture along by the
// gauge's "_WaveOffset", so the liquid seems to slosh while it fills or drains.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class RawImage;
}  // namespace engine

namespace content {

class GaugeWave : public engine::Component {
public:
    engine::Ref<engine::Image> fill;
    engine::Ref<engine::RawImage> crest;

    void LateUpdate() override;
};

}  // namespace content
