/*
 * Delivers a named message to the MessageReceiver components on active root nodes whose name
 * matches, in the active and then the persistent scene. Targets are held as Ref, and each is
 * looked up again just before its call.
 */
#include "engine/core/Messages.h"

#include <vector>

#include "engine/core/MessageReceiver.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"

namespace engine {

bool Messages::Send(std::string_view object_name, std::string_view method, const std::string& data) {
    // Receivers first, then the calls: a receiver may change the tree it was found in.
    std::vector<Ref<Component>> receivers;
    for (Scene* scene : {&SceneManager::ActiveScene(), &SceneManager::PersistentScene()}) {
        for (int i = 0; i < scene->rootCount(); ++i) {
            Node* root = scene->GetRoot(i);
            if (root->name != object_name || !root->activeInHierarchy()) continue;
            for (const auto& component : root->components())
                if (dynamic_cast<MessageReceiver*>(component.get())) receivers.emplace_back(component.get());
        }
    }
    bool heard = false;
    // OnMessage stands left of the ||, so later receivers are still called after one has answered
    // true.
    for (const Ref<Component>& ref : receivers)
        if (Component* c = ref.get()) heard = dynamic_cast<MessageReceiver*>(c)->OnMessage(method, data) || heard;
    return heard;
}

}  // namespace engine
