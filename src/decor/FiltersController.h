#pragma once
// FiltersController: the photo-editing scene's filters. When the scene opens, the photo is
// shown for editing and to the filter cameras, which draw it through their filters into the
// filtered images; then the cameras are switched off, so the filtered images keep what they
// drew. A filter button puts its filtered picture in place of the picture being edited.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"

namespace engine {
class Node;
class RawImage;
class SpriteRenderer;
}  // namespace engine

namespace hairsalon {

class FiltersController : public engine::Component {
public:
    // Each shows the photo through one filter (drawn by a filter camera).
    std::vector<engine::Ref<engine::RawImage>> filteredImages;
    // The picture being edited: in the world, so the stickers lie on it.
    engine::Ref<engine::SpriteRenderer> originalPicture;
    // Its width in world units.
    float originalPictureWidth = 10.0f;
    // What the filter cameras see.
    engine::Ref<engine::RawImage> renderPicture;
    // The object holding the filter cameras.
    engine::Ref<engine::Node> filterCameras;
    // The buy panel's preview of a filter.
    engine::Ref<engine::RawImage> panelFilter;

    // Seconds the filter cameras run before they are switched off (they also wait for the
    // last of them to draw, on a slow device).
    static constexpr float FILTER_CAMERAS_TIME = 0.2f;

    void SetFilter(int index);
    void SetPanelFilter(int index);

    void Start() override;

private:
    engine::Sequence SwitchOffFilterCameras();
    bool AllFilterCamerasDrawn() const;
};

}  // namespace hairsalon
