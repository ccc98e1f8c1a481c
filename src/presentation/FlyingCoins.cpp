/*
 * Sends a burst of coins from one UI element to another along an arc. Fly converts both ends once
 * into this element's local space and starts one FlyOne sequence per coin. Each sequence creates
 * its own node, waits its turn, moves it, destroys it and then reports the landing; flying_ is the
 * count they share.
 */
#include "src/presentation/FlyingCoins.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "src/presentation/SoundsController.h"

namespace hairsalon {

engine::Vec2 FlyingCoins::Local(const engine::RectTransform& rect) const {
    engine::Vec2 local{};
    if (auto* self = GetComponent<engine::RectTransform>()) self->ScreenToLocal(rect.ScreenCenter(), local);
    return local;
}

void FlyingCoins::Fly(int count) {
    const engine::RectTransform* from = source.get();
    const engine::RectTransform* to = target.get();
    if (!from || !to || count <= 0) return;
    // Both ends are fixed here, so an element that moves later does not bend flights already
    // launched.
    const engine::Vec2 start = Local(*from), end = Local(*to);
    for (int i = 0; i < count; ++i)
        StartSequence(FlyOne(static_cast<float>(i) * stagger, start, end, engine::Random::Range(-1.0f, 1.0f)));
}

engine::Sequence FlyingCoins::FlyOne(float delay, engine::Vec2 from, engine::Vec2 to, float sideways) {
    ++flying_;
    engine::Node* coin = engine::Node::Create("FlyingCoin", &node());
    auto* rect = coin->AddComponent<engine::RectTransform>();
    rect->sizeDelta = {coinSize, coinSize};
    auto* image = coin->AddComponent<engine::Image>();
    image->sprite = coinSprite;
    image->raycastTarget = false;
    // Each coin leaves from a slightly different spot of the pile.
    const engine::Vec2 start = from + engine::Vec2{sideways * coinSize * 0.6f, 0};
    rect->SetAnchoredPosition(start);
    // The node exists from the start but stays hidden through its delay: with a stagger of 0.08,
    // coin 3 appears after 0.24 s.
    coin->SetActive(delay <= 0);
    if (delay > 0) {
        co_await engine::Seconds{delay};
        coin->SetActive(true);
    }
    // A quadratic arc that rises first, then dives onto the counter.
    const engine::Vec2 bow = (start + to) * 0.5f + engine::Vec2{sideways * 80, arcHeight};
    float t = 0;
    while (t < flightTime) {
        t += engine::Time::deltaTime();
        const float u = std::min(t / flightTime, 1.0f);
        // Eases both ends: a quarter of the time (u = 0.25) covers only about 0.16 of the curve.
        const float e = u * u * (3 - 2 * u);
        const engine::Vec2 a = engine::Vec2::LerpUnclamped(start, bow, e);
        const engine::Vec2 b = engine::Vec2::LerpUnclamped(bow, to, e);
        rect->SetAnchoredPosition(engine::Vec2::LerpUnclamped(a, b, e));
        const float s = 1.15f - 0.55f * e;
        coin->transform().SetLocalScale({s, s, 1});
        if (u >= 1) break;
        co_await engine::NextFrame{};
    }
    engine::Destroy(coin);
    // Lowered before the callback, so onLanding sees a count without this coin.
    --flying_;
    if (auto* sounds = SoundsController::Instance(); sounds && !landingSound.empty()) sounds->PlayOneShot(landingSound);
    if (onLanding) onLanding();
}

}  // namespace hairsalon
