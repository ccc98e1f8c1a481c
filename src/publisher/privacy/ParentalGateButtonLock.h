#pragma once
// ParentalGateButtonLock: puts the parental gate in front of the button on its object. A
// click opens the gate instead of acting; what the button does is wired to onCorrectAnswer,
// so it only happens once a grown-up has answered. onWrongAnswer and onClose hear the other
// two ways the gate ends.
#include "engine/core/Component.h"
#include "engine/ui/UiEvent.h"

namespace hairsalon {

class ParentalGateButtonLock : public engine::Component {
public:
    engine::UiEvent<> onCorrectAnswer;
    engine::UiEvent<> onWrongAnswer;
    engine::UiEvent<> onClose;

    // Opens the gate for this lock (nothing while one is open).
    void Open();
    // The button on this object opens the gate.
    void Start() override;
};

}  // namespace hairsalon
