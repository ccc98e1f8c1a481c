#pragma once
// OnAdFinished: told whether the ad ran to completion (a rewarded video watched to the end).
#include <functional>

namespace hairsalon {

using OnAdFinished = std::function<void(bool completed)>;

}  // namespace hairsalon
