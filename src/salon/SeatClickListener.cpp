#include "src/salon/SeatClickListener.h"

#include "src/presentation/SoundsController.h"
#include "src/salon/state/GameManager.h"

namespace hairsalon {

void SeatClickListener::ProcessClick() {
    if (GameManager::IsPointerOverUiObject()) return;
    if (auto* sounds = SoundsController::Instance()) sounds->PlayOnce("GeneralClick");
    onClick.Invoke();
}

}  // namespace hairsalon
