#pragma once
// PersistentSingleton<T>: the rule "the first instance stays, later ones remove themselves"
// of a component that lives across scenes. The component claims it in Awake: the first
// claimant becomes the instance and its node survives scene changes; a later one removes its
// own node at once and is refused. Release in OnDestroy forgets the instance, and says so,
// only when the one releasing is the instance.
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"

namespace engine {

template <class T>
class PersistentSingleton {
public:
    T* get() const { return instance_.get(); }

    bool Claim(T& self) {
        if (instance_ && instance_.get() != &self) {
            Destroy(&self.node());
            return false;
        }
        instance_ = &self;
        SceneManager::DontDestroyOnLoad(&self.node());
        return true;
    }

    bool Release(const T& self) {
        if (instance_.get() != &self) return false;
        instance_.Reset();
        return true;
    }

private:
    Ref<T> instance_;
};

}  // namespace engine
