#pragma once
// TextAsset: a text packed with the game (generated data such as skeletons), kept in
// Resources under its file name.
#include <string>

namespace engine {

struct TextAsset {
    std::string text;
};

}  // namespace engine
