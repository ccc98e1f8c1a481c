#pragma once
// ThemeAuthoringKeys: development keys of the salon for setting up its themes, live
// only with --authoring (beside the ThemeSelectionController it drives):
//   1 ... 7  set the theme drop-down to that theme, take it and dress the salon in it
//   K        capture every themed object's present look into the shown theme's data
#include "engine/core/Component.h"

namespace content {

class ThemeAuthoringKeys : public engine::Component {
public:
    void Update() override;
};

}  // namespace content
