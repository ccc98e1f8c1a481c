/*
 * Adds a named audio source to a prop, routed to the effects group.
 */
#include "content/props/PropSound.h"

#include "content/sounds/SoundBank.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Node.h"

namespace content {

engine::AudioSource* AddPropSound(engine::Node& prop, const std::string& name, const std::string& clip) {
    engine::Node* parent = prop.FindChild("PropSounds");
    // The first sound creates the shared parent, and later calls for the same prop find it again.
    if (!parent) parent = engine::Node::Create("PropSounds", &prop);
    auto* s = engine::Node::Create(name, parent)->AddComponent<engine::AudioSource>();
    s->SetClip(SoundBank::Get(clip));
    s->SetOutputGroup("Effects");
    return s;
}

}  // namespace content
