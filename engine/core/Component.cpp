/*
 * Connects a component's enable flag and sequences to World and SequenceScheduler, which do the
 * running. Going down, enabled_ is cleared first, then World is told, then OnDisable runs, so the
 * callback already sees isActiveAndEnabled as false. Destruction stops the component's sequences
 * before it leaves World.
 */
#include "engine/core/Component.h"

#include "engine/core/Node.h"
#include "engine/core/SequenceScheduler.h"
#include "engine/core/World.h"

namespace engine {

Component::~Component() {
    SequenceScheduler::StopAll(this);
    World::Unregister(this);
}

Transform& Component::transform() const { return node_->transform(); }

bool Component::isActiveAndEnabled() const { return enabled_ && node_->activeInHierarchy(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (enabled) {
        World::Activate(this);
    } else if (enableCalled_) {
        // Gated on enableCalled_, so a component without that mark gets no OnDisable.
        World::Disabled(this);
        OnDisable();
    }
}

SequenceHandle Component::StartSequence(Sequence sequence) {
    // Like the node it lives on, an inactive component runs nothing.
    if (!node_->activeInHierarchy()) return {};
    return SequenceScheduler::Start(this, std::move(sequence));
}

void Component::StopSequence(SequenceHandle handle) { SequenceScheduler::Stop(handle); }

void Component::StopAllSequences() { SequenceScheduler::StopAll(this); }

}  // namespace engine
