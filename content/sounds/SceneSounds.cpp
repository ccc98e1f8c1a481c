/*
 * Turns a sound layout, or the bank's list of voice lines, into nodes with one AudioSource per
 * sound. Both builders go through AddSound, which asks SoundBank for the clip and sets volume,
 * looping and output group. A clip nobody has asked for before is synthesized at that moment, so
 * the first build costs more than later ones.
 */
#include "content/sounds/SceneSounds.h"

#include "content/sounds/SoundBank.h"
#include "content/sounds/SoundLayout.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"

namespace content {
namespace {

engine::AudioSource* AddSound(engine::Node& parent, const SoundEntry& e, const char* defaultGroup) {
    engine::Node* node = engine::Node::Create(e.name, &parent);
    auto* src = node->AddComponent<engine::AudioSource>();
    // An entry without a clip name plays the clip called like itself. With one, node and clip
    // differ: the node "Brush_01" plays "Abby/Brush_01".
    const std::string& clipName = e.clip.empty() ? e.name : e.clip;
    auto clip = SoundBank::Get(clipName);
    if (!clip) engine::Log::Info("Sounds: no clip for " + clipName);
    src->SetClip(clip);
    src->SetVolume(e.volume);
    // FromClip asks by clip name, not node name, and the bank answers false for a name it does not
    // know.
    src->SetLoop(e.loop == SoundEntry::Loop::FromClip ? SoundBank::IsLoop(clipName) : e.loop == SoundEntry::Loop::Yes);
    src->SetOutputGroup(e.group.empty() ? defaultGroup : e.group);
    return src;
}

engine::Node* AddCategory(engine::Node& parent, const char* name, const std::vector<SoundEntry>& sounds,
                          const char* group) {
    engine::Node* node = engine::Node::Create(name, &parent);
    for (const SoundEntry& e : sounds) AddSound(*node, e, group);
    return node;
}

}  // namespace

SceneSoundParents BuildSceneSounds(engine::Node& parent, const SoundLayout& layout) {
    // The whole tree is wired before any source wakes.
    engine::World::Batch batch;
    SceneSoundParents p;
    p.preLoops = AddCategory(parent, "PreLoops", layout.preLoops, "Effects");
    p.postLoops = AddCategory(parent, "PostLoops", layout.postLoops, "Effects");
    p.toolPickups = AddCategory(parent, "ToolPickups", layout.toolPickups, "Effects");
    p.toolInActions = AddCategory(parent, "ToolInActions", layout.toolInActions, "Effects");
    p.soundTracks = AddCategory(parent, "SoundTracks", layout.soundTracks, "Music");
    p.ui = AddCategory(parent, "UI", layout.ui, "Effects");
    p.other = AddCategory(parent, "Other", layout.other, "Effects");
    return p;
}

engine::Node* BuildCharacterSounds(engine::Node& character) {
    engine::World::Batch batch;
    // The node's name picks the voice, so it must match a name in the bank's voice table.
    engine::Node* sounds = engine::Node::Create("Sounds", &character);
    // Named after the animations, in her own voice.
    for (const std::string& line : SoundBank::VoiceLines())
        AddSound(*sounds, SoundEntry(line, SoundBank::VoiceClip(character.name, line)), "Voice");
    return sounds;
}

}  // namespace content
