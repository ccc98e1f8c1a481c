/*
 * Draws the seated character off screen into a PNG in the assets folder, and reads such PNGs back
 * as sprites. Capture finds her through the hair registry, moves her node tree to a layer of its
 * own for one render and puts the layers back. It then shrinks the pixels, turns them into plain
 * colours, encodes them and writes the file. Load and Capture both go through Path, so a picture
 * is read from the place it was written to.
 */
#include "src/salon/HairstylePicture.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/platform/FileSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/PngCodec.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "src/hair/HairStats.h"
#include "src/salon/state/Character.h"

namespace hairsalon {
namespace {

// Notes each node's own layer before changing it, so that a tree whose nodes sit on different
// layers can be put back exactly.
void SetLayers(engine::Node& node, std::vector<std::pair<engine::Node*, int>>& was, int layer) {
    was.emplace_back(&node, node.layer);
    node.layer = layer;
    for (int i = 0; i < node.childCount(); ++i) SetLayers(*node.GetChild(i), was, layer);
}

// What the renderer drew over transparent black is premultiplied; a picture keeps plain colours.
void Unpremultiply(std::vector<uint8_t>& rgba) {
    for (size_t i = 0; i + 3 < rgba.size(); i += 4) {
        const int a = rgba[i + 3];
        if (a == 0 || a == 255) continue;
        // A red of 64 at alpha 128 becomes 64 * 255 / 128 = 127. The cap matters where a channel
        // is larger than its alpha, which would otherwise wrap around in a byte.
        for (size_t c = 0; c < 3; ++c) rgba[i + c] = static_cast<uint8_t>(std::min(255, rgba[i + c] * 255 / a));
    }
}

}  // namespace

std::string HairstylePicture::Path(const std::string& name) {
    return engine::FileSystem::Combine(engine::FileSystem::Combine(engine::FileSystem::AssetsPath(), FOLDER),
                                       name + ".png");
}

std::shared_ptr<engine::Sprite> HairstylePicture::Load(const std::string& name) {
    const std::string path = Path(name);
    if (!engine::FileSystem::Exists(path)) {
        engine::Log::Info("HairstylePicture: no picture " + path);
        return nullptr;
    }
    std::shared_ptr<engine::Texture> texture = engine::Texture::LoadPNG(path);
    if (!texture) {
        engine::Log::Warning("HairstylePicture: " + path + " is not a readable picture");
        return nullptr;
    }
    return engine::Sprite::Create(texture);
}

bool HairstylePicture::Capture(const std::string& name) {
    engine::Node* pool = HairStats::hairPool.get();
    Character* character = pool ? pool->GetComponentInParent<Character>() : nullptr;
    engine::Node* head = HairStats::head.get();
    if (!character || !head) {
        engine::Log::Warning("HairstylePicture: no seated character to draw");
        return false;
    }
    const engine::Vec3 h = head->transform().position();
    engine::Node* eye = engine::Node::Create("HairstylePictureCamera");
    eye->transform().SetPosition({h.x, h.y - FRAME_DROP, -10});
    auto* camera = eye->AddComponent<engine::Camera>();
    // Half the height of the view: 3.2 units up and down, so 6.4 units fall on 512 pixels.
    camera->orthographicSize = FRAME / 2;
    camera->clearFlags = engine::CameraClearFlags::Nothing;
    camera->cullingMask = 1u << CAPTURE_LAYER;
    camera->targetTexture = std::make_shared<engine::RenderTexture>(2 * SIZE, 2 * SIZE);
    std::vector<std::pair<engine::Node*, int>> layers;
    SetLayers(character->node(), layers, CAPTURE_LAYER);
    const bool drawn = camera->Render();
    // Restored before the result is looked at, so a failed render does not leave her on the
    // capture layer.
    for (auto& [node, layer] : layers) node->layer = layer;
    // Keeps the render target alive past its camera, which goes with the node on the next line.
    std::shared_ptr<engine::RenderTexture> target = camera->targetTexture;
    engine::DestroyImmediate(eye);
    if (!drawn) return false;

    auto full = engine::Texture::Create(target->width(), target->height(), target->pixels());
    // Shrinks while the colours are still premultiplied, so transparent pixels add no colour to
    // the edges of the hair. Unpremultiply therefore has to come after it.
    std::vector<uint8_t> rgba = full->Resized(SIZE, SIZE)->pixels();
    Unpremultiply(rgba);
    std::string error;
    const std::vector<uint8_t> png = engine::PngCodec::Encode(SIZE, SIZE, rgba, true, error);
    if (png.empty()) {
        engine::Log::Error("HairstylePicture: cannot encode " + name + ": " + error);
        return false;
    }
    try {
        engine::FileSystem::CreateDirectory(
            engine::FileSystem::Combine(engine::FileSystem::AssetsPath(), FOLDER));
        engine::FileSystem::WriteAtomic(Path(name), std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
    } catch (const std::exception& e) {
        engine::Log::Error("HairstylePicture: cannot write " + Path(name) + ": " + e.what());
        return false;
    }
    engine::Log::Info("HairstylePicture: drew " + Path(name));
    return true;
}

}  // namespace hairsalon
