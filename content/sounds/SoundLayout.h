#pragma once
// SoundLayout: which sounds a scene holds, by category. BuildSceneSounds turns
// it into nodes: one child per category under the scene's sound root, one
// AudioSource node per sound, named as the sound.
#include <string>
#include <vector>

namespace content {

struct SoundEntry {
    // The node's name: what the game plays it by.
    std::string name;
    // The bank's clip; empty means `name`.
    std::string clip;
    // Loops by default when the bank's clip is a loop.
    enum class Loop { FromClip, Yes, No } loop = Loop::FromClip;
    float volume = 1.0f;
    // Mixer group; empty picks one by category.
    std::string group;

    SoundEntry(const char* n) : name(n) {}
    SoundEntry(std::string n) : name(std::move(n)) {}
    SoundEntry(std::string n, std::string c) : name(std::move(n)), clip(std::move(c)) {}
};

struct SoundLayout {
    std::vector<SoundEntry> preLoops;
    std::vector<SoundEntry> postLoops;
    std::vector<SoundEntry> toolPickups;
    std::vector<SoundEntry> toolInActions;
    std::vector<SoundEntry> soundTracks;
    std::vector<SoundEntry> ui;
    std::vector<SoundEntry> other;

    // The salon: every tool sound, the win screen and the seven theme soundtracks
    // named `soundTrackPrefix` + "SoundTrack" + theme ("Hairstyling" gives
    // "HairstylingSoundTrackUrban"), plus "AmbienceUrban".
    static SoundLayout Salon(const std::string& soundTrackPrefix);
    // The album: the gallery soundtracks and page swipes, photo and UI sounds.
    static SoundLayout Gallery();
    // Menus, map and the loading screen: UI sounds, the theme soundtracks and "LoaderScissorsLoop".
    static SoundLayout Menu(const std::string& soundTrackPrefix);
};

}  // namespace content
