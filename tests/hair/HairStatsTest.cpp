// The hair registry: restoring and saving a character's hair through the data files.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/characters/CharacterTemplate.h"
#include "content/characters/ScalpGrid.h"
#include "content/templates/HairTemplates.h"
#include "content/templates/StrandBuilder.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/platform/FileSystem.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "src/hair/HairBehaviourController.h"
#include "src/hair/HairCreator.h"
#include "src/hair/HairData.h"
#include "src/hair/HairLayerSwitcher.h"
#include "src/hair/HairStats.h"
#include "src/hair/ScalpData.h"
#include "src/hair/ScalpMeshCreator.h"
#include "src/salon/ScenesManagement.h"
#include "src/salon/state/Character.h"
#include "src/salon/state/DataManager.h"
#include "src/salon/state/GameManager.h"
#include "src/salon/state/StringEnvelope.h"
#include "support/FrameDriver.h"
#include "support/TempFolder.h"
#include "support/UnreadableFile.h"

using namespace hairsalon;
using engine::Color32;
using engine::FileSystem;
using engine::Node;
using testing_support::StepFrame;
using testing_support::StepFrames;

namespace {

// A small character with the registry's layout:
//   Tina > Face, Nose, HeadBone > Tina_HairScalp, Head, HairPool > S0 ... S<n-1>
class HairStatsTest : public testing_support::TempFolder {
protected:
    void SetUp() override {
        TempFolder::SetUp();
        Fresh();
    }
    void TearDown() override {
        TempFolder::TearDown();
    }

    // A new process's scene: nothing of the last one is left.
    void Fresh() {
        // Only memory is reset. Files in the temporary folder stay, so Fresh followed by Seat acts
        // as a restart that reads the records saved before it.
        testing_support::ResetEngine();
        content::RegisterHairTemplates();
        content::RegisterCharacters();
        // The builder runs when Seat instantiates the template, so changes to strandCount,
        // inactive and variableForceStrand count as long as they are made before Seat.
        engine::Resources::RegisterTemplate("Characters/Tina", [this](Node& root) { BuildTina(root); });
    }

    void BuildTina(Node& root) {
        // This colour ends up on the scalp mesh, while the strands start from their own rootColor
        // below; the different values show which one a test is reading.
        root.AddComponent<Character>()->defaultHairColor = {200, 100, 50, 255};
        Node::Create("Face", &root);
        Node::Create("Nose", &root);
        Node* bone = Node::Create("HeadBone", &root);
        Node* scalp = Node::Create("Tina_HairScalp", bone);
        auto* sr = scalp->AddComponent<engine::SpriteRenderer>();
        sr->sprite = engine::Sprite::Create(nullptr, {0, 0, 100, 100});
        // Four by four cells with every point accepted give 5 x 5 = 25 vertices, the scalp colour
        // count used throughout the tests.
        content::SetScalpGrid(*sr->sprite, 4, 4, [](engine::Vec2) { return true; });
        scalp->AddComponent<engine::MeshFilter>();
        scalp->AddComponent<engine::MeshRenderer>();
        scalp->AddComponent<ScalpMeshCreator>();
        Node::Create("Head", bone);
        Node* pool = Node::Create("HairPool", bone);
        for (int i = 0; i < strandCount; ++i) {
            content::StrandSettings s;
            s.name = "S" + std::to_string(i);
            // x grows with the index (-0.5, -0.2, 0.1, 0.4), so pool order is also left-to-right
            // order.
            s.localPosition = {0.3f * static_cast<float>(i) - 0.5f, 0.5f, 0};
            // Four anchors make a chain of five bodies, Root and four points, hence the factor 5
            // in the body counts. At full length such a strand draws 48 points.
            s.anchors = 4;
            // Odd strands are back hair, so the two kinds alternate from left to right and their
            // layer counts can be told apart.
            s.back = i % 2 == 1;
            s.rootColor = {10, 20, 30, 255};
            Node* strand = content::BuildStrand(*pool, s);
            if (i == variableForceStrand) strand->GetComponent<HairCreator>()->variableForce = true;
            if (inactive.contains(i)) strand->SetActive(false);
        }
    }

    // Seats the character the way the salon does and restores its hair.
    Node* Seat(const std::string& name = "Tina", float savingInterval = HairStats::kDefaultSavingInterval) {
        Node* salon = Node::Create("Salon");
        stats = salon->AddComponent<HairStats>();
        stats->savingInterval = savingInterval;
        Node* parent = Node::Create("CharactersParent");
        Node* character = engine::Resources::Instantiate("Characters/" + name, parent);
        character->name = name;
        // This comes last because it looks the character's parts up in the scene. It restores the
        // hair at once, but HairStats::loadFinished turns true only after further frames.
        stats->LoadSingleCharData(name);
        return character;
    }

