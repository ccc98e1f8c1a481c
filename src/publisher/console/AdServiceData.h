#pragma once
// AdServiceData: one ad unit's row on the console's ads page: its network, type, load
// budget and next load in words, and a button that reads its load state ("Loaded" on green,
// "Loading" on yellow, "Empty" on white) and, for a loaded unit, asks its network to show it.
#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine

namespace hairsalon {

class AdData;

class AdServiceData : public engine::Component {
public:
    static constexpr const char* BUTTON_NAME = "button_obj";
    static constexpr const char* TITLE_NAME = "title_obj";

    engine::Ref<engine::Node> button_obj;
    engine::Ref<engine::Node> title_obj;
    std::weak_ptr<AdData> ad_data;
    engine::Ref<engine::Image> button_image;
    engine::Ref<engine::Text> button_text;
    engine::Color loaded_color{0.38f, 0.81f, 0.53f, 1};
    engine::Color loading_color{1.0f, 0.80f, 0.32f, 1};
    engine::Color empty_color{1, 1, 1, 1};

    // Finds the row's parts and takes the unit.
    void Init(const std::shared_ptr<AdData>& unit);
    // "<network>, type: <type>, max load attempts: M, loads left: L, next load: N."
    static void AppendTitle(std::string& out, const AdData& unit);
    void UpdateTitle();
    // The row's button: a loaded unit is shown by its network, outside the mediation's timers.
    void ShowAd();

    void Update() override;

private:
    std::string title_;
};

}  // namespace hairsalon
