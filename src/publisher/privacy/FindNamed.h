#pragma once
// FindNamed: the first node of a name in a template's copy (depth first, inactive ones too),
// so a panel's behaviour finds the parts its look was built with wherever they sit.
#include <string_view>

#include "engine/core/Node.h"

namespace hairsalon {

inline engine::Node* FindNamed(engine::Node& root, std::string_view name) {
    for (int i = 0; i < root.childCount(); ++i) {
        engine::Node* child = root.GetChild(i);
        if (child->name == name) return child;
        if (engine::Node* found = FindNamed(*child, name)) return found;
    }
    return nullptr;
}

}  // namespace hairsalon
