#pragma once
// SeatsPurchaser: the salon's seats bought with coins, each with a price label of the same index.
#include <vector>

#include "engine/core/Ref.h"
#include "src/decor/shop/PurchasesController.h"

namespace engine {
class Text;
}

namespace hairsalon {

class Seat;

class SeatsPurchaser : public PurchasesController {
public:
    std::vector<engine::Ref<Seat>> seats;
    std::vector<engine::Ref<engine::Text>> priceLabels;  // one per seat, same order

    // Each seat's price on its label; bought seats open.
    void Start() override;
    // The coin purchase, then the seat opens when it is bought.
    void Buy(Purchasable* item) override;
    // Bound to a seat's box: buys that seat.
    void BuySeat(int index);

    // A bought seat: its box goes, the seat and its add-character button show.
    static void Unlock(Seat& seat);
};

}  // namespace hairsalon
