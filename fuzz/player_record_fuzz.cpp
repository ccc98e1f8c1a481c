// Player records from any text: load -> save -> load is stable (see RecordRoundTrip.h).
#include "fuzz/RecordRoundTrip.h"
#include "src/salon/player/Player.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return fuzzing::RecordRoundTrip<hairsalon::Player>(data, size);
}
