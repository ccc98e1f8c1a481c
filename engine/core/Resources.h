#pragma once
// Resources: the game's templates (prefabs) and shared assets, by name.
// A template is code that fills in a fresh node; instantiating wires the whole
// copy before any Awake runs, as loading a stored object would.
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/core/Vec3.h"

namespace engine {

class Node;

struct Template {
    std::string name;
    std::function<void(Node& root)> build;
};

class Resources {
public:
    static void RegisterTemplate(std::string name, std::function<void(Node& root)> build);
    // Null when there is no template with that name.
    static const Template* LoadTemplate(std::string_view name);
    // A new copy under `parent` (or a root of the active scene), named after the
    // last part of the template's name ("Characters/Abby" gives "Abby").
    static Node* Instantiate(const Template& t, Node* parent = nullptr);
    static Node* Instantiate(const Template& t, Vec3 worldPosition, Vec3 worldEuler, Node* parent = nullptr);
    // By name; null (with a log line) when missing.
    static Node* Instantiate(std::string_view name, Node* parent = nullptr);

    // Shared assets (textures, materials, clips, ...) by type and name.
    template <class T>
    static void Add(const std::string& name, std::shared_ptr<T> asset) {
        assets()[{std::type_index(typeid(T)), name}] = std::move(asset);
    }
    template <class T>
    static std::shared_ptr<T> Find(const std::string& name) {
        auto it = assets().find({std::type_index(typeid(T)), name});
        if (it == assets().end()) return nullptr;
        return std::any_cast<std::shared_ptr<T>>(it->second);
    }

    static void Clear();

private:
    using Key = std::pair<std::type_index, std::string>;
    static std::map<Key, std::any>& assets();
};

}  // namespace engine
