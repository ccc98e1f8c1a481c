/*
 * Hands the tablet's click event to the base class's ClickWithSound.
 */
#include "src/presentation/TabletClickListener.h"


namespace hairsalon {

void TabletClickListener::ProcessClick() { ClickWithSound(clickEvent); }

}  // namespace hairsalon
