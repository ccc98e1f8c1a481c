/*
 * Writes the local scale on enable and on request, so re-enabling overrides a requested scale.
 */
#include "src/presentation/ScaleChanger.h"

#include "engine/core/Transform.h"

namespace hairsalon {

void ScaleChanger::OnEnable() { transform().SetLocalScale(onEnableScale); }

void ScaleChanger::ChangeScaleTo(engine::Vec3 scale) { transform().SetLocalScale(scale); }

}  // namespace hairsalon
