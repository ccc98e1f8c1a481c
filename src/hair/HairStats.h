#pragma once
// HairStats: the registry of the loaded character's hair. When a character is
// placed it finds the head parts by name, collects every strand and every rigid
// point into shared lists the styling tools work on, gives the strands their draw
// orders and restores the saved hair (which strands exist, every point's turn and
// length factor, every strand's texture and colours, the scalp's colours). While
// the player styles, it saves the hair every `savingInterval` seconds of frame
// time, on a frame without a held pointer, and on request.
//
// Expected layout (P = the scalp's parent, Q = P's parent, the character node):
//   Q "<name>"  > "Face", "Nose", P
//   P           > "<name>_HairScalp" (mesh holder), "Head", "HairPool" > strands
//
// Records: HairData under "<name>_Hair", ScalpData under the scalp node's name;
// while a quest is active the start hair comes from "<name>_Hair_Default" and
// "<scalp name>_Default". Saving always writes the plain keys.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "src/hair/HairData.h"
#include "src/hair/ScalpData.h"

namespace engine {
class MeshFilter;
class Node;
class RigidBody2D;
}  // namespace engine

namespace hairsalon {

class HairCreator;

class HairStats : public engine::Component {
public:
    // --- shared registry: one loaded character at a time ---
    // Bodies of every strand in the pool, strand by strand in hairCreators order,
    // each strand's "Root" first, then its points root to tip.
    static inline std::vector<engine::Ref<engine::RigidBody2D>> pointsRb;
    // The bodies of pointsRb on active nodes once loading is done; the tools act on these.
    static inline std::vector<engine::Ref<engine::RigidBody2D>> activePointsRb;
    // Every strand of the pool, inactive ones included, pool order.
    static inline std::vector<engine::Ref<HairCreator>> hairCreators;
    static inline engine::Ref<engine::MeshFilter> hairScalp;
    static inline engine::Ref<engine::Node> hairPool, head, face, nose;
    // Declared for the accessories; the registry never sets it.
    static inline engine::Ref<engine::Node> neck;
    // False while hair loads; true 0.75 s after a load, whether anything was restored.
    static inline bool loadFinished = false;
    // The records last loaded or saved, and the keys last saved under.
    static inline std::optional<HairData> currentHairData;
    static inline std::optional<ScalpData> currentScalpData;
    static inline std::string hairDataKey, scalpDataKey;

    // Seconds between periodic saves; 0 turns the periodic save off.
    static constexpr float kDefaultSavingInterval = 10.0f;
    // Seconds from the end of a load to loadFinished.
    static constexpr float kLoadSettleTime = 0.75f;

    // --- settings and state of the scene's registry ---
    float savingInterval = kDefaultSavingInterval;
    // Frame time since the last periodic save, seconds.
    float passedTime = 0;
    // The pool's strand nodes sorted by world x, left to right.
    std::vector<engine::Ref<engine::Node>> strands;
    // The strands that were active before loading.
    std::vector<engine::Ref<engine::Node>> activeAtStart;

    // Finds the parts of the character just placed and named, prepares its pool
    // and restores its hair. An empty name takes the first "*_HairScalp" in the
    // scene and the plain keys.
    void LoadSingleCharData(const std::string& characterName);
    // Saves the current hair and scalp under the plain keys. False (logged) when
    // there is no loaded character or a file cannot be written.
    bool SaveHairData();
    // GameManager.selectedCharacterName := this character; then saves the hair.
    void SetSelectedCharacterInfo();
    // Stops every registered strand (placer, layer switcher, animator, mesh
    // builder); they stay as last drawn.
    static void DisableAllHairCreators();
    // What "active" means for strands and points, in saving, loading and for the tools: the
    // node and its parents up to the "HairPool" are switched on. Whether the character itself
    // is shown does not matter, so a hidden character saves and loads the same strands.
    static bool ActiveInPool(const engine::Node& node);
    // The loaded character's name: the hair pool's grandparent; empty when none.
    static std::string CharacterName();
    // Draw orders from left to right: back strands get rightLayer 49, 48, ...,
    // front strands 99, 98, ...; from right to left the same for leftLayer.
    // Strands nearer the side they lean towards are drawn under their neighbours.
    static void AssignDrawOrders(std::vector<engine::Node*> strandNodes);

    // The registry fills the game state's hair save point while it exists.
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    void PrepareHairPoolForLoading();
    void LoadData(const std::optional<HairData>& hair, const std::optional<ScalpData>& scalp);
    static void FreezeRootsRotations();
    static void CollectActivePoints();
    // Whether every registered strand still exists.
    static bool AllStrandsPresent();
    engine::Sequence FinishLoading();

    engine::SequenceHandle finishing_;
};

}  // namespace hairsalon
