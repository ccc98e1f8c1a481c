#pragma once
// The progress map's 21 quests: who comes for each tile and the hues her hairstyle is judged
// by (degrees). Tiles go three to a theme in the map's order; each theme asks for its first
// example hairstyle, its second, then a complete look. The hues are the theme's dye on the
// palette and its neighbours (the examples' authoring scripts dye in them), never white (the
// scalp's 0); the second range repeats the first, as no quest asks for two colours.
#include <vector>

#include "src/salon/Quest.h"
#include "src/salon/QuestsController.h"

namespace content::quest_tuning {

struct QuestRow {
    const char* character;
    float minHue1, maxHue1, minHue2, maxHue2;
};

// Urban pink, witch green, royal blue, pirate purple, mermaid aqua, alien green, unicorn pink.
inline constexpr QuestRow kQuests[hairsalon::QuestsController::QUEST_COUNT] = {
    {"Abby", 270, 330, 270, 330},      {"Gwen", 270, 330, 270, 330},  {"Yuki", 270, 330, 270, 330},
    {"Jade", 85, 150, 85, 150},        {"Ash", 85, 150, 85, 150},     {"Daisy", 85, 150, 85, 150},
    {"Maggie", 215, 255, 215, 255},    {"Pearl", 215, 255, 215, 255}, {"Lu", 215, 255, 215, 255},
    {"Gabriello", 255, 290, 255, 290}, {"Bagel", 255, 290, 255, 290}, {"Amy", 255, 290, 255, 290},
    {"Pearl", 175, 215, 175, 215},     {"Yuki", 175, 215, 175, 215},  {"Gwen", 175, 215, 175, 215},
    {"Lu", 85, 150, 85, 150},          {"Amy", 85, 150, 85, 150},     {"Ash", 85, 150, 85, 150},
    {"Daisy", 290, 340, 290, 340},     {"Maggie", 290, 340, 290, 340}, {"Abby", 290, 340, 290, 340},
};

// The quests by tile: tile i is of theme i / 3 and has objective i.
inline std::vector<hairsalon::Quest> Quests() {
    std::vector<hairsalon::Quest> quests;
    for (int i = 0; i < hairsalon::QuestsController::QUEST_COUNT; ++i) {
        const QuestRow& row = kQuests[i];
        hairsalon::Quest q;
        q.questCharacterName = row.character;
        q.minHairColorHue1 = row.minHue1;
        q.maxHairColorHue1 = row.maxHue1;
        q.minHairColorHue2 = row.minHue2;
        q.maxHairColorHue2 = row.maxHue2;
        q.index = i;
        q.questTheme = hairsalon::ThemeController::ThemeFromInt(i / 3);
        q.objective = static_cast<hairsalon::QuestObjective>(i);
        quests.push_back(q);
    }
    return quests;
}

}  // namespace content::quest_tuning
