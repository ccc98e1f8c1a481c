#pragma once
// CharPurchaser: the selection screen's characters bought with coins. When it starts and after
// every purchase, a bought character closes her purchase panel and loses her buy button.
#include <vector>

#include "engine/core/Ref.h"
#include "src/decor/shop/PurchasesController.h"

namespace hairsalon {

class CharPurchaser : public PurchasesController {
public:
    std::vector<engine::Ref<Purchasable>> characters;  // each a CharPurchasable

    void Start() override;
    void Buy(Purchasable* item) override;

private:
    void ShowBought();
};

}  // namespace hairsalon
