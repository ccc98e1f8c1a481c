/*
 * Picks the character with the earliest stored hairstyle moment, shows only her picture, and
 * brings the note in once enough time has passed. Start does the choosing and leaves the result in
 * earliestIndex and earliestTimestamp; Update waits on them, and the voice is looked up through
 * the same index.
 */
#include "src/salon/CharNotificationController.h"

#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "src/presentation/SoundsController.h"
#include "src/presentation/TweenAnimator.h"
#include "src/salon/HairstyleTimer.h"

namespace hairsalon {

void CharNotificationController::Start() {
    if (!texts.empty()) {
        const int shown = engine::Random::Range(0, static_cast<int>(texts.size()));
        for (size_t i = 0; i < texts.size(); ++i)
            if (engine::Node* t = texts[i].get()) t->SetActive(static_cast<int>(i) == shown);
    }
    earliestIndex = -1;
    for (size_t i = 0; i < characterImages.size(); ++i) {
        engine::Image* image = characterImages[i].get();
        if (!image) continue;
        // "0" is a time that has run out; it takes no part.
        const std::optional<double> moment = HairstyleTimer::StoredMoment(image->node().name);
        if (!moment || *moment <= 0) continue;
        // Strictly less, so on equal moments the image listed first wins.
        if (earliestIndex < 0 || *moment < earliestTimestamp) {
            earliestTimestamp = *moment;
            earliestIndex = static_cast<int>(i);
        }
    }
    // With earliestIndex still -1 no index matches, so every picture is hidden.
    for (size_t i = 0; i < characterImages.size(); ++i)
        if (engine::Image* image = characterImages[i].get())
            image->node().SetActive(static_cast<int>(i) == earliestIndex);
}

void CharNotificationController::Update() {
    if (notificationShown || earliestIndex < 0) return;
    // A stored moment of 1000 brings the note in at the first update where Now() is 1300 or more.
    if (HairstyleTimer::Now() - earliestTimestamp < NOTIFICATION_DELAY) return;
    notificationShown = true;
    if (TweenAnimator* a = animator.get()) a->PerformTween(1);
}

std::string CharNotificationController::ShownCharacter() const {
    // The index and the list are both public, so the bound is checked again before use.
    if (earliestIndex < 0 || static_cast<size_t>(earliestIndex) >= characterImages.size()) return {};
    const engine::Image* image = characterImages[static_cast<size_t>(earliestIndex)].get();
    return image ? image->node().name : std::string();
}

void CharNotificationController::PlayNotificationAppearSound() {
    const std::string name = ShownCharacter();
    if (name.empty()) return;
    if (auto* sounds = SoundsController::Instance()) sounds->PlayOneShot(name + "Notification");
}

}  // namespace hairsalon