    // Reads the live strands, whereas HairStats::currentHairData is the record last loaded or
    // saved. Comparing with this proves that a record was really applied.
    static HairData Current() { return HairData(HairStats::hairCreators, HairStats::pointsRb); }
    static std::vector<HairCreator*> Creators() {
        std::vector<HairCreator*> out;
        for (auto& r : HairStats::hairCreators) out.push_back(r.get());
        return out;
    }
    // Chain nodes of a strand, "Root" first.
    static std::vector<Node*> Chain(HairCreator* hc) {
        std::vector<Node*> out;
        // Each point is the first child of the one before it, so following child 0 from the strand
        // walks from Root to the tip and stops at the node without children.
        for (Node* n = hc->node().GetChild(0); n; n = n->childCount() ? n->GetChild(0) : nullptr) out.push_back(n);
        return out;
    }
    static engine::Mesh& ScalpMesh() { return *HairStats::hairScalp->mesh; }

    // Turns, cuts, retextures and paints every strand and the scalp, differently each.
    static void Restyle() {
        int k = 0;
        for (HairCreator* hc : Creators()) {
            std::vector<Node*> chain = Chain(hc);
            // Starts at 1 so that Root keeps the scale and angle it was built with.
            for (size_t j = 1; j < chain.size(); ++j) {
                // Strand 0 gets the length factors 1, 1/2, 1/3 and 0, strand 1 gets 1/2, 1/3, 1/4
                // and 0. The tip is always 0, so every strand is cut, and to differing lengths.
                const float s = j + 1 == chain.size() ? 0.0f : 1.0f / static_cast<float>(j + k % 3);
                chain[j]->transform().SetLocalScale({s, s, s});
                chain[j]->transform().SetLocalEulerAngles({0, 0, 7.5f * static_cast<float>(j + k)});
            }
            hc->chosenTextureType = 3 + k;
            hc->chosenTextureLength = k % 3;
            // The count depends on the scales set above and the colour list on the count, so
            // painting has to come after both calls to cover the list at its final size.
            hc->RecalculateCurrentPointsCount();
            hc->RecalculateColors();
            // The byte casts wrap at 256, which matters for characters with many strands: strand 7
            // gets 40 x 7 = 280, stored as 24.
            for (size_t c = 0; c < hc->colors.size(); ++c)
                hc->colors[c] = {static_cast<uint8_t>(c), static_cast<uint8_t>(40 * k), 99, 200};
            ++k;
        }
        // Taken by reference, so the loop paints the live scalp colours that the next save reads.
        auto& scalp = HairBehaviourController::scalpColors;
        for (size_t i = 0; i < scalp.size(); ++i) scalp[i] = {255, static_cast<uint8_t>(i * 9), 0, 255};
    }

    // The saved file, once the saves made so far have reached it.
    std::string SavedFile(const std::string& type, const std::string& key) const {
        // Without the flush, a check that no file exists could pass merely because a write was
        // still waiting.
        DataManager::Flush();
        return data + "/Data/" + type + "/" + key + ".data";
    }
    // Packaged defaults are plain JSON under the assets folder, unlike saved records, which are
    // wrapped by StringEnvelope and live under the data folder.
    void WriteDefault(const std::string& type, const std::string& key, const std::string& text) const {
        FileSystem::CreateDirectory(assets + "/" + type);
        FileSystem::WriteText(assets + "/" + type + "/" + key + ".json", text);
    }

    int strandCount = 4;
    // Pool indices of the strands that the template builds switched off.
    std::set<int> inactive;
    // Index of the strand built with variableForce; -1 matches no strand.
    int variableForceStrand = -1;
    // Belongs to the scene of the latest Seat. Fresh discards that scene, so the pointer must not
    // be used again until the next Seat.
    HairStats* stats = nullptr;
};

}  // namespace

