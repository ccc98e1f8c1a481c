#include "engine/platform/Alert.h"

#include <SDL.h>

namespace engine {

bool Alert::Show(const std::string& title, const std::string& message) {
    // Works before the video system is started, as at start-up.
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr) == 0;
}

}  // namespace engine
