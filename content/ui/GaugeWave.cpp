/*
 * Each frame copies the fill image's level and its material's wave offset to the crest, and does
 * nothing while either reference is empty.
 */
#include "content/ui/GaugeWave.h"

#include "engine/core/Node.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "src/hair/Refillable.h"

namespace content {

void GaugeWave::LateUpdate() {
    engine::Image* image = fill.get();
    engine::RawImage* wave = crest.get();
    if (!image || !wave) return;
    const auto& m = image->sharedMaterial();
    const float level = image->effectiveFillAmount();
    const float offset = m ? m->GetFloat(hairsalon::Refillable::WAVE_OFFSET) : 0.0f;
    // No crest on an empty or brim-full gauge.
    const bool shown = level > 0.02f && level < 0.98f;
    wave->color.a = shown ? 1.0f : 0.0f;
    const float height = image->rectTransform()->size().y;
    auto* rt = wave->rectTransform();
    // Measured from the fill's centre: height 200, level 0.75 and a crest 20 high give -100 + 150
    // + 10 = 60, which rests the crest on the surface.
    rt->SetAnchoredPosition({0, -height * 0.5f + level * height + rt->size().y * 0.5f});
    wave->uvRect = {offset, 0, 1, 1};
}

}  // namespace content
