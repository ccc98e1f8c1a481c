#pragma once
// PanelAdController: keeps the panel ad ("start_panel") up while its screen is open. It asks
// for the panel once the scene starts (with autoShow) and every frame until one could be
// asked for; Hide takes it down, as leaving the screen does (with autoClose).
#include "engine/core/Component.h"

namespace hairsalon {

class PanelAdController : public engine::Component {
public:
    static constexpr int STATE_DISABLED = 0;
    static constexpr int STATE_WAITING = 1;
    static constexpr int STATE_SHOWING = 2;

    bool animationOnClose = false;
    bool autoShow = true;
    bool autoClose = true;
    int state = STATE_DISABLED;

    void Show();
    void Hide();

    void Start() override;
    void Update() override;
    void OnDestroy() override;
};

}  // namespace hairsalon
