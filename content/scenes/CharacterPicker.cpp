/*
 * Moves the globally selected character name one place along the roster and loads the given scene
 * again, so that the scene is rebuilt around the new name.
 */
#include "content/scenes/CharacterPicker.h"

#include <algorithm>

#include "content/ui/UiKit.h"
#include "engine/core/SceneManager.h"
#include "src/salon/state/CharacterRoster.h"
#include "src/salon/state/GameManager.h"

namespace content {
namespace {

// A name missing from the roster counts as index 0. The double modulo wraps both ways: with n =
// 12, stepping back from 0 gives -1 % 12 = -1, then (-1 + 12) % 12 = 11. The roster must not be
// empty, as n is the divisor.
void Step(const std::string& scene, int step) {
    const auto& names = hairsalon::CharacterRoster::Names();
    const auto it = std::find(names.begin(), names.end(), hairsalon::GameManager::selectedCharacterName);
    const int n = static_cast<int>(names.size());
    const int at = it == names.end() ? 0 : static_cast<int>(it - names.begin());
    hairsalon::GameManager::selectedCharacterName = names[static_cast<size_t>(((at + step) % n + n) % n)];
    engine::SceneManager::LoadScene(scene);
}

}  // namespace

void BuildCharacterPicker(engine::Node* canvas, const std::string& scene, const CharacterPickerLayout& layout) {
    const engine::Color32 peach{255, 196, 160, 255};
    UiButton(canvas, "PreviousCharacter", {0, 1}, layout.previous, layout.buttonSize, peach, Icon::Back,
             [scene] { Step(scene, -1); });
    UiButton(canvas, "NextCharacter", {0, 1}, layout.next, layout.buttonSize, peach, Icon::Play,
             [scene] { Step(scene, 1); });
    const float width = std::max(layout.next.x - layout.previous.x + layout.buttonSize, 200.0f);
    UiLabel(canvas, "CharacterName", hairsalon::GameManager::selectedCharacterName, {0, 1}, layout.name,
            {width, layout.nameFont * 1.6f}, layout.nameFont, layout.ink);
}

}  // namespace content
