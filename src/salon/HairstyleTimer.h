#pragma once
// HairstyleTimer: on a character's button of the selection screen, the time since her last
// hairstyle was made: the button fills up over `timeToLoadHairstyle` and a clock counts down
// what is left ("01:00:00", then "59:59"). It only shows the time: her button plays at once
// whatever it says. A finished wish stores the moment (StoreHairstyleMade); the moment is
// kept under "time_since_<Name>_hairstyle_was_made" as local seconds since 0001-01-01, and
// "0" once it has run out.
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine

namespace hairsalon {

class HairstyleTimer : public engine::Component {
public:
    // Seconds an ad takes off the time left.
    static constexpr double SKIP_FOR_AD = 300;

    std::string charName;
    float timeToLoadHairstyle = 300;
    engine::Ref<engine::Node> timerObject;
    engine::Ref<engine::Text> timerText;
    engine::Ref<engine::Image> hairstyleButtonImage;
    // The stored moment; 0 when run out, -1 when none was ever stored.
    double timeSinceHairstyleWasMade = -1;

    static std::string Key(const std::string& name);
    // Now, as local seconds since 0001-01-01 00:00:00.
    static double Now();
    // The stored moment of the character's last hairstyle; none when missing or unreadable.
    static std::optional<double> StoredMoment(const std::string& name);
    // Her hairstyle was made now.
    static void StoreHairstyleMade(const std::string& name);
    // "HH:MM:SS" while a whole hour is left, else "MM:SS".
    static std::string FormatRemaining(double remainingSeconds);

    void SkipTimeForAd();
    void OnSkipTimeAdFinished(bool completed);
    // Writes the moment (or "0") and saves the store.
    void SaveData();

    void Start() override;
    void Update() override;

private:
    void ShowRunOut();
};

}  // namespace hairsalon
