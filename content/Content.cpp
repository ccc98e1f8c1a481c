/*
 * Gathers the program's content registration into one call. RegisterContent calls the content
 * modules' own functions in turn: hair, particle, foam and accessory templates first, then the
 * screens, then labs and characters, with the game scenes last. It keeps no state and passes
 * nothing between the steps.
 */
#include "content/Content.h"

#include "content/characters/CharacterTemplate.h"
#include "content/scenes/CharacterLab.h"
#include "content/scenes/DressUpLab.h"
#include "content/scenes/GameScenes.h"
#include "content/scenes/SalonLab.h"
#include "content/scenes/StrandLab.h"
#include "content/scenes/UILab.h"
#include "content/templates/AccessoryTemplates.h"
#include "content/templates/FoamTemplates.h"
#include "content/templates/HairTemplates.h"
#include "content/templates/ToolParticles.h"
#include "content/ui/DebugConsoleScreen.h"
#include "content/ui/PrivacyScreens.h"

namespace content {

void RegisterContent() {
    RegisterHairTemplates();
    RegisterToolParticles();
    RegisterFoamTemplates();
    RegisterAccessoryTemplates();
    RegisterPrivacyScreens();
    RegisterDebugConsole();
    RegisterStrandLab();
    RegisterUILab();
    RegisterCharacters();
    RegisterSalonLab();
    RegisterCharacterLab();
    RegisterDressUpLab();
    RegisterGameScenes();
}

}  // namespace content
