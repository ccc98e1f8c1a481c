#pragma once
// SDKDebuggingLogEntry: marks a row of the SDK lines page with its channel's number. The row
// shows while its channel's switch on the SDK debugging page is on; a channel without a row
// there keeps its lines hidden.
#include <vector>

#include "engine/core/Component.h"

namespace hairsalon {

class SDKDebuggingLogEntry : public engine::Component {
public:
    int filter = -1;

    // Every marked row, oldest first.
    static const std::vector<SDKDebuggingLogEntry*>& instances();

    // Takes the channel and shows or hides the row by its switch.
    void Init(int filter);
    ~SDKDebuggingLogEntry() override;
};

}  // namespace hairsalon
