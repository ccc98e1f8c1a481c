#pragma once
// PlayerControllerWrapper: the wallet for buttons, and two press counters.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace hairsalon {

class PlayerControllerWrapper : public engine::Component {
public:
    engine::Ref<engine::Text> adCoinsText;
    int addMoneyClickAmount = 0;
    int enteredCharSelectionClickAmount = 0;

    void GetMoneyForAd();
    void GiveMoneyAsReward(int amount);
    void IncrementAddMoneyClickAmount();
    void IncrementEnterCharSelectionClickAmount();
    void Start() override;
};

}  // namespace hairsalon
