#pragma once
// TempDataFolder: the game's temporary folders, with the data files' authoring switch off
// as the executable starts without --authoring.
#include <filesystem>

#include "src/salon/state/DataManager.h"
#include "support/TempFolder.h"

namespace testing_support {

class TempDataFolder : public TempFolder {
protected:
    void SetUpIn(const std::filesystem::path& parent) override {
        TempFolder::SetUpIn(parent);
        hairsalon::DataManager::SetAuthoringEnvironment(false);
    }

    void TearDown() override {
        TempFolder::TearDown();
        hairsalon::DataManager::SetAuthoringEnvironment(false);
    }
};

}  // namespace testing_support
