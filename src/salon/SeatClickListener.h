#pragma once
// SeatClickListener: a tap on a seat (or its box) in the salon plays the click and raises the
// seat's event, unless the tap lands on the interface.
#include "engine/ui/UiEvent.h"
#include "src/presentation/ClickListener.h"

namespace hairsalon {

class SeatClickListener : public ClickListener {
public:
    // What the tap does after its sound (the salon buys the seat, or opens it).
    engine::UiEvent<> onClick;

    void ProcessClick() override;
};

}  // namespace hairsalon
