#pragma once
// SoundBank: every sound clip of the game, synthesized on first use and kept
// for the run. Each clip is registered as an engine::AudioClip resource under
// its sound name when it is made.
#include <memory>
#include <string>
#include <vector>

namespace engine {
class AudioClip;
}

namespace content {

class SoundBank {
public:
    // The seven theme words, in theme order.
    static const std::vector<std::string>& Themes();
    // The twelve character names (for "<Name>Notification").
    static const std::vector<std::string>& CharacterNames();
    // The lines a character speaks, named after her animations ("Brush_01").
    static const std::vector<std::string>& VoiceLines();
    // The clip of a line in a character's voice ("Abby/Brush_01").
    static std::string VoiceClip(const std::string& character, const std::string& line);
    // Every sound name the bank can make.
    static const std::vector<std::string>& Names();
    // Whether the bank can make that sound.
    static bool Has(const std::string& name);
    // The clip of that name, made once per run; null for a name the bank does not know.
    static std::shared_ptr<engine::AudioClip> Get(const std::string& name);
    // Makes and registers every clip at once (start-up, tools).
    static void RegisterAll();
    // Clips whose sources should loop (tool loops, soundtracks, ambience).
    static bool IsLoop(const std::string& name);
};

}  // namespace content
