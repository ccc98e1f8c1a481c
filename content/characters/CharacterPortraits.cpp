#include "content/characters/CharacterPortraits.h"

#include <map>

#include "content/characters/CharacterLooks.h"
#include "content/characters/CharacterTemplate.h"
#include "engine/core/Node.h"
#include "engine/core/ResetRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "src/hair/HairStats.h"

namespace content {
namespace {

// Far to the right of every scene's view.
constexpr float kStudioX = 1000.0f;
// The framing: her head and ears with the hair hanging below them, character-local units.
constexpr float kFrameCentreY = 2.4f, kFrameHalf = 2.7f;
// Frames a sitter sits before she is drawn: her restored hair reaches its strands' meshes.
constexpr int kSittingFrames = 2;

std::map<std::string, std::shared_ptr<engine::Sprite>>& Made() {
    static std::map<std::string, std::shared_ptr<engine::Sprite>> made;
    return made;
}
const bool kResetRegistered = engine::ResetRegistry::Register("CharacterPortraits", [] { Made().clear(); });

}  // namespace

std::shared_ptr<engine::Sprite> CharacterPortraits::Find(const std::string& name) {
    auto it = Made().find(name);
    return it == Made().end() ? nullptr : it->second;
}

void CharacterPortraits::Start() {
    // Her own registry, which restores the hair and saves nothing by itself.
    engine::Node* studio = engine::Node::Create("PortraitStudio", &node());
    auto* stats = studio->AddComponent<hairsalon::HairStats>();
    stats->savingInterval = 0;
    stats_ = stats;
    engine::Node* cameraNode = engine::Node::Create("PortraitCamera", studio);
    cameraNode->transform().SetPosition({kStudioX, kFrameCentreY, -10});
    auto* camera = cameraNode->AddComponent<engine::Camera>();
    camera->orthographic = true;
    camera->orthographicSize = kFrameHalf;
    camera->backgroundColor = {1, 1, 1, 1};
    camera->targetTexture = std::make_shared<engine::RenderTexture>(kSize, kSize);
    camera_ = cameraNode;
}

void CharacterPortraits::Update() {
    const auto& looks = CharacterLooks();
    if (engine::Node* sitter = sitter_.get()) {
        if (++waited_ < kSittingFrames) return;
        Draw(sitter->name);
        engine::Destroy(sitter);
        sitter_.Reset();
    }
    while (next_ < static_cast<int>(looks.size()) && Find(looks[static_cast<size_t>(next_)].name)) ++next_;
    if (next_ < static_cast<int>(looks.size())) {
        Sit(looks[static_cast<size_t>(next_++)].name);
        return;
    }
    // All made: the studio and its registry go, so nothing of theirs is saved with the scene.
    if (engine::Node* studio = stats_ ? &stats_->node() : nullptr) engine::Destroy(studio);
    SetEnabled(false);
}

void CharacterPortraits::Sit(const std::string& name) {
    const CharacterLook* look = FindCharacterLook(name);
    hairsalon::HairStats* stats = stats_.get();
    if (!look || !stats) return;
    engine::Node* sitter = engine::Node::Create(name, &stats->node());
    sitter->transform().SetPosition({kStudioX, 0, 0});
    if (!BuildCharacterFigure(*sitter, *look)) {
        engine::Destroy(sitter);
        return;
    }
    stats->LoadSingleCharData(name);
    sitter_ = sitter;
    waited_ = 0;
}

void CharacterPortraits::Draw(const std::string& name) {
    engine::Camera* camera = camera_ ? camera_->GetComponent<engine::Camera>() : nullptr;
    if (!camera) return;
    camera->backgroundColor = engine::Color::From32(background ? background(name) : engine::Color32{255, 255, 255, 255});
    if (!camera->Render()) return;
    auto picture = engine::Sprite::Create(engine::Texture::Create(kSize, kSize, camera->targetTexture->pixels()));
    picture->name = name + "Portrait";
    Made()[name] = picture;
    if (onPortrait) onPortrait(name, picture);
}

}  // namespace content