TEST_F(HairStatsTest, FindsTheHeadPartsAndRegistersEveryStrandAndPoint) {
    variableForceStrand = 2;
    Seat();
    EXPECT_EQ(HairStats::hairPool->name, "HairPool");
    EXPECT_EQ(HairStats::head->name, "Head");
    EXPECT_EQ(HairStats::face->name, "Face");
    EXPECT_EQ(HairStats::nose->name, "Nose");
    EXPECT_EQ(HairStats::hairScalp->node().name, "Tina_HairScalp");
    EXPECT_EQ(HairStats::CharacterName(), "Tina");
    ASSERT_EQ(HairStats::hairCreators.size(), 4u);
    // Root and 4 points per strand.
    EXPECT_EQ(HairStats::pointsRb.size(), 4u * 5);
    EXPECT_EQ(HairStats::activePointsRb.size(), 4u * 5);
    EXPECT_EQ(HairStats::pointsRb[0]->node().name, "Root");
    EXPECT_EQ(HairStats::pointsRb[1]->node().name, "1");
    // Strands sorted left to right; back and front strands counted apart, both ways.
    ASSERT_EQ(stats->strands.size(), 4u);
    EXPECT_EQ(stats->strands.front()->name, "S0");
    auto layers = [](int i) {
        auto* s = HairStats::hairCreators[static_cast<size_t>(i)]->GetComponent<HairLayerSwitcher>();
        return std::pair{s->rightLayer, s->leftLayer};
    };
    // S0 and S2 are front hair and share layers 99 and 98, S1 and S3 are back hair and share 49
    // and 48. Within each pair the left strand has the higher right layer and the lower left
    // layer.
    EXPECT_EQ(layers(0), (std::pair{99, 98}));
    EXPECT_EQ(layers(1), (std::pair{49, 48}));
    EXPECT_EQ(layers(2), (std::pair{98, 99}));
    EXPECT_EQ(layers(3), (std::pair{48, 49}));
    // The strand driven by its second point keeps its first point from turning.
    EXPECT_TRUE(HairStats::pointsRb[2 * 5 + 1]->freezeRotation());
    EXPECT_FALSE(HairStats::pointsRb[1]->freezeRotation());
    // The scalp mesh is the sprite's grid, all the hair's own colour, and the sprite no longer shows.
    EXPECT_EQ(ScalpMesh().vertexCount(), 25);
    EXPECT_EQ(HairBehaviourController::scalpColors, std::vector<Color32>(25, Color32{200, 100, 50, 255}));
    EXPECT_EQ(HairStats::hairScalp->GetComponent<engine::SpriteRenderer>()->color.a, 0.0f);
}

TEST_F(HairStatsTest, SavedHairComesBackInAFreshScene) {
    Seat();
    StepFrames(3);
    Restyle();
    ASSERT_TRUE(stats->SaveHairData());
    // Copied, because the registry is static and the next Seat replaces its record.
    const HairData saved = *HairStats::currentHairData;
    const std::vector<Color32> scalp = HairBehaviourController::scalpColors;
    EXPECT_EQ(HairStats::hairDataKey, "Tina_Hair");
    EXPECT_EQ(HairStats::scalpDataKey, "Tina_HairScalp");

    Fresh();
    Seat();
    // The first check covers the strands in the scene, the second the record kept in memory; one
    // could be right without the other.
    EXPECT_EQ(Current(), saved);
    EXPECT_EQ(*HairStats::currentHairData, saved);
    EXPECT_EQ(HairBehaviourController::scalpColors, scalp);
    EXPECT_EQ(ScalpMesh().colors(), scalp);
    // Shorter strands draw fewer points and keep the colours painted on them.
    HairCreator* first = Creators()[0];
    EXPECT_EQ(first->maxPointsCount, 29);  // (1 + 1/2 + 1/3) x 16 points per segment
    EXPECT_EQ(first->colors.size(), static_cast<size_t>(2 * first->maxPointsCount));
    // A cut point weighs what its length factor says.
    EXPECT_FLOAT_EQ(Chain(first).back()->GetComponent<engine::RigidBody2D>()->mass(), 0.2f);

    // The restored material is the one the strand starts with.
    StepFrame();
    EXPECT_EQ(first->chosenTextureType, 3);
    EXPECT_EQ(first->chosenTextureLength, 0);
}

TEST_F(HairStatsTest, SavedFileIsJsonWithTheFieldsInOrder) {
    Seat();
    ASSERT_TRUE(stats->SaveHairData());
    // A missing record becomes an empty text, which the parser rejects by throwing, so the test
    // fails here and not in a later comparison.
    const std::string text = DataManager::LoadText("HairData", "Tina_Hair").value_or("");
    // The ordered variant keeps the keys as they stand in the file; the plain json type would sort
    // them and hide a change of order.
    const auto j = nlohmann::ordered_json::parse(text);
    std::vector<std::string> keys;
    for (auto it = j.begin(); it != j.end(); ++it) keys.push_back(it.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"positions", "rotations", "scales", "hairTypes", "hairLengths", "colors"}));
    // Positions are stored per strand (4), rotations per body (4 x 5 = 20) and colours as two for
    // each drawn point (4 x 2 x 48 = 384).
    EXPECT_EQ(j["positions"].size(), 4u);
    EXPECT_EQ(j["rotations"].size(), 20u);
    EXPECT_EQ(j["positions"][0], nlohmann::ordered_json::parse(R"({"x":-0.5,"y":0.5,"z":0.0})"));
    EXPECT_EQ(j["colors"][0], nlohmann::ordered_json::parse(R"({"r":10,"g":20,"b":30,"a":255})"));
    EXPECT_EQ(j["colors"].size(), 4u * 2 * 48);

    const std::string scalp = DataManager::LoadText("ScalpData", "Tina_HairScalp").value_or("");
    EXPECT_EQ(nlohmann::ordered_json::parse(scalp)["colors"].size(), 25u);
}

