// Any text given as a skeleton document is either refused with a message naming the file, or
// read into data that a skeleton can be posed from: every animation played on two tracks,
// across its loop wrap, with every skin, without a fault.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonJson.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace {

void AddSprites() {
    engine::Log::SetPrintLevel(engine::LogLevel::Error);
    engine::Resources::Add<engine::Sprite>("a", engine::Sprite::Create(engine::Texture::Solid(10, 10, {255, 0, 0, 255})));
    engine::Resources::Add<engine::Sprite>("b", engine::Sprite::Create(engine::Texture::Solid(20, 8, {0, 0, 255, 255})));
}

void Play(const std::shared_ptr<engine::SkeletonData>& data) {
    engine::Skeleton skeleton(data);
    engine::AnimationState state(data);
    int passes = 0;
    state.AddCompleteListener([&](const engine::TrackEntry&) { ++passes; });
    std::vector<std::string> skins;
    for (const engine::SkinData& s : data->skins) skins.push_back(s.name);
    skeleton.SetSkins(skins);
    const int count = static_cast<int>(data->animations.size());
    for (int i = 0; i < count && i < 16; ++i) {
        state.SetAnimation(0, i, true);
        state.SetAnimation(1, (i + 1) % count, i % 2 == 0);
        for (float dt : {0.0f, 1 / 60.0f, 0.37f, 1.5f, 1 / 60.0f}) {
            state.Update(dt);
            skeleton.SetToSetupPose();
            state.Apply(skeleton);
            skeleton.UpdateWorldTransform();
        }
    }
    for (size_t slot = 0; slot < data->slots.size(); ++slot) skeleton.SlotAttachment(static_cast<int>(slot));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    static bool ready = (AddSprites(), true);
    (void)ready;
    const std::string text(reinterpret_cast<const char*>(bytes), size);
    engine::SkeletonLoadResult r = engine::SkeletonJson::Read(text, "fuzz.json");
    if (!r.data) {
        if (r.error.rfind("fuzz.json: ", 0) != 0) std::abort();  // every refusal names the file
        return 0;
    }
    if (!r.error.empty()) std::abort();
    Play(r.data);
    return 0;
}
