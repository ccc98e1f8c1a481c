/*
 * Shows how far the wait since a character's last hairstyle has come, as a filling button and a
 * countdown. The moment is stored as text in the saved data, read once in Start and compared with
 * Now on each Update. A moment of 0 or below means there is nothing to wait for. When the wait
 * ends, Update sets the moment to 0 and saves it; a watched ad moves the moment back in time.
 */
#include "src/salon/HairstyleTimer.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <ctime>

#include "engine/core/Node.h"
#include "engine/platform/Device.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/publisher/ads/AdLocation.h"
#include "src/publisher/ads/AdServices.h"
#include "src/publisher/storage/SavedData.h"
#include "src/salon/state/GameManager.h"

namespace hairsalon {
namespace {

// Seconds from 0001-01-01 to 1970-01-01.
constexpr double kEpochFromYearOne = 62135596800.0;

// Writes the shortest text that reads back as the same double, with a point as the decimal sign in
// every locale, which is what from_chars in StoredMoment expects.
std::string Invariant(double value) {
    if (value == 0) return "0";
    char text[32];
    auto [end, ec] = std::to_chars(text, text + sizeof(text), value);
    return ec == std::errc{} ? std::string(text, end) : "0";
}

}  // namespace

std::string HairstyleTimer::Key(const std::string& name) { return "time_since_" + name + "_hairstyle_was_made"; }

double HairstyleTimer::Now() {
    const auto now = engine::Device::now();
    const double unix = std::chrono::duration<double>(now.time_since_epoch()).count();
    const std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    // The offset is in seconds east of UTC, 7200 for UTC+2. If the local time cannot be found, UTC
    // is used.
    const long offset = localtime_r(&t, &local) ? local.tm_gmtoff : 0;
    return unix + static_cast<double>(offset) + kEpochFromYearOne;
}

std::optional<double> HairstyleTimer::StoredMoment(const std::string& name) {
    const std::optional<std::string> text = SavedData::FindString(Key(name));
    if (!text) return std::nullopt;
    double value = 0;
    auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), value);
    // The whole text has to be one finite number: "12abc", "inf" and an empty text all count as no
    // moment.
    if (ec != std::errc{} || end != text->data() + text->size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

void HairstyleTimer::StoreHairstyleMade(const std::string& name) { SavedData::SetString(Key(name), Invariant(Now())); }

std::string HairstyleTimer::FormatRemaining(double remainingSeconds) {
    const double remaining = std::max(remainingSeconds, 0.0);
    // Seconds beyond the full hours: 3725.9 leaves 125, which with the 1 hour makes "01:02:05".
    // Fractions are cut off, not rounded.
    const long long whole = static_cast<long long>(std::fmod(remaining, 3600.0));
    const long long hours = static_cast<long long>(remaining / 3600.0);
    const long long minutes = whole / 60, seconds = whole % 60;
    auto two = [](long long v) { return (v < 10 ? "0" : "") + std::to_string(v); };
    return (hours >= 1 ? two(hours) + ":" : std::string()) + two(minutes) + ":" + two(seconds);
}

void HairstyleTimer::Start() {
    timeSinceHairstyleWasMade = StoredMoment(charName).value_or(-1);
    // Covers both a moment that has run out (0) and one never stored (-1).
    if (timeSinceHairstyleWasMade <= 0) ShowRunOut();
}

void HairstyleTimer::ShowRunOut() {
    if (engine::Node* timer = timerObject.get()) timer->SetActive(false);
    if (engine::Image* fill = hairstyleButtonImage.get()) fill->fillAmount = 1;
}

void HairstyleTimer::Update() {
    if (timeSinceHairstyleWasMade <= 0) {
        ShowRunOut();
        return;
    }
    // A clock set back before the stored moment counts as no time passed, never as more time left.
    const double elapsed = std::max(Now() - timeSinceHairstyleWasMade, 0.0);
    const double length = std::max(static_cast<double>(timeToLoadHairstyle), 0.0);
    // With 75 of 300 seconds gone the fill is 0.25 and the clock shows "03:45". A length of 0 or
    // less counts as full at once.
    const float fill = length > 0 ? static_cast<float>(std::clamp(elapsed / length, 0.0, 1.0)) : 1.0f;
    if (engine::Image* image = hairstyleButtonImage.get()) image->fillAmount = fill;
    if (fill >= 1) {
        // With the moment at 0 the next Update takes the early return, so this save happens once
        // for each wait.
        timeSinceHairstyleWasMade = 0;
        SaveData();
        ShowRunOut();
        return;
    }
    if (engine::Node* timer = timerObject.get()) timer->SetActive(true);
    if (engine::Text* text = timerText.get()) {
        const std::string shown = FormatRemaining(length - elapsed);
        // The text changes about once a second, so it is not assigned again on every frame.
        if (text->text != shown) text->text = shown;
    }
}

void HairstyleTimer::SaveData() {
    // The -1 of a moment never stored is written as "0".
    SavedData::SetString(Key(charName), Invariant(std::max(timeSinceHairstyleWasMade, 0.0)));
    SavedData::Save();
}

void HairstyleTimer::SkipTimeForAd() {
    // The ad may end after this component is gone; the reference then yields null and the callback
    // does nothing.
    engine::Ref<HairstyleTimer> self(this);
    AdServices::ShowAd(AdLocation::KEYWORD_REWARD_COINS, [self](bool completed) {
        if (HairstyleTimer* t = self.get()) t->OnSkipTimeAdFinished(completed);
    });
}

void HairstyleTimer::OnSkipTimeAdFinished(bool completed) {
    if (!completed) return;
    GameManager::RewardedAdWatched();
    // An earlier moment means more time gone: 100 of 600 seconds become 400. The next Update shows
    // it, or ends the wait if nothing is left.
    if (timeSinceHairstyleWasMade > 0) timeSinceHairstyleWasMade -= SKIP_FOR_AD;
    SaveData();
}

}  // namespace hairsalon
