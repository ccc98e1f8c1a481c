/*
 * Keeps seven theme fields as the source and derives a list and a map from them. ThemeController
 * rebuilds and reads the map when it applies a theme, while CollectThemesData goes the other way,
 * from the node into a field.
 */
#include "src/salon/ThemeProperties.h"

#include "engine/core/Node.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

namespace hairsalon {

void ThemeProperties::InitializeThemesData() {
    // The order must match the Theme numbers, because the loop casts each index to a theme: index
    // 3 is pirate. These are copies, so later field edits need another rebuild.
    themesDataList = {defaultTheme, witchTheme, royalTheme, pirateTheme, mermaidTheme, alienTheme, unicornTheme};
    themesData.clear();
    for (int i = 0; i < ThemeController::THEME_COUNT; ++i)
        themesData[static_cast<ThemeController::Theme>(i)] = themesDataList[static_cast<size_t>(i)];
}

ThemeData& ThemeProperties::Field(ThemeController::Theme theme) {
    switch (theme) {
        case ThemeController::Theme::witch: return witchTheme;
        case ThemeController::Theme::royal: return royalTheme;
        case ThemeController::Theme::pirate: return pirateTheme;
        case ThemeController::Theme::mermaid: return mermaidTheme;
        case ThemeController::Theme::alien: return alienTheme;
        case ThemeController::Theme::unicorn: return unicornTheme;
        // Also covers urban itself.
        default: return defaultTheme;
    }
}

void ThemeProperties::CollectThemesData(ThemeController::Theme theme) {
    ThemeData& d = Field(theme);
    if (auto* r = GetComponent<engine::SpriteRenderer>()) d.sprite = r->sprite;
    else if (auto* image = GetComponent<engine::Image>()) d.sprite = image->activeSprite();
    const engine::Transform& t = node().transform();
    d.position = t.localPosition();
    d.rotation = t.localEulerAngles();
    d.scale = t.localScale();
    // Clearing both flags makes the captured theme show and enable the object when applied.
    d.hide = false;
    d.doNotEnable = false;
    d.objectName = node().name;
    InitializeThemesData();
}

}  // namespace hairsalon
