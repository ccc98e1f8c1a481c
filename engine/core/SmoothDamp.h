#pragma once
// SmoothDamp: a critically damped spring from `current` towards `target`.
#include <algorithm>

namespace engine {

// `velocity` carries the spring's speed between calls; `smoothTime` is roughly the
// seconds it takes to arrive. Never overshoots: on arrival the speed is zero.
inline float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    const float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float next = target + (change + temp) * e;
    if ((target - current > 0.0f) == (next > target)) {
        next = target;
        velocity = 0;
    }
    return next;
}

}  // namespace engine
