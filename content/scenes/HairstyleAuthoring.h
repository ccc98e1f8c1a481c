#pragma once
// HairstyleAuthoring: what the authoring copy of the salon
// ("Scenes/HairstylePraparation/HairstylingScene") adds to the salon: the key-value store
// started when the scene runs on its own, the character chooser ("PreviousCharacter",
// "NextCharacter" reload it with another customer) and "CaptureHairstyleButton", which
// measures the hair as it is into "TestHairstyleData" and draws its picture beside it. With
// --authoring both land in the packaged data folder, where tools/author-hairstyles keeps them
// under the example's name.
namespace engine {
class Scene;
}

namespace content {

void BuildHairstyleAuthoring(engine::Scene& scene);

}  // namespace content
