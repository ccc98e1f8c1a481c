#pragma once
// Filter: a photo filter as a coin-priced item (the buy panel shows the filter's own sample
// instead of a picture).
#include "src/decor/shop/PhotoDecoration.h"

namespace hairsalon {

class Filter : public PhotoDecoration {};

}  // namespace hairsalon
