#pragma once
// JudgingFixture: a salon reduced to what judging needs: a small character ("Tina" unless
// told) with two front and two back strands of red hair on a 4x4 scalp grid, seated with
// her hair registry, the gatherer and the inspector on the "Salon" node; examples captured
// from her hair and thresholds that judge it as a given number of stars.
#include <string>
#include <vector>

#include "content/characters/CharacterTemplate.h"
#include "content/characters/ScalpGrid.h"
#include "content/templates/HairTemplates.h"
#include "content/templates/StrandBuilder.h"
#include "engine/core/Node.h"
#include "engine/core/Resources.h"
#include "engine/platform/FileSystem.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "src/hair/HairBehaviourController.h"
#include "src/hair/HairCreator.h"
#include "src/hair/HairStats.h"
#include "src/hair/ScalpMeshCreator.h"
#include "src/publisher/storage/SavedData.h"
#include "src/salon/HairstyleStatsGatherer.h"
#include "src/salon/HairstyleStatsInspector.h"
#include "src/salon/state/Character.h"
#include "src/salon/state/DataManager.h"
#include "support/FrameDriver.h"
#include "support/TempFolder.h"

namespace testing_support {

class JudgingFixture : public TempFolder {
protected:
    static constexpr engine::Color32 kRed{255, 0, 0, 255}, kYellow{255, 255, 0, 255}, kGreen{0, 255, 0, 255},
                                     kBlue{0, 0, 255, 255};

    void SetUp() override {
        TempFolder::SetUp();
        content::RegisterHairTemplates();
        content::RegisterCharacters();
        RegisterCharacter("Tina");
        hairsalon::SavedData::Init();
    }

    // Replaces the template "Characters/<name>" with the small character.
    static void RegisterCharacter(const std::string& name) {
        engine::Resources::RegisterTemplate("Characters/" + name, [name](engine::Node& root) { Build(root, name); });
    }

    static void Build(engine::Node& root, const std::string& name) {
        using engine::Node;
        root.AddComponent<hairsalon::Character>();
        Node::Create("Face", &root);
        Node::Create("Nose", &root);
        Node* bone = Node::Create("HeadBone", &root);
        Node* scalp = Node::Create(name + "_HairScalp", bone);
        auto* sr = scalp->AddComponent<engine::SpriteRenderer>();
        sr->sprite = engine::Sprite::Create(nullptr, {0, 0, 100, 100});
        content::SetScalpGrid(*sr->sprite, 4, 4, [](engine::Vec2) { return true; });
        scalp->AddComponent<engine::MeshFilter>();
        scalp->AddComponent<engine::MeshRenderer>();
        scalp->AddComponent<hairsalon::ScalpMeshCreator>();
        Node::Create("Head", bone);
        Node* pool = Node::Create("HairPool", bone);
        for (int i = 0; i < 4; ++i) {
            content::StrandSettings s;
            s.name = "S" + std::to_string(i);
            s.localPosition = {0.3f * static_cast<float>(i) - 0.5f, 0.5f, 0};
            s.anchors = 4;
            s.back = i % 2 == 1;
            s.textureType = 10 + i;
            s.rootColor = s.tipColor = kRed;
            content::BuildStrand(*pool, s);
        }
    }

    // The character under "CharactersParent", her hair restored, the judging beside it; one frame run.
    void Seat(const std::string& name = "Tina") {
        using engine::Node;
        Node* salon = Node::Create("Salon");
        salon->AddComponent<hairsalon::HairStats>();
        gatherer = salon->AddComponent<hairsalon::HairstyleStatsGatherer>();
        inspector = salon->AddComponent<hairsalon::HairstyleStatsInspector>();
        inspector->maxPointsOffset = 1;
        inspector->minCorrectColorPercentage = 50;
        Node* character = engine::Resources::Instantiate("Characters/" + name, Node::Create("CharactersParent"));
        character->name = name;
        salon->GetComponent<hairsalon::HairStats>()->LoadSingleCharData(name);
        StepFrame();
    }

    static std::vector<hairsalon::HairCreator*> Strands(bool back) {
        std::vector<hairsalon::HairCreator*> out;
        for (auto& r : hairsalon::HairStats::hairCreators)
            if (hairsalon::HairstyleStatsGatherer::IsBackHair(*r) == back) out.push_back(r.get());
        return out;
    }

    // Paints every front strand's colours and the scalp.
    static void Paint(engine::Color32 hair, engine::Color32 scalp) {
        for (hairsalon::HairCreator* hc : Strands(false))
            for (engine::Color32& c : hc->colors) c = hair;
        for (engine::Color32& c : hairsalon::HairBehaviourController::scalpColors) c = scalp;
    }

    // Her hair, as it is now, kept as each of the examples named.
    void CaptureExamples(const std::vector<std::string>& names = {"TinaHairstyleData1", "TinaHairstyleData2"}) {
        using hairsalon::DataManager;
        DataManager::SetAuthoringEnvironment(true);
        ASSERT_TRUE(gatherer->SaveCurrentHairstyleStats());
        DataManager::SetAuthoringEnvironment(false);
        const std::string captured = DataManager::DefaultPath(hairsalon::HairstyleStats::kTypeName, "TestHairstyleData");
        for (const std::string& name : names)
            engine::FileSystem::WriteText(DataManager::DefaultPath(hairsalon::HairstyleStats::kTypeName, name),
                                          engine::FileSystem::ReadText(captured));
    }

    // Against a captured example: judged as 1, 2 or 3 stars whatever the hair (the example
    // wears her textures, so the texture point is always earned; the thresholds decide colour
    // and shape). Against a missing example the same gives 0 or 1.
    void JudgeAs(int stars) {
        inspector->maxPointsOffset = stars >= 2 ? 1e9f : -1;
        inspector->minCorrectColorPercentage = stars == 3 ? -1 : 101;
    }

    hairsalon::HairstyleStatsGatherer* gatherer = nullptr;
    hairsalon::HairstyleStatsInspector* inspector = nullptr;
};

}  // namespace testing_support
