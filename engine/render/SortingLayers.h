#pragma once
// SortingLayers: the named sorting layers, drawn in a fixed order (earlier
// first). Defaults, back to front: Background, Default, Character, Hair,
// Foreground, UI. A layer's id never changes; "Default" has id 0.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SortingLayers {
public:
    // Appends a layer in front of all others; returns its id (the existing id when the name is known).
    static int Add(std::string_view name);
    // -1 when there is no layer of that name.
    static int IdOf(std::string_view name);
    // Empty when the id is unknown.
    static const std::string& NameOf(int id);
    // Draw position: lower ranks are drawn first. Unknown ids rank like "Default".
    static int Rank(int id);
    static int count();
    // Back to the defaults (tests).
    static void Reset();

    static constexpr int DEFAULT_ID = 0;

private:
    struct Layer {
        std::string name;
        int rank;
    };
    static std::vector<Layer>& layers();
};

}  // namespace engine