TEST_F(HairStatsTest, SavedStrandCountSwitchesOnThePoolsFirstChildren) {
    struct Case {
        const char* name;
        std::set<int> inactiveInTemplate;
        int saved;
        std::set<int> activeAfter;
    };
    // A record of n strands switches on the first n children of the pool and leaves the rest as
    // the template built them. With 5 saved, strands 5 and 6 stay on in the first case and off in
    // the second; with 0 saved, nothing changes.
    const Case cases[] = {
        {"first five were off", {0, 1, 2, 3, 4}, 5, {0, 1, 2, 3, 4, 5, 6}},
        {"last ones stay off", {2, 3, 4, 5, 6}, 5, {0, 1, 2, 3, 4}},
        {"more saved than the pool holds", {4, 5, 6}, 9, {0, 1, 2, 3, 4, 5, 6}},
        {"none saved", {1}, 0, {0, 2, 3, 4, 5, 6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        strandCount = 7;
        inactive = c.inactiveInTemplate;
        HairData hair;
        // Only positions is filled, since its length is what tells how many strands were saved;
        // the other lists stay empty and must not stop the load.
        hair.positions.assign(static_cast<size_t>(c.saved), engine::Vec3{});
        DataManager::SaveData("Tina_Hair", hair);
        // The scalp record is needed too: hair without one is not restored, and the strand count
        // would then have no effect.
        DataManager::SaveData("Tina_HairScalp", ScalpData(std::vector<Color32>(25)));
        Seat();
        std::set<int> active;
        for (int i = 0; i < 7; ++i)
            if (HairStats::hairPool->GetChild(i)->activeSelf()) active.insert(i);
        EXPECT_EQ(active, c.activeAfter);
        // Every strand switched on is one the tools can reach.
        EXPECT_EQ(HairStats::activePointsRb.size(), c.activeAfter.size() * 5);
        EXPECT_EQ(HairStats::pointsRb.size(), 7u * 5);
    }
}

TEST_F(HairStatsTest, HairIsRestoredOnlyFromTwoReadableRecords) {
    Seat();
    // Taken before restyling, this is what the strands must look like whenever a restore is
    // refused.
    const HairData templateHair = Current();
    Restyle();
    ASSERT_TRUE(stats->SaveHairData());
    const HairData saved = *HairStats::currentHairData;

    enum class File { Saved, Missing, BadEnvelope, BadJson };
    struct Case {
        const char* name;
        File hair, scalp;
    };
    const Case cases[] = {
        {"both saved", File::Saved, File::Saved},
        {"no scalp record", File::Saved, File::Missing},
        {"no hair record", File::Missing, File::Saved},
        {"hair file is not an envelope", File::BadEnvelope, File::Saved},
        {"scalp text is not JSON", File::Saved, File::BadJson},
        {"hair colours are not a list", File::BadJson, File::Saved},
    };
    // Both good texts are read up front because each case overwrites or deletes the files.
    const std::string goodHair = FileSystem::ReadText(SavedFile("HairData", "Tina_Hair"));
    const std::string goodScalp = FileSystem::ReadText(SavedFile("ScalpData", "Tina_HairScalp"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto put = [&](File f, const std::string& path, const std::string& good, const char* badJson) {
            switch (f) {
                case File::Saved: FileSystem::WriteText(path, good); break;
                case File::Missing: FileSystem::Delete(path); break;
                case File::BadEnvelope: FileSystem::WriteText(path, "not an envelope"); break;
                // The bad text is put in a proper envelope so that decoding succeeds and the
                // failure comes from the JSON step, separately from BadEnvelope.
                case File::BadJson: FileSystem::WriteText(path, StringEnvelope::Encode(badJson)); break;
            }
        };
        // The hair text parses but has an object where a list belongs, while the scalp text does
        // not parse at all, so both ways of failing are covered.
        put(c.hair, SavedFile("HairData", "Tina_Hair"), goodHair, R"({"colors":{"r":1}})");
        put(c.scalp, SavedFile("ScalpData", "Tina_HairScalp"), goodScalp, "{colors");
        Fresh();
        Seat();
        // The two records stand or fall together: one bad scalp file also keeps good hair from
        // being applied.
        const bool restored = c.hair == File::Saved && c.scalp == File::Saved;
        EXPECT_EQ(Current(), restored ? saved : templateHair);
        EXPECT_EQ(HairStats::currentHairData.has_value(), restored);
        // A file that could not be read is kept aside before a save replaces it.
        if (c.hair == File::BadEnvelope) {
            EXPECT_EQ(FileSystem::ReadText(SavedFile("HairData", "Tina_Hair") + ".corrupt"), "not an envelope");
        }
        // A refused restore must still end the loading state, or anything waiting for loadFinished
        // would wait forever.
        StepFrames(46);
        EXPECT_TRUE(HairStats::loadFinished);
    }
}

TEST_F(HairStatsTest, RecordsThatDoNotFitThePoolRestoreWhatFits) {
    Seat();
    Restyle();
    ASSERT_TRUE(stats->SaveHairData());
    const HairData good = *HairStats::currentHairData;
    const ScalpData goodScalp = *HairStats::currentScalpData;
    struct Case {
        const char* name;
        std::function<void(HairData&, ScalpData&)> change;
    };
    // The good records describe 4 strands with 20 bodies and a scalp of 25 colours. Each case
    // makes one or two lists too long or too short, or breaks a value, and the load must take what
    // fits without reading or writing past either side.
    const Case cases[] = {
        {"more colours than points", [](HairData& h, ScalpData&) { h.colors.resize(h.colors.size() + 50); }},
        {"fewer colours than points", [](HairData& h, ScalpData&) { h.colors.resize(30); }},
        {"more bodies than the pool", [](HairData& h, ScalpData&) { h.rotations.resize(80, 5.0f); h.scales.resize(80, 1.0f); }},
        {"fewer scales than rotations", [](HairData& h, ScalpData&) { h.scales.resize(3); }},
        {"more strands than the pool", [](HairData& h, ScalpData&) { h.hairLengths.resize(9, 1); h.hairTypes.resize(9, 1); }},
        {"fewer types than lengths", [](HairData& h, ScalpData&) { h.hairTypes.resize(1); }},
        {"negative length factor", [](HairData& h, ScalpData&) { h.scales[2] = -3; }},
        {"scalp colours for another mesh", [](HairData&, ScalpData& s) { s.colors.resize(7); }},
        {"scalp colours for a bigger mesh", [](HairData&, ScalpData& s) { s.colors.resize(300); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Fresh copies for each case keep one change from carrying over into the next.
        HairData hair = good;
        ScalpData scalp = goodScalp;
        c.change(hair, scalp);
        DataManager::SaveData("Tina_Hair", hair);
        DataManager::SaveData("Tina_HairScalp", scalp);
        Fresh();
        Seat();
        for (HairCreator* hc : Creators()) {
            // Two colours for each drawn point is the rule the strand relies on, whatever length
            // the record's colour list had.
            EXPECT_EQ(hc->colors.size(), static_cast<size_t>(2 * hc->maxPointsCount));
            // A negative length factor in the record must not reach a chain node.
            for (Node* n : Chain(hc)) EXPECT_GE(n->transform().localScale().x, 0.0f);
        }
        // Lists of 7 and 300 colours both have to end up at the mesh's own vertex count.
        EXPECT_EQ(HairBehaviourController::scalpColors.size(), 25u);
        EXPECT_EQ(ScalpMesh().colors().size(), 25u);
        StepFrames(2);  // and the strands draw
    }
}

TEST_F(HairStatsTest, QuestsStartFromTheDefaultHairAndSaveUnderThePlainKeys) {
    Seat();
    Restyle();
    ASSERT_TRUE(stats->SaveHairData());
    const HairData styled = *HairStats::currentHairData;

    // The quest's starting hair: a packaged default with every strand on texture 9.
    HairData questHair = styled;
    for (int& t : questHair.hairTypes) t = 9;
    struct Case {
        const char* name;
        bool defaults;
        int expectedType;
    };
    // When the second case runs, the plain record already holds texture 9 from the first case's
    // save. Expecting 0 therefore shows that a missing default falls back to the template and not
    // to the player's own record.
    const Case cases[] = {{"defaults present", true, 9}, {"defaults missing", false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.defaults) {
            WriteDefault("HairData", "Tina_Hair_Default", ToJsonText(questHair));
            WriteDefault("ScalpData", "Tina_HairScalp_Default", ToJsonText(ScalpData(std::vector<Color32>(25))));
        } else {
            FileSystem::Delete(assets + "/HairData/Tina_Hair_Default.json");
            FileSystem::Delete(assets + "/ScalpData/Tina_HairScalp_Default.json");
        }
        Fresh();  // resets the game state too, so the quest is set after it
        GameManager::currentQuest = "quest";
        Seat();
        for (HairCreator* hc : Creators()) EXPECT_EQ(hc->chosenTextureType, c.expectedType);
        if (!c.defaults) {
            // All 20 bodies at full length is the template's state; any cut from Restyle would
            // show up as a smaller factor.
            EXPECT_EQ(Current().scales, std::vector<float>(20, 1.0f));
        }

        // A quest reads the default records but writes the plain keys, so the packaged hair is
        // left as it was.
        ASSERT_TRUE(stats->SaveHairData());
        EXPECT_EQ(HairStats::hairDataKey, "Tina_Hair");
        EXPECT_EQ(HairStats::scalpDataKey, "Tina_HairScalp");
        EXPECT_FALSE(FileSystem::Exists(SavedFile("HairData", "Tina_Hair_Default")));
        GameManager::currentQuest.clear();
    }
}

TEST_F(HairStatsTest, LoadFinishesThreeQuartersOfASecondAfterLoading) {
    for (bool withRecords : {false, true}) {
        SCOPED_TRACE(withRecords ? "with records" : "without records");
        Fresh();
        if (withRecords) {
            Seat();
            ASSERT_TRUE(stats->SaveHairData());
            Fresh();
        }
        Seat();
        EXPECT_EQ(HairStats::currentHairData.has_value(), withRecords);
        EXPECT_FALSE(HairStats::loadFinished);
        // 14 frames of 0.05 s make 0.70 s, just short of the 0.75 s delay; the two frames that
        // follow bring it to 0.80 s.
        StepFrames(14, 0.05f);
        EXPECT_FALSE(HairStats::loadFinished);
        StepFrames(2, 0.05f);
        EXPECT_TRUE(HairStats::loadFinished);
    }
}

TEST_F(HairStatsTest, PeriodicSaveWaitsForAFrameWithoutAHeldPointer) {
    Seat();
    // Goes through SavedFile, so each check flushes pending writes before it looks for the file.
    auto saved = [this] { return FileSystem::Exists(SavedFile("HairData", "Tina_Hair")); };
    // 10 s of frame time is not yet past the interval; the next frame is, and the one after saves.
    StepFrames(20, 0.5f);
    EXPECT_FALSE(saved());
    StepFrames(2, 0.5f);
    EXPECT_TRUE(saved());
    // Deleting the file makes the next save visible, since the check only asks whether the file
    // exists.
    FileSystem::Delete(SavedFile("HairData", "Tina_Hair"));

    // A drag from 4 s to 15 s after that save holds the next one back until the release.
    StepFrames(8, 0.5f);
    engine::Input::QueuePointerDown({10, 10});
    // 22 frames of 0.5 s are 11 s, taking the time since the last save from 4 s to 15 s, well past
    // the interval with the pointer still down.
    StepFrames(22, 0.5f);
    EXPECT_FALSE(saved());
    engine::Input::QueuePointerUp({10, 10});
    StepFrame(0.5f);
    EXPECT_TRUE(saved());
    FileSystem::Delete(SavedFile("HairData", "Tina_Hair"));
    // The interval counts from the save that really happened, not from when it fell due, so
    // another 10 s is again not enough.
    StepFrames(20, 0.5f);
    EXPECT_FALSE(saved());
}

TEST_F(HairStatsTest, ZeroIntervalTurnsThePeriodicSaveOff) {
    Seat("Tina", 0);
    // 40 s is several times the default interval, so a zero taken as an ordinary interval would
    // have saved by now.
    StepFrames(40, 1.0f);
    EXPECT_FALSE(FileSystem::Exists(SavedFile("HairData", "Tina_Hair")));
}

TEST_F(HairStatsTest, MissingPartsLoadNothingAndSaveNothing) {
    Node* c = Seat("Tina");
    // A name whose scalp is not in the scene: nothing registered, loading still finishes.
    stats->LoadSingleCharData("Nobody");
    EXPECT_TRUE(HairStats::hairCreators.empty());
    EXPECT_FALSE(HairStats::hairPool);
    EXPECT_FALSE(stats->SaveHairData());
    StepFrames(46);
    EXPECT_TRUE(HairStats::loadFinished);
    // An empty name finds the scene's scalp and names the character from the pool.
    stats->LoadSingleCharData("");
    EXPECT_EQ(HairStats::CharacterName(), c->name);
    EXPECT_EQ(HairStats::hairCreators.size(), 4u);
}

TEST_F(HairStatsTest, SelectingTheCharacterSavesItsHair) {
    // A different name beforehand makes it visible that the call replaces the selection with the
    // seated character.
    GameManager::selectedCharacterName = "Abby";
    Seat();
    // No frame has run since Seat, so this save does not wait for loadFinished, unlike the one
    // made on leaving the salon.
    stats->SetSelectedCharacterInfo();
    EXPECT_EQ(GameManager::selectedCharacterName, "Tina");
    EXPECT_TRUE(FileSystem::Exists(SavedFile("HairData", "Tina_Hair")));
    GameManager::selectedCharacterName = "Abby";
}

TEST_F(HairStatsTest, DisabledStrandsStayAsLastDrawn) {
    Seat();
    StepFrames(2);
    HairStats::DisableAllHairCreators();
    // Held by value, so that the later comparison is with the old vertices and not with the live
    // list itself.
    const std::vector<engine::Vec3> before = Creators()[0]->mesh->vertices();
    StepFrames(30);
    EXPECT_FALSE(Creators()[0]->enabled());
    EXPECT_EQ(Creators()[0]->mesh->vertices(), before);
}

TEST_F(HairStatsTest, AbbyIsASeatableBunnyWithAFullHeadOfHair) {
    Seat("Abby");
    ASSERT_TRUE(HairStats::hairPool && HairStats::head && HairStats::face && HairStats::nose && HairStats::hairScalp);
    const size_t strands = HairStats::hairCreators.size();
    EXPECT_GE(strands, 40u);
    EXPECT_LE(strands, 60u);
    std::set<std::string> names;
    int back = 0;
    for (HairCreator* hc : Creators()) {
        names.insert(hc->node().name);
        back += hc->GetComponent<HairLayerSwitcher>()->isBackHair ? 1 : 0;
    }
    // A set drops duplicates, so equal sizes mean that no two strands share a name.
    EXPECT_EQ(names.size(), strands);
    EXPECT_GT(back, 0);
    EXPECT_LT(back, static_cast<int>(strands));
    const int vertices = ScalpMesh().vertexCount();
    EXPECT_GE(vertices, 150);
    EXPECT_LE(vertices, 600);

    StepFrame();
    // The head bone lies between the pool and the character's root, which is why the Character is
    // two parents up.
    const Color32 hairColor = HairStats::hairPool->parent()->parent()->GetComponent<Character>()->defaultHairColor;
    EXPECT_EQ(Creators()[0]->initialColor, hairColor);

    Restyle();
    ASSERT_TRUE(stats->SaveHairData());
    const HairData saved = *HairStats::currentHairData;
    EXPECT_EQ(HairStats::hairDataKey, "Abby_Hair");
    Fresh();
    Seat("Abby");
    EXPECT_EQ(Current(), saved);
}

TEST_F(HairStatsTest, ASaveRightAfterACutKeepsEveryStrandsColours) {
    Seat();
    StepFrames(2);
    // Paint each strand its own colour, then cut the first one without a frame to follow.
    int k = 0;
    for (HairCreator* hc : Creators()) {
        for (Color32& c : hc->colors) c = {static_cast<uint8_t>(50 * k), 7, 7, 255};
        ++k;
    }
    HairCreator* cut = Creators()[0];
    // Starting at 2 leaves Root and the first point at their full length, so the strand gets
    // shorter but does not vanish.
    for (size_t j = 2; j < Chain(cut).size(); ++j) Chain(cut)[j]->transform().SetLocalScale({0, 0, 0});
    // RecalculateColors is deliberately not called, so the save meets a strand whose length has
    // just changed and must still write the right number of colours for it.
    cut->RecalculateCurrentPointsCount();
    const int cutCount = cut->maxPointsCount;
    ASSERT_LT(cutCount, 48);
    ASSERT_TRUE(stats->SaveHairData());
    // The record keeps all colours in one flat list without block lengths, and a loader can only
    // work these out from the strands' scales. A single colour too many for the cut strand would
    // shift the blocks of all strands after it.
    size_t blocks = 0;
    for (HairCreator* hc : Creators()) blocks += static_cast<size_t>(2 * hc->maxPointsCount);
    EXPECT_EQ(HairStats::currentHairData->colors.size(), blocks);

    Fresh();
    Seat();
    k = 0;
    for (HairCreator* hc : Creators()) {
        SCOPED_TRACE(hc->node().name);
        EXPECT_EQ(hc->colors, std::vector<Color32>(static_cast<size_t>(2 * hc->maxPointsCount),
                                                   Color32{static_cast<uint8_t>(50 * k), 7, 7, 255}));
        ++k;
    }
    EXPECT_EQ(Creators()[0]->maxPointsCount, cutCount);
}

TEST_F(HairStatsTest, ASaveWhileTheCharacterIsHiddenKeepsItsStrands) {
    inactive = {3};
    Node* character = Seat();
    StepFrames(2);
    Restyle();
    ASSERT_TRUE(stats->SaveHairData());
    const HairData styled = *HairStats::currentHairData;
    ASSERT_EQ(styled.positions.size(), 3u);

    // Hidden between visits: the same strands are the active ones.
    character->SetActive(false);
    // Hiding the character leaves each strand's own switch on, so a save has to go by that switch
    // and not by whether the strand is visible; otherwise it would write an empty record.
    ASSERT_TRUE(stats->SaveHairData());
    EXPECT_EQ(*HairStats::currentHairData, styled);
    Fresh();
    Seat();
    EXPECT_EQ(Current(), styled);
    EXPECT_EQ(HairStats::activePointsRb.size(), 3u * 5);

    // Strands that are gone are not "no strands": the styled record stays.
    for (auto& hc : HairStats::hairCreators) engine::Destroy(&hc->node());
    // Destroyed nodes go away as the frame runs. The registry still has its entries afterwards,
    // but the strands behind them are gone.
    StepFrame();
    EXPECT_FALSE(HairStats::hairCreators.empty());
    // The registry is static, so a new HairStats works on the same dead entries and has to leave
    // the stored record alone.
    Node::Create("Salon2")->AddComponent<HairStats>()->SaveHairData();
    EXPECT_EQ(DataManager::LoadData<HairData>("Tina_Hair"), styled);

    // A pool whose strands are all switched off really has none.
    Fresh();
    Seat();
    for (HairCreator* hc : Creators()) hc->node().SetActive(false);
    ASSERT_TRUE(stats->SaveHairData());
    // Here the strands still exist and are switched off one by one, so an empty list is the true
    // state and does replace the record.
    EXPECT_TRUE(DataManager::LoadData<HairData>("Tina_Hair")->positions.empty());
}

TEST_F(HairStatsTest, OutOfRangeNumbersInARecordStayInsideTheStrand) {
    Seat();
    StepFrames(2);
    int k = 0;
    for (HairCreator* hc : Creators()) {
        for (Color32& c : hc->colors) c = {static_cast<uint8_t>(60 * k), 1, 2, 255};
        ++k;
    }
    ASSERT_TRUE(stats->SaveHairData());
    const HairData good = *HairStats::currentHairData;
    const std::vector<Color32> lastColours = Creators().back()->colors;
    // Three factors of 1e30 still add up to a finite number, though far beyond an int, while two
    // of 3.4e38 already overflow a float to infinity. Both must be limited before they become a
    // point count.
    for (float huge : {1e30f, 3.4e38f}) {
        SCOPED_TRACE(huge);
        HairData hair = good;
        for (size_t i = 0; i < 5; ++i) hair.scales[i] = huge;  // the whole first strand, at full length
        hair.hairLengths[1] = 1 << 30;
        DataManager::SaveData("Tina_Hair", hair);
        Fresh();
        Seat();
        EXPECT_EQ(Creators()[0]->maxPointsCount, Creators()[0]->initialPointsCount);
        // An index beyond the material sizes is pulled back to the last valid one.
        EXPECT_EQ(Creators()[1]->chosenTextureLength, HairCreator::TOTAL_MATERIAL_SIZES - 1);
        // The first strand's block is still its own: the others keep their colours.
        EXPECT_EQ(Creators().back()->colors, lastColours);
        StepFrames(2);
    }
}

// Runs its test once for each way in which a record can be present on disk and yet not be
// readable.
class HairRecordUnreadableTest : public HairStatsTest,
                                 public testing::WithParamInterface<testing_support::Unreadable> {};

TEST_P(HairRecordUnreadableTest, IsKeptAndNeverSavedOverThisRun) {
    if (!testing_support::CanMakeUnreadable(GetParam())) GTEST_SKIP() << "root reads a file of mode 000";
    Seat();
    const HairData templateHair = Current();
    Restyle();
    ASSERT_TRUE(stats->SaveHairData());
    const std::string path = SavedFile("HairData", "Tina_Hair");
    const std::string bytes = FileSystem::ReadText(path);
    // The regular file has to go first, because one of the kinds puts a folder in its place.
    std::filesystem::remove(path);
    testing_support::MakeUnreadable(GetParam(), path, bytes);

    std::string log;
    // Attached before Fresh and Seat to catch what loading reports. It holds a reference to the
    // local log, so it has to be removed before the test ends.
    const int listener = engine::Log::AddListener([&](engine::LogLevel, const std::string& line) { log += line + "\n"; });
    Fresh();
    Seat();
    EXPECT_EQ(Current(), templateHair);
    // The save must refuse, since writing would replace a record whose content was never seen.
    EXPECT_FALSE(stats->SaveHairData());
    StepFrames(25, 0.5f);  // past the periodic save
    engine::Log::RemoveListener(listener);
    EXPECT_TRUE(testing_support::StillAsMade(GetParam(), path, bytes));
    // Unlike a file with a broken envelope, this one cannot be read, so it stays where it is and
    // no copy is put aside.
    EXPECT_FALSE(FileSystem::Exists(path + ".corrupt"));
    // Said when it was found, not only when a save failed.
    EXPECT_NE(log.find("HairData \"Tina_Hair\" cannot be read"), std::string::npos) << log;
}

INSTANTIATE_TEST_SUITE_P(Kinds, HairRecordUnreadableTest,
                         testing::Values(testing_support::Unreadable::Folder, testing_support::Unreadable::NoPermission),
                         [](const auto& info) { return std::string(testing_support::Name(info.param)); });

// Strokes made since the last periodic save leave the salon with it, not with the scene.
TEST_F(HairStatsTest, LeavingTheSalonSavesTheHairOnceLoaded) {
    auto saved = [this] { return FileSystem::Exists(SavedFile("HairData", "Tina_Hair")); };
    // The target scene has to be registered before LoadAnyScene can go to it by name.
    engine::SceneManager::Register("Elsewhere", [](engine::Scene& s) { s.CreateNode("content"); });
    Seat();
    auto* flow = Node::Create("Flow")->AddComponent<ScenesManagement>();
    GameManager::SaveOnLeaving();  // still loading: nothing worth keeping yet
    EXPECT_FALSE(saved());

    StepFrames(60);  // the load settles
    Restyle();
    // The test never calls SaveHairData, so if this state comes back after the restart, it was
    // leaving the salon that wrote it.
    const HairData styled = Current();
    flow->LoadAnyScene("Elsewhere");
    StepFrames(3);
    // Makes sure the switch took place; without it the file check would say nothing about leaving.
    ASSERT_EQ(engine::SceneManager::ActiveScene().name(), "Elsewhere");
    ASSERT_TRUE(saved());
    Fresh();
    Seat();
    EXPECT_EQ(Current(), styled);
}
