#pragma once
// QuestObjective: what a quest asks for, three per theme in map order: the theme's first
// and second example hairstyle, then a complete look of the theme. The quests' controller
// knows it as QuestsController::Objective.
namespace hairsalon {

enum class QuestObjective : int {
    doUrbanHairstyle1 = 0,
    doUrbanHairstyle2 = 1,
    doUrbanLook = 2,
    doWitchHairstyle1 = 3,
    doWitchHairstyle2 = 4,
    doWitchLook = 5,
    doRoyalHairstyle1 = 6,
    doRoyalHairstyle2 = 7,
    doRoyalLook = 8,
    doPirateHairstyle1 = 9,
    doPirateHairstyle2 = 10,
    doPirateLook = 11,
    doMermaidHairstyle1 = 12,
    doMermaidHairstyle2 = 13,
    doMermaidLook = 14,
    doAlienHairstyle1 = 15,
    doAlienHairstyle2 = 16,
    doAlienLook = 17,
    doUnicornHairstyle1 = 18,
    doUnicornHairstyle2 = 19,
    doUnicornLook = 20,
};

}  // namespace hairsalon
