#pragma once
// CharacterPortraits: a picture of each character with her hair, for the selection screen's
// cards. Each sits alone far from where the scene's camera looks, her saved (or packaged)
// hair restored, is drawn once by a camera of her own and taken away again: one character
// every few frames, in the roster's order. The pictures are kept for the run.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Color32.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

namespace hairsalon {
class HairStats;
}

namespace content {

class CharacterPortraits : public engine::Component {
public:
    // Pixels across a picture (square).
    static constexpr int kSize = 320;

    // Her picture from this run; null while it is not made yet.
    static std::shared_ptr<engine::Sprite> Find(const std::string& name);
    // The colour behind each sitter (white without one).
    std::function<engine::Color32(const std::string& name)> background;
    // Called with every picture made.
    std::function<void(const std::string& name, const std::shared_ptr<engine::Sprite>& picture)> onPortrait;

    void Start() override;
    void Update() override;

private:
    void Sit(const std::string& name);
    void Draw(const std::string& name);

    int next_ = 0;        // the roster index of the next sitter
    int waited_ = 0;      // frames the sitter has sat
    engine::Ref<engine::Node> sitter_, camera_;
    engine::Ref<hairsalon::HairStats> stats_;
};

}  // namespace content
