#include "content/Content.h"

#include "content/characters/Abby.h"
#include "content/scenes/SalonLab.h"
#include "content/scenes/StrandLab.h"
#include "content/scenes/UILab.h"
#include "content/templates/HairTemplates.h"

namespace content {

void RegisterContent() {
    RegisterHairTemplates();
    RegisterStrandLab();
    RegisterUILab();
    RegisterAbby();
    RegisterSalonLab();
}

}  // namespace content
