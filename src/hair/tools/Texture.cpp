// The texture tools: give the picked strands another hair picture and dry the scalp. One tool of
// HairBehaviourController, whose type spans the files of this folder.
#include "src/hair/HairBehaviourController.h"

#include "engine/core/Node.h"
#include "engine/render/ParticleSystem.h"
#include "src/hair/HairCreator.h"
#include "src/hair/HairPointIndex.h"
#include "src/hair/Raycaster.h"
#include "src/hair/tools/StylingHelpers.h"

namespace hairsalon {

using namespace styling;

engine::Sequence HairBehaviourController::MakeScalpDry(float duration) {
    const Color32 start = ScalpTint();
    float t = 0;
    while (t < duration) {
        co_await engine::EndOfFrame{};
        t += Time::deltaTime();
        SetScalpTint(Color32::Lerp(start, dryHairColor, t / duration));
    }
}

void HairBehaviourController::ChangeHairAppearance(int textureType) {
    auto& picked = Raycaster::closestPoints;
    if (Input::GetMouseButtonDown(0)) {
        PlayReaction("Styling", 1, 3, false);
        StopInertia();
    }
    if (Input::GetMouseButton(0) && canAct) {
        for (int p : picked.points()) {
            HairCreator* hc = HairPointIndex::StrandOf(p);
            // A strand whose material is fading takes no new one.
            if (!hc || hc->isInteracting) continue;
            currentHc = hc;
            for (const auto& ref : hc->particleSystems) {
                engine::ParticleSystem* ps = ref.get();
                if (!ps || ps->isPlaying() || !(ps->node().transform().lossyScale().x > 0)) continue;
                ps->Play(false);
                if (auto* sounds = Sounds()) sounds->PlayOnce("TexturerInAction");
            }
            hc->chosenTextureType = textureType;
            // One scalp drying at a time (it lasts a second).
            if (scalpDryStarted_ < 0 || Time::time() - scalpDryStarted_ >= 1.0) {
                scalpDryStarted_ = Time::time();
                StopSequence(scalpDrying_);
                scalpDrying_ = StartSequence(MakeScalpDry(1));
            }
            if (!hc->changed) hc->StartSequence(hc->ChangeMaterial(TEXTURE_FADE_OUT, TEXTURE_FADE_IN, hc->ChosenMaterial()));
            RemoveFoam(true, true);
            followTarget = true;
        }
    }
    picked.Clear();
}

}  // namespace hairsalon
