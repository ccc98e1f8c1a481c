/*
 * Holds templates and assets in two maps that are built on first use, so other files can register
 * while statics initialise. Instantiate creates a node, then runs the template's build on it
 * inside a World::Batch; the by-name form looks the template up first.
 */
#include "engine/core/Resources.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/ResetRegistry.h"
#include "engine/core/World.h"

namespace engine {
namespace {
std::map<std::string, Template, std::less<>>& templates() {
    static std::map<std::string, Template, std::less<>> t;
    return t;
}
}  // namespace

std::map<Resources::Key, std::any>& Resources::assets() {
    static std::map<Key, std::any> a;
    return a;
}

void Resources::RegisterTemplate(std::string name, std::function<void(Node& root)> build) {
    // An existing name is overwritten in place, so pointers from LoadTemplate stay valid and see
    // the new build, until Clear.
    templates()[name] = Template{name, std::move(build)};
}

const Template* Resources::LoadTemplate(std::string_view name) {
    auto it = templates().find(name);
    return it == templates().end() ? nullptr : &it->second;
}

Node* Resources::Instantiate(const Template& t, Node* parent) {
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole name is kept.
    std::string leaf = t.name.substr(t.name.rfind('/') + 1);
    World::Batch batch;
    Node* root = Node::Create(leaf, parent);
    t.build(*root);
    return root;
}

Node* Resources::Instantiate(const Template& t, Vec3 worldPosition, Vec3 worldEuler, Node* parent) {
    std::string leaf = t.name.substr(t.name.rfind('/') + 1);
    World::Batch batch;
    Node* root = Node::Create(leaf, parent);
    t.build(*root);
    // Set after build, so this pose replaces one the build gave the root, and while the batch is
    // still open.
    root->transform().SetPosition(worldPosition);
    root->transform().SetEulerAngles(worldEuler);
    return root;
}

Node* Resources::Instantiate(std::string_view name, Node* parent) {
    const Template* t = LoadTemplate(name);
    if (!t) {
        Log::Error("No template named \"" + std::string(name) + "\"");
        return nullptr;
    }
    return Instantiate(*t, parent);
}

void Resources::Clear() {
    templates().clear();
    assets().clear();
}

namespace {
const bool kResetRegistered = ResetRegistry::Register("Resources", [] { Resources::Clear(); });
}  // namespace

}  // namespace engine
