#pragma once
// ContentStats: the console's statistics page: the mediation's two ad timers and the ads
// shown this session by type, read every frame while the page shows and the ads are on.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace hairsalon {

class ContentStats : public engine::Component {
public:
    engine::Ref<engine::Text> text_forced_ads_timeout;
    engine::Ref<engine::Text> text_forced_ads_branch_end_timeout;
    engine::Ref<engine::Text> text_interstitial_show_counter;
    engine::Ref<engine::Text> text_interstitial_video_show_counter;
    engine::Ref<engine::Text> text_rewarded_show_counter;
    engine::Ref<engine::Text> text_total_ads_shown_counter;

    void Start() override;
    void Update() override;

private:
    void SetTimer(engine::Text* label, const char* name, double seconds);
    void SetCount(engine::Text* label, const char* name, int count);
    // Puts the line being built on the label when it differs.
    void Apply(engine::Text* label);
    std::string line_;
};

}  // namespace hairsalon
