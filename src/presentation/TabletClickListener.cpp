#include "src/presentation/TabletClickListener.h"

#include "src/presentation/SoundsController.h"
#include "src/salon/ScenesManagement.h"
#include "src/salon/state/GameManager.h"

namespace hairsalon {

void TabletClickListener::ProcessClick() {
    if (GameManager::IsPointerOverUiObject()) return;
    if (auto* s = SoundsController::Instance()) s->PlayOnce("GeneralClick");
    if (auto* scenes = ScenesManagement::Instance()) scenes->LoadAnySceneAsync("GalleryScene");
}

}  // namespace hairsalon
