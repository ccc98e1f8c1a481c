#pragma once
// DressUpController: one per salon scene. The dress-up mode calls it to change the
// character's costume or hand-held item, and it lights the selection markers of the
// item bars and the category tabs.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Node;
}

namespace hairsalon {

class DressUpLoader;

class DressUpController : public engine::Component {
public:
    using Nodes = std::vector<engine::Ref<engine::Node>>;

    static DressUpController* Instance() { return instance_.get(); }

    // Per item number: the markers in the costume, holdable and accessory bars.
    Nodes dressUpSelectionMarkers, holdablesSelectionMarkers, decorationsSelectionMarkers;
    // Tab highlights and their bars, index-parallel, per group.
    Nodes activeDressUpCategoryToggles, dressbars;
    Nodes activeDecorationsCategoryToggles, decorationbars;
    // The first DressUpLoader of the scene, found at start.
    engine::Ref<DressUpLoader> dressUpLoader;

    void EnableDressupCategory(int index);
    void EnableDecorationsCategory(int index);
    void ChangeCostume(int number);
    void ChangeHoldable(int number);
    void ChangeDecoration(int index);
    void DisableDecorationsSelectionMarker(int index);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    static void Reset();

private:
    static inline engine::Ref<DressUpController> instance_;
};

}  // namespace hairsalon
