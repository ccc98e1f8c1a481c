#pragma once
// BackNavigation: the way back, on every screen of the game. It keeps the path of
// screens the player came by (each screen on it once, so it never loops), and Back
// goes one screen back along it: the back buttons call it, and so do Escape and a
// phone's back key. On the main menu, the root of every path, Back asks before
// quitting instead (onBackAtRoot). Opened without a path (a development start in a
// scene), Back leads to the main menu.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace hairsalon {

class BackNavigation : public engine::Component {
public:
    // Keys that mean "back": the desktop's Escape and Android's back key (SDL key names).
    static constexpr std::string_view ESCAPE_KEY = "Escape";
    static constexpr std::string_view BACK_KEY = "AC Back";

    // On the main menu: what Back does there (the scene shows its quit question).
    std::function<void()> onBackAtRoot;

    // One screen back; on the main menu, onBackAtRoot. Ignored while a scene is loading.
    void Back();

    // The screens of the path, oldest first; the present one last.
    static const std::vector<std::string>& path() { return path_; }
    // Enters a screen into the path: a step back when it is the one before, else a step forward.
    static void Visit(std::string_view scene);
    // The screen Back leads to from the present one ("" on the main menu).
    static std::string PreviousScreen();
    static bool IsMainMenu(std::string_view scene);
    static void Reset() { path_.clear(); }

    void Start() override;
    void Update() override;

private:
    static inline std::vector<std::string> path_;
};

}  // namespace hairsalon
