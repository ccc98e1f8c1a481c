#include "src/presentation/TabletClickListener.h"

#include "src/presentation/SoundsController.h"
#include "src/salon/state/GameManager.h"

namespace hairsalon {

void TabletClickListener::ProcessClick() {
    if (GameManager::IsPointerOverUiObject()) return;
    if (auto* s = SoundsController::Instance()) s->PlayOnce("GeneralClick");
    clickEvent.Invoke();
}

}  // namespace hairsalon
