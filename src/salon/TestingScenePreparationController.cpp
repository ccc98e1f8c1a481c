/*
 * Initialises SavedData on Awake, unless that has already been done.
 */
#include "src/salon/TestingScenePreparationController.h"

#include "src/publisher/storage/SavedData.h"

namespace hairsalon {

void TestingScenePreparationController::Awake() {
    if (!SavedData::initialized()) SavedData::Init();
}

}  // namespace hairsalon
