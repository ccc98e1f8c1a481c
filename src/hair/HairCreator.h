#pragma once
// HairCreator: draws one strand. Every frame it lays a flat ribbon over evenly
// spaced points of the strand's curve: two vertices per point, two triangles
// per step, a texture from root to tip and a paintable colour per vertex. It
// also sets the point count and the points' masses from their length factors.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Color32.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"
#include "engine/core/Vec3.h"

namespace engine {
class Animator;
class Material;
class Mesh;
class MeshFilter;
class MeshRenderer;
class Node;
class ParticleSystem;
}  // namespace engine

namespace hairsalon {

class HairLayerSwitcher;
class HairPathCreator;
class HairPath;

class HairCreator : public engine::Component {
public:
    using MaterialPtr = std::shared_ptr<engine::Material>;

    // --- settings ---
    // Curve samples per segment used when spacing the points.
    int resolution = 3;
    // Ribbon points of a full-length strand; the upper bound at all times.
    int initialPointsCount = 48;
    // Ribbon half-width relative to the strand node's world x scale.
    float hairWidthMultiplyer = 0.4f;
    // One material per texture type, per length class.
    std::vector<MaterialPtr> shortMaterials, mediumMaterials, longMaterials;
    // The first point keeps a frozen rotation and the controller leaves rotations alone.
    bool variableForce = false;
    // Read by the brush.
    float forceMultiplyer = 40;
    // Length classes: 0 short, 1 medium, 2 long.
    static constexpr int TOTAL_MATERIAL_SIZES = 3;
    static constexpr int kDefaultTextureLength = 2;
    static constexpr std::string_view tintColor = "_TintColor";
    static constexpr std::string_view bounce = "Bounce";

    // --- state ---
    // [length class][texture type]
    std::vector<std::vector<MaterialPtr>> materials;
    int chosenTextureType = 0;
    int chosenTextureLength = kDefaultTextureLength;
    std::shared_ptr<HairPath> path;
    std::shared_ptr<engine::Mesh> mesh;
    engine::Ref<engine::MeshFilter> meshFilter;
    engine::Ref<engine::MeshRenderer> meshRenderer;
    engine::Ref<engine::Node> myTransform;
    engine::Ref<engine::Animator> hairAnimator;
    engine::Ref<HairLayerSwitcher> hairLayerSwitcher;
    std::vector<engine::Vec3> verts;
    std::vector<engine::Vec2> uvs;
    std::vector<int> tris;
    int numVerts = 0;
    int numTris = 0;
    // Entry 2i is the left vertex of ribbon point i, 2i+1 the right; point 0 is the root.
    std::vector<engine::Color32> colors;
    bool colorsCreated = false;
    engine::Color32 initialColor{255, 255, 255, 255};
    engine::Color32 frontHairColor{128, 128, 128, 128};
    engine::Color32 backHairColor{110, 110, 110, 128};
    engine::Color32 currentMaterialColor{128, 128, 128, 128};
    float completionPercent = 0;
    float hairWidth = 0;
    float pointsPerSegment = 4;
    int maxPointsCount = 0;
    std::vector<engine::Ref<engine::ParticleSystem>> particleSystems;
    std::vector<engine::Ref<engine::ParticleSystem>> sparkleSystems;
    bool isBackHair = false;
    bool isInteracting = false;
    bool changed = false;
    int numDraggedPoints = 0;

    // Full (re)initialisation of the mesh.
    void InitializeHairData();
    // The per-frame rebuild.
    void UpdateHair();
    // Resizes `colors` to the point count: cut hair keeps its root end, grown
    // hair gets new colour at the root.
    void RecalculateColors();
    // maxPointsCount from the points' length factors.
    void RecalculateCurrentPointsCount();
    // Point masses from their length factors.
    void RecalculateMass();
    // Fades the tint out, switches material and fades back in.
    engine::Sequence ChangeMaterial(float fadeOutDuration, float fadeInDuration, MaterialPtr material);
    // materials[chosenTextureLength][chosenTextureType], or null.
    MaterialPtr ChosenMaterial() const;
    // Draws with `material`'s picture from the strand's own copy, so no change ever tints another
    // strand; the first call makes the copy, later ones only swap its picture. Null draws nothing.
    void UseMaterialPicture(const MaterialPtr& material);

    void OnEnable() override;
    void Start() override;

private:
    void PopulateMaterials();
    void CreateMesh(const std::vector<engine::Vec2>* points);
    void RecalculateMeshInfo();
    void InitializeColors();
    engine::Sequence FadeIn(float duration, MaterialPtr material);
    engine::Material* CurrentRendererMaterial();

    engine::Ref<HairPathCreator> pathCreator_;
    // uvs and tris hold the layout of the current point count.
    bool layoutReady_ = false;
};

}  // namespace hairsalon
