#include "content/Content.h"

#include "content/scenes/StrandLab.h"
#include "content/templates/HairTemplates.h"

namespace content {

void RegisterContent() {
    RegisterHairTemplates();
    RegisterStrandLab();
}

}  // namespace content
