#pragma once
// SoundsController: one per scene. Collects the scene's sounds (audio sources
// named by their nodes, under a few category parents) into a name table and
// plays and stops them by name. In the salon it also takes in the seated
// character's own sounds. Every operation ignores a name it does not know.
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"

namespace hairsalon {

// Lets the name tables be searched with a string_view, so a lookup by a long
// name builds no string.
struct SoundNameHash {
    using is_transparent = void;
    size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
};
using SoundTable =
    std::unordered_map<std::string, engine::Ref<engine::AudioSource>, SoundNameHash, std::equal_to<>>;

class SoundsController : public engine::Component {
public:
    // The live controller of the present scene, or null.
    static SoundsController* Instance() { return instance_.get(); }

    // Category parents, set in the scene; any may be left empty.
    engine::Ref<engine::Node> preLoopsSoundsParent;
    engine::Ref<engine::Node> postLoopsSoundsParent;
    engine::Ref<engine::Node> toolPickupsSoundsParent;
    engine::Ref<engine::Node> toolInActionsSoundsParent;
    engine::Ref<engine::Node> soundTracksParent;
    engine::Ref<engine::Node> uiSoundsParent;
    engine::Ref<engine::Node> otherSoundsParent;

    // Seconds of a fade-in / fade-out.
    float fadeInTime = 2.0f;
    float fadeOutTime = 0.5f;
    // Reference volume of the soundtracks for the loading fade.
    float soundTracksVolume = 1.0f;

    // Tables, filled once when the controller is created (character sounds when it starts).
    const SoundTable& allSounds() const { return allSounds_; }
    const SoundTable& characterSounds() const { return characterSounds_; }
    const std::vector<engine::Ref<engine::AudioSource>>& toolInActionSounds() const { return toolInActionSounds_; }
    const std::vector<engine::Ref<engine::AudioSource>>& soundTracks() const { return soundTracks_; }

    // Plays the sound unless the game is paused (and `doNotPause` is false) or it
    // already plays; a volume below 0.1 is raised to 1 first.
    void PlayOnce(std::string_view name, bool doNotPause = false);
    // Volume 1, then the clip once more on top of whatever of it plays.
    void PlayOneShot(std::string_view name);
    // When not playing: starts at volume 0 and rises to 1 over fadeInTime.
    void PlayWithFadeIn(std::string_view name);
    // One of the sounds whose name starts with `prefix`, at random. The noisy
    // tool loops ("HairDryer…", "Shower…") stay silent while the character speaks.
    void PlayRandom(std::string_view prefix, bool fadeIn = false);
    // Plays name + "PreLoop", then the loop on the first frame the pre-loop has finished.
    void PlayWithPreLoop(std::string_view name);
    // Ends the loop with name + "PostLoop": at once, or after its current pass. A
    // loop still waiting for its pre-loop never starts: a tap shorter than the
    // pre-loop ends with the pre-loop cut off and the post-loop.
    void StopWithPostLoop(std::string_view name, bool immediate = false);
    // From the present volume to 0 over fadeOutTime, then stops.
    void StopWithFadeOut(std::string_view name);
    void StopCurrentPlayingSoundtrackWithFadeOut();
    // Called every frame while no finger is down: a loop already fading out goes
    // on with its fade, and a loop still waiting for its pre-loop is called off.
    void StopAllLoopingToolInActionSounds();
    void StopAllPosingSounds();
    // Every playing source in the scene except soundtracks and the loader loop
    // fades out over 0.6 s and stops.
    void StopAllPlayingSounds();
    // Every frame of a scene load: soundtracks at soundTracksVolume × (1 − progress)^4.
    void FadeOutSoundtracksLoader(float progress);
    // Playing soundtracks fade to `finalVolume` over 0.5 s (stopping at 0).
    void FadeOutSoundtracks(float finalVolume);

    // The sound's volume, or −1 for an unknown name.
    float Volume(std::string_view name) const;
    // The sound, or null.
    engine::AudioSource* GetAudioSource(std::string_view name) const;

    // Collects the scene's sounds again.
    void Initialize();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    static constexpr float STOP_ALL_FADE_TIME = 0.6f;
    static constexpr float SOUNDTRACK_FADE_TIME = 0.5f;
    // Volumes below this count as silenced by a fade and are raised by PlayOnce.
    static constexpr float MIN_AUDIBLE_VOLUME = 0.1f;

private:
    static inline engine::Ref<SoundsController> instance_;

    // A fade or a pre-loop hand-over running on one source. One of each kind per
    // source: a new fade takes over from the one before, a play calls off a
    // fade-out, and stopping a loop calls off its hand-over.
    struct Pending {
        engine::Ref<engine::AudioSource> source;
        engine::SequenceHandle fade;
        bool fadingOut = false;
        engine::SequenceHandle handOver;
        engine::Ref<engine::AudioSource> preLoop;
    };

    // False, with a log line, when the name is taken (an authoring error).
    bool Enter(engine::AudioSource* source, bool character);
    void CollectSceneSounds();
    void CollectCharacterSounds();
    // The sound named `name` followed by `suffix`, found without building a string.
    engine::AudioSource* GetPartner(std::string_view name, std::string_view suffix) const;
    void Fade(engine::AudioSource* source, float from, float to, float duration, bool fadeIn);
    engine::Sequence FadeVolume(engine::Ref<engine::AudioSource> source, float from, float to, double duration,
                                bool fadeIn);
    engine::Sequence LoopAfterPreLoop(engine::Ref<engine::AudioSource> preLoop, engine::Ref<engine::AudioSource> loop);
    // Plays the source, calling off a fade-out that would silence it again.
    void Play(engine::AudioSource* source);
    bool IsFadingOut(engine::AudioSource* source);
    void CancelFadeOut(engine::AudioSource* source);
    // Calls off a loop's pending start after its pre-loop; `stopPreLoop` also
    // silences the pre-loop.
    void CancelHandOver(engine::AudioSource* loop, bool stopPreLoop);
    // The entry of a source, made when `create`; finished entries are reused.
    Pending* PendingOf(engine::AudioSource* source, bool create);

    SoundTable allSounds_;
    // Names in collection order, so a random pick repeats from the same seed.
    std::vector<std::string> allSoundNames_;
    SoundTable characterSounds_;
    std::vector<Pending> pending_;
    std::vector<engine::Ref<engine::AudioSource>> toolInActionSounds_;
    std::vector<engine::Ref<engine::AudioSource>> soundTracks_;
    bool duplicate_ = false;
};

}  // namespace hairsalon
