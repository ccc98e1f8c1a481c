/*
 * Lists which sounds a salon, gallery or menu scene needs, sorted into the categories that
 * BuildSceneSounds turns into parent nodes. Only names are gathered here; no clip is made until
 * the nodes are built. An entry with one string uses it as both node and clip name, so it must be
 * spelled exactly as in the bank's recipes, or its node stays silent.
 */
#include "content/sounds/SoundLayout.h"

#include "content/sounds/SoundBank.h"

namespace content {
namespace {

const char* const kUiSounds[] = {"GeneralClick", "ShowCard", "CloseCard", "NotEnoughMoney", "OnPurchase",
                                 "FilterClick", "StickerPickup", "StickerPlace"};

// The prefix goes on the node's name only. The clip keeps the bank's name, so scenes with
// different prefixes share the same seven soundtracks.
void AddSoundTracks(SoundLayout& l, const std::string& prefix) {
    for (const std::string& theme : SoundBank::Themes())
        l.soundTracks.push_back({prefix + "SoundTrack" + theme, "SoundTrack" + theme});
}

void AddUi(SoundLayout& l) {
    for (const char* n : kUiSounds) l.ui.push_back(n);
}

}  // namespace

SoundLayout SoundLayout::Salon(const std::string& soundTrackPrefix) {
    SoundLayout l;
    // These are the loops for which the bank has a lead-in and a tail, named by adding "PreLoop"
    // and "PostLoop". The shampoos loop too but have neither, so adding one here would give silent
    // nodes.
    for (const char* loop : {"ShowerInAction", "HairDryerInAction", "HairGrowerInAction"}) {
        l.preLoops.push_back(std::string(loop) + "PreLoop");
        l.postLoops.push_back(std::string(loop) + "PostLoop");
    }
    for (const char* tool : {"Brush", "Shower", "HairDryer", "Scissors", "HairGrower", "Coloring", "Texturer",
                             "Shampoo1", "Shampoo2", "Shampoo3", "Particles1", "Particles2", "Particles3"})
        l.toolPickups.push_back(std::string(tool) + "Pickup");
    for (const char* n : {"BrushInAction", "BrushInAction2", "BrushInAction3", "ShowerInAction", "HairDryerInAction",
                          "HairGrowerInAction", "ScissorsInAction", "ColoringInAction", "TexturerInAction",
                          "Shampoo1InAction", "Shampoo2InAction", "Shampoo3InAction", "Shampoo3InAction2",
                          "Shampoo3InAction3", "Particles1InAction", "Particles1InAction2", "Particles1InAction3",
                          "Particles2InAction", "Particles2InAction2", "Particles2InAction3", "Particles3InAction",
                          "Particles3InAction2", "Particles3InAction3"})
        l.toolInActions.push_back(n);
    AddSoundTracks(l, soundTrackPrefix);
    // Placed among the soundtracks, it gets the "Music" group by default, and unlike them it
    // carries no prefix.
    l.soundTracks.push_back("AmbienceUrban");
    AddUi(l);
    for (const char* n : {"ConsumableFinished", "ConsumableRefill", "UnlockingParticles", "SimpleStarParticles",
                          "WinScreenGiftsShow", "WinScreenCoinsShow", "WinScreenStar1Appear", "WinScreenStar2Appear",
                          "WinScreenStar3Appear", "WinScreenCollect", "PhotoshootShow", "DressUpRollIn",
                          "DressUpItemPickup", "DressUpItemRelease", "DressUpItemDelete", "AdditionalStarAppear"})
        l.other.push_back(n);
    // The bounds match the bank's variants 0 to 3; a higher number here would name sounds it
    // cannot make.
    for (int i = 0; i <= 3; ++i) {
        const std::string n = std::to_string(i);
        l.other.push_back("WinScreenCoinCollect" + n);
        l.other.push_back("WinScreenGiftCollect" + n);
        l.other.push_back("GiftLidPopUp" + n);
    }
    return l;
}

// The tool categories stay empty, yet BuildSceneSounds still makes their parent nodes, so the
// scene's tree has the same shape.
SoundLayout SoundLayout::Gallery() {
    SoundLayout l;
    for (const std::string& theme : SoundBank::Themes()) {
        l.soundTracks.push_back("Gallery" + theme + "SoundTrack");
        l.other.push_back("Gallery" + theme + "Swipe");
    }
    AddUi(l);
    for (const char* n : {"CheckExistingPhoto", "CloseCheckedPhoto", "PhotoPlacement"}) l.other.push_back(n);
    return l;
}

SoundLayout SoundLayout::Menu(const std::string& soundTrackPrefix) {
    SoundLayout l;
    AddSoundTracks(l, soundTrackPrefix);
    AddUi(l);
    for (const char* n : {"CharMove", "CharUnlock", "AdditionalStarAppear", "UnlockingParticles"}) l.other.push_back(n);
    // Taken from the bank's voice table, so a character added there gets her notification here
    // without a change.
    for (const std::string& c : SoundBank::CharacterNames()) l.other.push_back(c + "Notification");
    l.other.push_back("LoaderScissorsLoop");
    return l;
}

}  // namespace content
