/*
 * Hands the seat's event to the base class's ClickWithSound.
 */
#include "src/salon/SeatClickListener.h"

namespace hairsalon {

void SeatClickListener::ProcessClick() { ClickWithSound(onClick); }

}  // namespace hairsalon
