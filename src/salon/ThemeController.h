#pragma once
// ThemeController: one in the salon. When the salon starts it takes the quest's or
// the stored theme, starts the theme's music and dresses every themed object.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace hairsalon {

class ThemeProperties;

class ThemeController : public engine::Component {
public:
    enum class Theme : int { urban = 0, witch = 1, royal = 2, pirate = 3, mermaid = 4, alien = 5, unicorn = 6 };
    static constexpr int THEME_COUNT = 7;
    // Track names played after the scene's prefix ("Hairstyling").
    static constexpr const char* SOUND_TRACKS[THEME_COUNT] = {
        "SoundTrackUrban", "SoundTrackWitch", "SoundTrackRoyal", "SoundTrackPirate",
        "SoundTrackMermaid", "SoundTrackAlien", "SoundTrackUnicorn"};
    static constexpr const char* AMBIENCE_URBAN = "AmbienceUrban";
    // The lower-case theme names ("urban" ... "unicorn").
    static constexpr const char* THEME_NAMES[THEME_COUNT] = {"urban", "witch", "royal", "pirate",
                                                             "mermaid", "alien", "unicorn"};

    static ThemeController* Instance() { return instance_.get(); }
    // A stored number as a theme; anything out of range is urban.
    static Theme ThemeFromInt(int value);
    // The theme of a lower-case name; -1 for an unknown one.
    static int ThemeFromName(std::string_view name);

    // A theme fixed for the whole run (development, tests); -1 for none.
    static inline int themeForRun = -1;

    Theme selectedTheme = Theme::urban;
    // Called with the theme just before it is applied (the scene prepares its pictures).
    std::function<void(Theme)> onThemeChanging;
    // The scene's prefix of the soundtrack names.
    std::string soundTrackPrefix = "Hairstyling";

    // Applies a theme to every themed object of the scene, on or off.
    void ChangeTheme(int themeIndex);
    // The themed objects found by the last ChangeTheme.
    const std::vector<engine::Ref<ThemeProperties>>& themedObjects() const { return themed_; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    static void Reset();

private:
    void PlayMusic() const;
    void CollectThemedObjects();

    std::vector<engine::Ref<ThemeProperties>> themed_;
    static inline engine::Ref<ThemeController> instance_;
};

}  // namespace hairsalon
