#pragma once
// HairstylesCounter: counts how often each character has been brought into the salon
// ("<Name>_hairstyles_made" in the key-value store) and reports it; the tutorial's visits
// do not count.
#include "engine/core/Component.h"

namespace hairsalon {

class HairstylesCounter : public engine::Component {
public:
    static constexpr const char* HAIRSTYLES_MADE_SUFFIX = "_hairstyles_made";
    int charHairstylesAmount = 0;

    void Start() override;
};

}  // namespace hairsalon
