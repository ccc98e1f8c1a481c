#pragma once
// PellimoAdsDummy: the native ad bridge of a platform without the publisher's native SDK:
// every operation does nothing, so no ad of this network ever loads.
#include "src/publisher/ads/InterfaceNativeBridge.h"

namespace hairsalon {

class PellimoAdsDummy : public InterfaceNativeBridge {};

}  // namespace hairsalon
