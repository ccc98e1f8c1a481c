/*
 * Labels the seats with their prices and opens those already bought. A purchase by index or by
 * item goes through the base class's Buy.
 */
#include "src/salon/SeatsPurchaser.h"

#include <string>

#include "engine/core/Node.h"
#include "engine/ui/Text.h"
#include "src/salon/Seat.h"

namespace hairsalon {

void SeatsPurchaser::Start() {
    for (size_t i = 0; i < seats.size(); ++i) {
        Seat* seat = seats[i].get();
        if (!seat) continue;
        // There may be fewer labels than seats.
        if (i < priceLabels.size())
            if (engine::Text* label = priceLabels[i].get()) label->text = std::to_string(seat->price);
        if (seat->IsBought()) Unlock(*seat);
    }
}

void SeatsPurchaser::Buy(Purchasable* item) {
    // Null, or an item that is not a Seat, gives null here and is ignored.
    auto* seat = dynamic_cast<Seat*>(item);
    if (!seat) return;
    PurchasesController::Buy(seat);
    // The seat itself tells whether the purchase went through.
    if (seat->IsBought()) Unlock(*seat);
}

void SeatsPurchaser::BuySeat(int index) {
    if (index >= 0 && index < static_cast<int>(seats.size())) Buy(seats[static_cast<size_t>(index)].get());
}

void SeatsPurchaser::Unlock(Seat& seat) {
    if (engine::Node* box = seat.seatBox.get()) box->SetActive(false);
    seat.node().SetActive(true);
    if (engine::Node* button = seat.addCharButton.get()) button->SetActive(true);
}

}  // namespace hairsalon
