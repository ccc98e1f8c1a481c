/*
 * Shows the selected picture and swaps in filtered versions of it on request. Start gives the same
 * texture to originalPicture and renderPicture, then starts a sequence that waits for the filter
 * cameras and switches them off. SetFilter and SetPanelFilter only pass on textures held by
 * filteredImages, and ignore an index outside that list.
 */
#include "src/decor/FiltersController.h"

#include "engine/core/Node.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RawImage.h"
#include "src/decor/FilterCamera.h"
#include "src/decor/PictureSprite.h"
#include "src/presentation/SoundsController.h"
#include "src/salon/state/SelectedPicture.h"

namespace hairsalon {

void FiltersController::Start() {
    if (engine::SpriteRenderer* o = originalPicture.get())
        PictureSprite::Show(*o, SelectedPicture::texture, originalPictureWidth);
    if (engine::RawImage* r = renderPicture.get()) r->texture = SelectedPicture::texture;
    StartSequence(SwitchOffFilterCameras());
}

bool FiltersController::AllFilterCamerasDrawn() const {
    const engine::Node* cameras = filterCameras.get();
    // With no camera node there is nothing to wait for, and true lets the sequence finish.
    if (!cameras) return true;
    for (FilterCamera* c : cameras->GetComponentsInChildren<FilterCamera>(false))
        if (!c->drawn()) return false;
    return true;
}

engine::Sequence FiltersController::SwitchOffFilterCameras() {
    co_await engine::Seconds{FILTER_CAMERAS_TIME};
    // The fixed time may be too short, since only one camera draws per frame; switching them off
    // early would leave some filters without a picture.
    if (!AllFilterCamerasDrawn()) co_await engine::Until{[this] { return AllFilterCamerasDrawn(); }};
    if (engine::Node* cameras = filterCameras.get()) cameras->SetActive(false);
    if (engine::RawImage* r = renderPicture.get()) r->node().SetActive(false);
}

void FiltersController::SetFilter(int index) {
    if (index < 0 || static_cast<size_t>(index) >= filteredImages.size()) return;
    engine::RawImage* filtered = filteredImages[static_cast<size_t>(index)].get();
    engine::SpriteRenderer* o = originalPicture.get();
    // The click sounds for any valid index, even if the image or the sprite is missing and the
    // picture stays as it was.
    if (SoundsController* s = SoundsController::Instance()) s->PlayOnce("FilterClick");
    if (filtered && o) PictureSprite::Show(*o, filtered->texture, originalPictureWidth);
}

void FiltersController::SetPanelFilter(int index) {
    if (index < 0 || static_cast<size_t>(index) >= filteredImages.size()) return;
    engine::RawImage* filtered = filteredImages[static_cast<size_t>(index)].get();
    // The panel takes the texture held at this moment; one given to the filtered image later does
    // not reach it.
    if (engine::RawImage* p = panelFilter.get(); p && filtered) p->texture = filtered->texture;
}

}  // namespace hairsalon
