// Heap allocations of whole salon frames while a tool works, counted by this program's own
// operator new: a frame that allocates every time stutters on a phone once the heap fragments.
#include "bench/AllocationCounter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "content/Content.h"
#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "src/hair/ActionsController.h"
#include "src/hair/Consumable.h"
#include "src/hair/HairBehaviourController.h"
#include "src/hair/Raycaster.h"
#include "src/salon/state/GameManager.h"
#include "support/TempFolder.h"

namespace {

using engine::Input;
using engine::Vec2;
using hairsalon::HairBehaviourController;

class SalonFrames : public testing_support::TempFolder {
protected:
    void SetUp() override {
        TempFolder::SetUp();
        engine::FileSystem::SetAssetsPath(HAIRSALON_SOURCE_DIR "/assets");
        content::RegisterContent();
        hairsalon::GameManager::selectedCharacterName = "Abby";
        engine::SceneManager::LoadSceneNow("HairstylingScene");
        testing_support::StepFrames(90);  // loaded, seated, settled
        controller = HairBehaviourController::Instance();
        ASSERT_NE(controller, nullptr);
    }

    // The finger sweeps back and forth across her hair.
    static Vec2 Finger(int frame) {
        const Vec2 screen = Input::screenSize();
        const float t = static_cast<float>(frame) / 60.0f;
        return {screen.x * (0.5f + 0.1f * std::sin(t * 2.6f)), screen.y * (0.6f + 0.08f * std::sin(t * 1.7f))};
    }

    // Allocations of `frames` frames of a stroke, after as many frames of warm-up.
    uint64_t StrokeAllocations(int frames) {
        int frame = 0;
        Input::QueuePointerDown(Finger(frame));
        testing_support::StepFrame();
        for (; frame < frames; ++frame) {
            Input::QueuePointerMove(Finger(frame));
            testing_support::StepFrame();
        }
        const uint64_t before = bench_support::allocations.load();
        for (int i = 0; i < frames; ++i, ++frame) {
            Input::QueuePointerMove(Finger(frame));
            testing_support::StepFrame();
        }
        return bench_support::allocations.load() - before;
    }

    HairBehaviourController* controller = nullptr;
};

TEST_F(SalonFrames, SprayingAllocatesNothingPerFrame) {
    auto* actions = controller->GetComponent<hairsalon::ActionsController>();
    ASSERT_NE(actions, nullptr);
    actions->SetStandardAction(static_cast<int>(hairsalon::ActionsController::Action::color));
    hairsalon::Consumable* supply = controller->coloringConsumable.get();
    ASSERT_NE(supply, nullptr);
    supply->RefillFillAmount(1);
    const uint64_t allocations = StrokeAllocations(120);
    EXPECT_GT(supply->fillAmount, 0);  // it sprayed all along
    EXPECT_EQ(allocations, 0u) << "over 120 frames of spraying";
}

}  // namespace
